#pragma once

#include <filesystem>

namespace Platform {

enum class SpecialFolder { RoamingData, CommonData, LocalData, Documents, Settings };

/// Empty when the system cannot name the folder. It need not exist.
std::filesystem::path SpecialFolderPath(SpecialFolder folder);

}  // namespace Platform
