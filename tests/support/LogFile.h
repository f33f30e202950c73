#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace Testing {

/// The messages of one level ("Info", "Debug", "Warning" or "Error") in an HTML log, as plain text.
std::vector<std::string> ReadLogRows(const std::filesystem::path& file, const std::string& level);

}  // namespace Testing
