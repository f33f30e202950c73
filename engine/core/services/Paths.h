#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace Orvane {

/// "data/Scripts" of "data/Scripts/level.lua".
std::string ExtractFilePath(const std::string& path);
/// "level" of "data/Scripts/level.lua".
std::string ExtractFileName(const std::string& path);
/// "lua" of "data/Scripts/level.lua".
std::string ExtractFileExtention(const std::string& path);

/// Puts the program's folder in front of a relative path, and turns every separator into "/".
void MakeAbsolutePath(std::string& path);

/// The first word of a content file: empty when it has none, nothing when it cannot be read.
std::optional<std::string> ReadFirstWord(std::string_view fileName);

}  // namespace Orvane
