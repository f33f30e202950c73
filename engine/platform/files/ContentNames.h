#pragma once

#include <filesystem>
#include <string_view>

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

}  // namespace Platform
