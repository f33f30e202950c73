/*
 * Lets scripts change the wallpaper and screen saver and copy a program file into the documents
 * folder. Each source name is first resolved to a regular file below the program folder, and when
 * there is none the function does nothing.
 */
#include "engine/core/services/DesktopServices.h"

#include <algorithm>

#include "engine/core/services/Folders.h"
#include "engine/core/services/RegistryKey.h"
#include "engine/platform/files/Files.h"

namespace fs = std::filesystem;

namespace Orvane {
namespace {

constexpr int kMiddleWallpaperWidth = 1024;

std::optional<fs::path> FindProgramFile(const std::string& name) {
    const fs::path path = Platform::ContentPath(GetProgramFolder() + name);
    std::error_code ignored;
    return fs::is_regular_file(path, ignored) ? std::optional(path) : std::nullopt;
}

/// Both paths resolved, links included.
bool IsInside(const fs::path& path, const fs::path& folder) {
    // Compares whole path components, so "docs2" is not inside "docs". The folder itself does not
    // count as inside, as no component is left over.
    const auto [inFolder, inPath] = std::mismatch(folder.begin(), folder.end(), path.begin(), path.end());
    return inFolder == folder.end() && inPath != path.end();
}

}  // namespace

std::string WallpaperSuffix(Platform::ScreenSize screen) {
    // Whole-number test for a 4:3 screen: 1600x1200 gives 4800 on both sides and goes on, while
    // 1280x1024 gives 3840 and 4096 and takes the wide image.
    if (screen.width * 3 != screen.height * 4) {
        return "-1280x800.bmp";
    }
    if (screen.width == kMiddleWallpaperWidth) {
        return "-1024x768.bmp";
    }
    return screen.width < kMiddleWallpaperWidth ? "-800x600.bmp" : "-1280x960.bmp";
}

void SetSystemWallpaper(const std::string& name) {
    if (const auto image = FindProgramFile(name + WallpaperSuffix(Platform::GetScreenSize()))) {
        Platform::SetWallpaper(*image);
    }
}

void SetSystemScreenSaver(const std::string& fileName) {
    if (const auto file = FindProgramFile(fileName)) {
        RegistryKey("Control Panel\\Desktop").SetString("SCRNSAVE.EXE", *file);
    }
}

void SaveResourceIntoMyDocumetsFolder(const std::string& sourceName, const std::string& targetName) {
    const auto source = FindProgramFile(sourceName);
    const std::string documents = GetSpecialFolder(Platform::SpecialFolder::Documents, "");
    if (!source || documents.empty()) {
        return;
    }
    // The text of the path is not enough: a link inside the folder may lead out of it.
    std::error_code folderError, targetError;
    const fs::path folder = fs::canonical(Platform::ExactPath(documents), folderError);
    // The weak form accepts a target that does not exist yet, while the folder above must exist.
    const fs::path target = fs::weakly_canonical(Platform::ExactPath(documents + targetName), targetError);
    if (folderError || targetError || !IsInside(target, folder)) {
        return;
    }
    // Read in full before the target is replaced, so a failed read leaves an existing file as it
    // was.
    if (const auto bytes = Platform::ReadFile(*source)) {
        Platform::ReplaceFile(target, *bytes);
    }
}

}  // namespace Orvane
