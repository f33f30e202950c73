/*
 * Turns the names by which content refers to files into paths on disk. A name first gets forward
 * slashes and a starting folder; if nothing stands there, each element is looked up again without
 * regard to case. The starting folder is shared state, so names resolved before and after
 * EnterProgramFolder can lead to different places.
 */
#include "engine/platform/files/ContentNames.h"

#include <strings.h>
#include <unistd.h>

#include <algorithm>
#include <string>

namespace fs = std::filesystem;

namespace Platform {
namespace {

fs::path& StoredProgramFolder() {
    static fs::path folder = [] {
        std::error_code ignored;
        return fs::read_symlink("/proc/self/exe", ignored).parent_path();
    }();
    return folder;
}

bool Reaches(const fs::path& path) {
    return access(path.c_str(), F_OK) == 0;
}

/// Of several matches the first in byte order wins, so that the choice does not depend on the file system.
fs::path MatchIgnoringCase(const fs::path& folder, const fs::path& name) {
    if (Reaches(folder / name)) {
        return name;
    }
    fs::path match;
    std::error_code error;
    // A folder that cannot be listed yields no match, and the name is then kept as it was given.
    for (fs::directory_iterator entry(folder, error), end; !error && entry != end; entry.increment(error)) {
        const fs::path candidate = entry->path().filename();
        if (strcasecmp(candidate.c_str(), name.c_str()) == 0 && (match.empty() || candidate < match)) {
            match = candidate;
        }
    }
    return match.empty() ? name : match;
}

}  // namespace

const fs::path& ProgramFolder() {
    return StoredProgramFolder();
}

void EnterProgramFolder(const fs::path& folder) {
    StoredProgramFolder() = folder;
    std::error_code ignored;
    fs::current_path(folder, ignored);
}

fs::path ExactPath(std::string_view name) {
    std::string path(name);
    std::replace(path.begin(), path.end(), '\\', '/');
    // "C:\Data\a.txt" becomes "C:/Data/a.txt" and is not put below the program's folder.
    const bool hasDriveLetter = path.size() > 1 && path[1] == ':';
    return hasDriveLetter ? fs::path(path) : ProgramFolder() / path;
}

fs::path ContentPath(std::string_view name) {
    fs::path exact = ExactPath(name);
    if (Reaches(exact)) {
        return exact;
    }
    fs::path matched;
    for (const fs::path& element : exact) {
        // Each element is sought in the folder already corrected, so the order from the root down
        // matters.
        matched /= MatchIgnoringCase(matched, element);
    }
    return matched;
}

}  // namespace Platform
