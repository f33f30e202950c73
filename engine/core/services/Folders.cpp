#include "engine/core/services/Folders.h"

#include <algorithm>
#include <fstream>

#include "engine/core/log/Log.h"
#include "engine/platform/files/Files.h"

namespace Orvane {
namespace {

std::string AsFolder(std::string path) {
    std::ranges::replace(path, '\\', '/');
    return path.ends_with('/') ? path : path + '/';
}

}  // namespace

std::string FindSaveFolder(const std::string& subFolder, const std::string& fallback) {
    using enum Platform::SpecialFolder;
    for (const Platform::SpecialFolder candidate : {RoamingData, CommonData, LocalData}) {
        std::string folder = GetSpecialFolder(candidate, subFolder);
        if (IsWritableFolder(folder)) {
            return folder;
        }
    }
    Log::Instance().Warning("Unable to find suitable folder to save data.");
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
    const std::filesystem::path probe = Platform::ExactPath(folder) / "writetest.dat";
    const bool written = (std::ofstream(probe) << "probe").flush().good();
    std::error_code ignored;
    std::filesystem::remove(probe, ignored);
    return written;
}

std::string GetProgramFolder() {
    return AsFolder(Platform::ProgramFolder());
}

}  // namespace Orvane
