#include "engine/core/services/Folders.h"

#include <algorithm>

#include "engine/core/log/Log.h"
#include "engine/platform/files/Files.h"

namespace Orvane {
namespace {

std::string AsFolder(std::string path) {
    std::ranges::replace(path, '\\', '/');
    return path.ends_with('/') ? path : path + '/';
}

/// Players who find their progress gone can then see where it went.
void ReportFallback(const std::string& firstChoice, const std::string& folder) {
    const std::string used = Platform::ExactPath(folder).lexically_normal().string();
    const std::string refused = firstChoice.empty() ? "the first choice is unknown" : firstChoice + " is not writable";
    Log::Instance().Warning("Data is saved in " + used + ", as " + refused + ".");
}

}  // namespace

std::string FindSaveFolder(const std::string& subFolder, const std::string& fallback) {
    using enum Platform::SpecialFolder;
    std::string firstChoice = GetSpecialFolder(RoamingData, subFolder);
    if (IsWritableFolder(firstChoice)) {
        return firstChoice;
    }
    for (const Platform::SpecialFolder candidate : {CommonData, LocalData}) {
        std::string folder = GetSpecialFolder(candidate, subFolder);
        if (IsWritableFolder(folder)) {
            ReportFallback(firstChoice, folder);
            return folder;
        }
    }
    Log::Instance().Warning("Unable to find suitable folder to save data.");
    ReportFallback(firstChoice, AsFolder(fallback));
    return AsFolder(fallback);
}

std::string GetSpecialFolder(Platform::SpecialFolder folder, const std::string& subFolder) {
    const std::string base = Platform::SpecialFolderPath(folder);
    return base.empty() ? "" : CreateFolderPath(AsFolder(base) + subFolder);
}

std::string CreateFolderPath(const std::string& path) {
    std::string folder = AsFolder(path);
    std::error_code ignored;
    std::filesystem::create_directories(Platform::ExactPath(folder), ignored);
    return folder;
}

bool IsWritableFolder(const std::string& folder) {
    if (folder.empty()) {
        return false;
    }
    // A fresh name, as a file or link that stands at a fixed one may not be ours to write. The folder is the game's
    // own, so what a start that was cut short left goes.
    const std::filesystem::path name = Platform::ExactPath(folder) / "writetest.dat";
    Platform::RemoveDrafts(name);
    Platform::FreshFile probe(name);
    return probe.Write("probe");
}

std::string GetProgramFolder() {
    return AsFolder(Platform::ProgramFolder());
}

}  // namespace Orvane
