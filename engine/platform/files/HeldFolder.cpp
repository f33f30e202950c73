#include "engine/platform/files/HeldFolder.h"

#include <sys/file.h>

#include <algorithm>
#include <cerrno>
#include <mutex>
#include <vector>

#include "engine/platform/files/Place.h"

namespace fs = std::filesystem;

namespace Platform {
namespace Files {
namespace {

static_assert(AT_FDCWD == -100);

struct HeldEntry {
    fs::path path;
    int descriptor;
};

/// Only the main thread holds and lets go, but any thread may write a log line.
std::mutex g_heldMutex;

std::vector<HeldEntry>& HeldFolders() {
    static std::vector<HeldEntry> folders;
    return folders;
}

/// The absolute path, without a final separator.
fs::path Normal(const fs::path& path) {
    std::error_code ignored;
    fs::path normal = fs::absolute(path, ignored).lexically_normal();
    return normal.has_filename() || !normal.has_parent_path() ? normal : normal.parent_path();
}

}  // namespace

/// Through the innermost held folder that contains the path, else from the working directory.
Place Locate(const fs::path& path) {
    const fs::path normal = Normal(path);
    Place place{AT_FDCWD, normal};
    size_t depth = 0;
    const std::scoped_lock lock(g_heldMutex);
    for (const HeldEntry& held : HeldFolders()) {
        const auto [inHeld, inPath] = std::mismatch(held.path.begin(), held.path.end(), normal.begin(), normal.end());
        const auto heldDepth = static_cast<size_t>(std::distance(held.path.begin(), held.path.end()));
        if (inHeld != held.path.end() || heldDepth < depth) {
            continue;
        }
        fs::path rest;
        std::for_each(inPath, normal.end(), [&](const fs::path& element) { rest /= element; });
        place = {held.descriptor, rest.empty() ? "." : rest.string()};
        depth = heldDepth;
    }
    return place;
}

}  // namespace Files

fs::path Folder::PathOf(const fs::path& name) const {
    return IsHeld() ? (m_path / name.relative_path()).lexically_normal() : name;
}

Files::Place Folder::PlaceOf(const fs::path& name) const {
    if (!IsHeld()) {
        return Files::Locate(name);
    }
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

bool Folder::AppendToFile(const fs::path& name, const FileIdentity& file, std::string_view bytes) const {
    return Files::AppendAt(PlaceOf(name), file, bytes);
}

bool Folder::OverwriteTail(const fs::path& name, const FileIdentity& file, size_t tailSize,
                           std::string_view bytes) const {
    return Files::OverwriteTailAt(PlaceOf(name), file, tailSize, bytes);
}

HeldFolder::HeldFolder(const Folder& parent, const fs::path& name, Links links)
    : Folder(Files::Normal(parent.PathOf(name)), -1) {
    const int flags = O_RDONLY | O_DIRECTORY | (links == Links::Refused ? O_NOFOLLOW : 0);
    m_descriptor = Files::OpenAt(parent.IsHeld() ? parent.PlaceOf(name) : Files::Locate(m_path), flags);
    if (!IsOpen()) {
        m_error = errno;
        return;
    }
    const std::scoped_lock lock(Files::g_heldMutex);
    Files::HeldFolders().push_back({m_path, m_descriptor});
}

HeldFolder::~HeldFolder() {
    if (IsOpen()) {
        {
            const std::scoped_lock lock(Files::g_heldMutex);
            std::erase_if(Files::HeldFolders(),
                          [this](const Files::HeldEntry& held) { return held.descriptor == m_descriptor; });
        }
        close(m_descriptor);
    }
}

HeldFolder::Lock HeldFolder::TakeLock() {
    if (!IsOpen()) {
        return Lock::Failed;
    }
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
