#pragma once

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/types.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "engine/platform/files/FileEntries.h"
#include "engine/platform/files/IdentifiedFiles.h"

// Inside the files' code only: every job works on a place, which either a plain path or a held folder gives.
namespace Platform::Files {

inline constexpr mode_t kFileMode = 0666;
inline constexpr mode_t kFolderMode = 0777;

class Descriptor {
public:
    explicit Descriptor(int number) : m_number(number) {}
    Descriptor(Descriptor&& other) noexcept : m_number(std::exchange(other.m_number, -1)) {}
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    ~Descriptor() {
        if (IsOpen()) {
            close(m_number);
        }
    }

    bool IsOpen() const { return m_number >= 0; }
    int Get() const { return m_number; }

private:
    int m_number;
};

/// A name, and the folder that it starts at: a held one, or the working directory.
struct Place {
    int folder = AT_FDCWD;
    std::string name;

    bool IsHeld() const { return folder != AT_FDCWD; }

    /// The folder that holds the entry.
    Place Parent() const {
        const std::filesystem::path parent = std::filesystem::path(name).parent_path();
        return {folder, parent.empty() ? "." : parent.string()};
    }
    std::string Entry() const { return std::filesystem::path(name).filename(); }
    Place Beside(std::string_view suffix) const { return {folder, name + std::string(suffix)}; }
};

/// The absolute path, without a final separator.
inline std::filesystem::path Normal(const std::filesystem::path& path) {
    std::error_code ignored;
    std::filesystem::path normal = std::filesystem::absolute(path, ignored).lexically_normal();
    return normal.has_filename() || !normal.has_parent_path() ? normal : normal.parent_path();
}

/// A plain path is reached from the working directory, whatever folders are held.
inline Place Locate(const std::filesystem::path& path) {
    return {AT_FDCWD, Normal(path).string()};
}

inline int OpenAt(const Place& place, int flags, mode_t mode = kFileMode) {
    return openat(place.folder, place.name.c_str(), flags | O_CLOEXEC, mode);
}

inline std::optional<struct stat> StatusAt(const Place& place, int flags) {
    struct stat status {};
    return fstatat(place.folder, place.name.c_str(), &status, flags) == 0 ? std::optional(status) : std::nullopt;
}

inline bool WriteAll(int descriptor, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t written = write(descriptor, bytes.data(), bytes.size());
        if (written < 0 && errno != EINTR) {
            return false;
        }
        bytes.remove_prefix(std::max<ssize_t>(written, 0));
    }
    return true;
}

// The jobs, each in the file of its own.

std::optional<std::string> ReadAt(const Place& place, size_t maxBytes);

bool ExistsAt(const Place& place);
bool IsFolderAt(const Place& place);
bool RemoveAt(const Place& place);
bool RenameWithoutReplacingAt(const Place& from, const Place& to);
/// The suffix that the file was set aside with.
std::optional<std::string> SetAsideAt(const Place& place);
bool CreateFoldersAt(const Place& place);
bool ReplaceLinkByFolderAt(const Place& place);
bool IsOwnLinkAt(const Place& place);

/// Drafts are removed only in the program's own folders, where a file of such a name cannot be someone's.
bool ReplaceAt(const Place& place, std::string_view bytes, bool removeDrafts);
void RemoveDraftsAt(const Place& place);

std::optional<FileIdentity> IdentifyAt(const Place& place);
bool AppendAt(const Place& place, const FileIdentity& identity, std::string_view bytes);
bool OverwriteTailAt(const Place& place, const FileIdentity& identity, size_t tailSize, std::string_view bytes);

}  // namespace Platform::Files
