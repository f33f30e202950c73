#include <grp.h>
#include <pwd.h>
#include <stdio.h>

#include <cerrno>
#include <string>

#include "engine/platform/files/FileEntries.h"
#include "engine/platform/files/Place.h"

namespace fs = std::filesystem;

namespace Platform {
namespace Files {
namespace {

/// Beyond this many a file is left where it is: the earlier ones already say what went wrong.
constexpr int kMostSetAside = 9;

/// A group of the account's own and no one else's, as systems make one for each account: folders made under the
/// umask 002 that goes with it let that group write.
bool IsOwnGroup(gid_t group) {
    const passwd* account = getpwuid(geteuid());
    const struct group* found = getgrgid(group);
    return account && found && account->pw_gid == group && std::string_view(found->gr_name) == account->pw_name &&
           (!found->gr_mem || !found->gr_mem[0]);
}

}  // namespace

bool ExistsAt(const Place& place) {
    return StatusAt(place, AT_SYMLINK_NOFOLLOW).has_value();
}

bool IsFolderAt(const Place& place) {
    const auto status = StatusAt(place, AT_SYMLINK_NOFOLLOW);
    return status && S_ISDIR(status->st_mode);
}

bool RemoveAt(const Place& place) {
    return unlinkat(place.folder, place.name.c_str(), 0) == 0;
}

bool RenameWithoutReplacingAt(const Place& source, const Place& target) {
    if (renameat2(source.folder, source.name.c_str(), target.folder, target.name.c_str(), RENAME_NOREPLACE) == 0) {
        return true;
    }
    if (errno != EINVAL && errno != ENOSYS) {
        return false;
    }
    // A file system without the flag: a second name, which is refused where one stands, and then the first goes.
    if (linkat(source.folder, source.name.c_str(), target.folder, target.name.c_str(), 0) == 0) {
        unlinkat(source.folder, source.name.c_str(), 0);
        return true;
    }
    if (errno == EEXIST || StatusAt(target, AT_SYMLINK_NOFOLLOW)) {
        errno = EEXIST;
        return false;
    }
    // Nor links: then only a look before the move keeps what stands there.
    return renameat(source.folder, source.name.c_str(), target.folder, target.name.c_str()) == 0;
}

std::optional<std::string> SetAsideAt(const Place& place) {
    for (int number = 1; number <= kMostSetAside; ++number) {
        std::string suffix(kSetAsideSuffix);
        if (number > 1) {
            suffix += std::to_string(number);
        }
        if (RenameWithoutReplacingAt(place, place.Beside(suffix))) {
            return suffix;
        }
        if (errno != EEXIST) {
            return std::nullopt;
        }
    }
    return std::nullopt;
}

bool CreateFoldersAt(const Place& place) {
    fs::path built;
    for (const fs::path& element : fs::path(place.name)) {
        built /= element;
        mkdirat(place.folder, built.c_str(), kFolderMode);
    }
    const auto status = StatusAt(place, 0);
    return status && S_ISDIR(status->st_mode);
}

bool ReplaceLinkByFolderAt(const Place& place) {
    const auto status = StatusAt(place, AT_SYMLINK_NOFOLLOW);
    if (!status || !S_ISLNK(status->st_mode) || unlinkat(place.folder, place.name.c_str(), 0) != 0) {
        return false;
    }
    return mkdirat(place.folder, place.name.c_str(), kFolderMode) == 0;
}

bool IsOwnLinkAt(const Place& place) {
    const auto link = StatusAt(place, AT_SYMLINK_NOFOLLOW);
    const auto folder = StatusAt(place.Parent(), 0);
    if (!link || !S_ISLNK(link->st_mode) || link->st_uid != geteuid() || !folder || folder->st_uid != geteuid()) {
        return false;
    }
    const bool othersWrite = (folder->st_mode & S_IWOTH) != 0;
    const bool groupWrites = (folder->st_mode & S_IWGRP) != 0 && !IsOwnGroup(folder->st_gid);
    return !othersWrite && !groupWrites;
}

}  // namespace Files

bool Exists(const fs::path& path) {
    return Files::ExistsAt(Files::Locate(path));
}

bool IsFolder(const fs::path& path) {
    return Files::IsFolderAt(Files::Locate(path));
}

bool RemoveFile(const fs::path& path) {
    return Files::RemoveAt(Files::Locate(path));
}

bool RenameWithoutReplacing(const fs::path& from, const fs::path& to) {
    return Files::RenameWithoutReplacingAt(Files::Locate(from), Files::Locate(to));
}

std::optional<fs::path> SetAside(const fs::path& path) {
    const auto suffix = Files::SetAsideAt(Files::Locate(path));
    return suffix ? std::optional(fs::path(path) += *suffix) : std::nullopt;
}

bool CreateFolders(const fs::path& path) {
    return Files::CreateFoldersAt(Files::Locate(path));
}

bool ReplaceLinkByFolder(const fs::path& path) {
    return Files::ReplaceLinkByFolderAt(Files::Locate(path));
}

bool IsOwnLink(const fs::path& path) {
    return Files::IsOwnLinkAt(Files::Locate(path));
}

}  // namespace Platform
