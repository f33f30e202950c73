#pragma once

#include <string>

#include "engine/platform/desktop/SpecialFolders.h"

namespace Orvane {

// These take either slash. A folder that they return ends with "/".

/// The sub-folder in the first of the application data folders where it is writable, else the fallback.
std::string FindSaveFolder(const std::string& subFolder, const std::string& fallback);

/// Makes the sub-folder if it is missing. Empty when the system has no such special folder.
std::string GetSpecialFolder(Platform::SpecialFolder folder, const std::string& subFolder);

/// Makes every missing folder along the path. Failures are ignored.
std::string CreateFolderPath(const std::string& path);

bool IsWritableFolder(const std::string& folder);

std::string GetProgramFolder();

}  // namespace Orvane
