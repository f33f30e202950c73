#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Platform {

/// The folder of the running program's file, unless EnterProgramFolder named another.
const std::filesystem::path& ProgramFolder();

/// Makes the folder the one that content names start at, and the working directory.
void EnterProgramFolder(const std::filesystem::path& folder);

/// The file that a content name stands for. Both slashes separate, a relative name starts at the program's folder,
/// and what has no exact match is matched without regard to case. The file need not exist.
std::filesystem::path ContentPath(std::string_view name);

/// The same without the case-blind matching, for the per-user folder.
std::filesystem::path ExactPath(std::string_view name);

/// Nothing for what is not a regular file, cannot be read or is absurdly large; errno then says why.
std::optional<std::string> ReadFile(const std::filesystem::path& path);

/// Writes beside the file, flushes and renames, so that it holds either its old bytes or the new ones.
bool ReplaceFile(const std::filesystem::path& path, std::string_view bytes);

/// The lines of a text without their LF or CR LF. A final line end starts no further line.
std::vector<std::string_view> SplitLines(std::string_view text);

}  // namespace Platform
