#pragma once

#include <string>

#include "engine/platform/desktop/Desktop.h"

namespace Orvane {

// What scripts may do to the desktop. Files are content names, and a failure changes nothing.

/// The image is the name with the screen's WallpaperSuffix.
void SetSystemWallpaper(const std::string& name);
std::string WallpaperSuffix(Platform::ScreenSize screen);

void SetSystemScreenSaver(const std::string& fileName);

/// Replaces an existing file. A target that leads out of the documents folder, by its text or through a link, is
/// refused.
void SaveResourceIntoMyDocumetsFolder(const std::string& sourceName, const std::string& targetName);

}  // namespace Orvane
