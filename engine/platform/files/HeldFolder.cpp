/*
 * Resolves a name against a folder and passes the result to the functions that work on places. The
 * operations on names go through PlaceOf, so a plain folder and a held one differ in the
 * descriptor and the form of the name, not in the code behind them. A HeldFolder opens its
 * descriptor through its parent and closes it when destroyed. A failed open leaves the descriptor
 * at -1 and the reason in m_error, so ask IsOpen first.
 */
#include "engine/platform/files/HeldFolder.h"

#include <sys/file.h>

#include <cerrno>

#include "engine/platform/files/Place.h"

namespace fs = std::filesystem;

namespace Platform {

fs::path Folder::PathOf(const fs::path& name) const {
    // An absolute name would replace m_path in the join, so its root is dropped: held at /data,
    // the name /logs/./a gives /data/logs/a.
    return IsHeld() ? (m_path / name.relative_path()).lexically_normal() : name;
}

Files::Place Folder::PlaceOf(const fs::path& name) const {
    static_assert(AT_FDCWD == kWorkingDirectory, "The plain folder stands for the working directory");
    if (!IsHeld()) {
        return Files::Locate(name);
    }
    // The root is dropped because openat ignores its descriptor for an absolute path. An empty
    // name becomes ".", the held folder itself, since an empty path fails with ENOENT.
    const fs::path inside = name.relative_path().lexically_normal();
    return {m_descriptor, inside.empty() ? "." : inside.string()};
}

std::optional<std::string> Folder::ReadFile(const fs::path& name, size_t maxBytes) const {
    return Files::ReadAt(PlaceOf(name), maxBytes);
}

bool Folder::ReplaceFile(const fs::path& name, std::string_view bytes) const {
    const Files::Place place = PlaceOf(name);
    return Files::ReplaceAt(place, bytes, place.IsHeld());
}

void Folder::RemoveDrafts(const fs::path& name) const {
    Files::RemoveDraftsAt(PlaceOf(name));
}

bool Folder::Exists(const fs::path& name) const {
    return Files::ExistsAt(PlaceOf(name));
}

bool Folder::IsFolder(const fs::path& name) const {
    return Files::IsFolderAt(PlaceOf(name));
}

bool Folder::RemoveFile(const fs::path& name) const {
    return Files::RemoveAt(PlaceOf(name));
}

bool Folder::RenameWithoutReplacing(const fs::path& from, const fs::path& to) const {
    return Files::RenameWithoutReplacingAt(PlaceOf(from), PlaceOf(to));
}

std::optional<fs::path> Folder::SetAside(const fs::path& name) const {
    const auto suffix = Files::SetAsideAt(PlaceOf(name));
    return suffix ? std::optional(fs::path(name) += *suffix) : std::nullopt;
}

bool Folder::CreateFolders(const fs::path& name) const {
    return Files::CreateFoldersAt(PlaceOf(name));
}

bool Folder::ReplaceLinkByFolder(const fs::path& name) const {
    return Files::ReplaceLinkByFolderAt(PlaceOf(name));
}

bool Folder::IsOwnLink(const fs::path& name) const {
    return Files::IsOwnLinkAt(PlaceOf(name));
}

std::optional<FileIdentity> Folder::IdentifyFile(const fs::path& name) const {
    return Files::IdentifyAt(PlaceOf(name));
}

// Device and inode together tell one folder from another. A folder that did not open has no
// status, so it equals nothing, not even itself.
bool Folder::IsSameFolderAs(const Folder& other) const {
    const auto mine = Files::StatusAt({m_descriptor, "."}, 0);
    const auto theirs = Files::StatusAt({other.m_descriptor, "."}, 0);
    return mine && theirs && mine->st_dev == theirs->st_dev && mine->st_ino == theirs->st_ino;
}

bool Folder::AppendToFile(const fs::path& name, const FileIdentity& file, std::string_view bytes) const {
    return Files::AppendAt(PlaceOf(name), file, bytes);
}

bool Folder::OverwriteTail(const fs::path& name, const FileIdentity& file, size_t tailSize,
                           std::string_view bytes) const {
    return Files::OverwriteTailAt(PlaceOf(name), file, tailSize, bytes);
}

HeldFolder::HeldFolder(const Folder& parent, const fs::path& name, Links links)
    : Folder(Files::Normal(parent.PathOf(name)), -1) {
    // O_NOFOLLOW refuses a link only as the last part of the name; links in earlier parts are
    // still followed.
    const int flags = O_RDONLY | O_DIRECTORY | (links == Links::Refused ? O_NOFOLLOW : 0);
    m_descriptor = Files::OpenAt(parent.PlaceOf(name), flags);
    if (!IsOpen()) {
        m_error = errno;
    }
}

HeldFolder::~HeldFolder() {
    if (IsOpen()) {
        // Closing also gives up the lock, which flock ties to this opening of the folder.
        close(m_descriptor);
    }
}

HeldFolder::Lock HeldFolder::TakeLock() {
    if (!IsOpen()) {
        return Lock::Failed;
    }
    // LOCK_NB makes a lock held elsewhere return at once with EWOULDBLOCK instead of waiting.
    if (flock(m_descriptor, LOCK_EX | LOCK_NB) == 0) {
        return Lock::Held;
    }
    m_error = errno;
    switch (m_error) {
        case EWOULDBLOCK:
            return Lock::HeldElsewhere;
        case ENOLCK:
        case EOPNOTSUPP:
        case ENOSYS:
        case EINVAL:
        // NFS takes an exclusive lock only on a file open for writing, which a folder never is.
        case EBADF:
            return Lock::Unsupported;
        default:
            return Lock::Failed;
    }
}

}  // namespace Platform
