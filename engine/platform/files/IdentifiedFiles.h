#pragma once

#include <sys/types.h>

#include <filesystem>
#include <optional>
#include <string_view>

namespace Platform {

/// A regular file as it was when it was identified, so that a later write can tell whether the path still names it.
struct FileIdentity {
    dev_t device = 0;
    ino_t inode = 0;
    bool operator==(const FileIdentity&) const = default;
};

/// Nothing for what is not a regular file; a link is not followed.
std::optional<FileIdentity> IdentifyFile(const std::filesystem::path& path);

// These two write only to the file identified, and only while the path still names it: else they fail, with ESTALE
// for another file. They never wait for a pipe, and write the bytes whole or not at all, so that a full disk leaves the
// file as it was.

/// True for the errors of a write that found no room.
bool IsDiskFull(int error);

/// Adds to the end of the file.
bool AppendToFile(const std::filesystem::path& path, const FileIdentity& file, std::string_view bytes);

/// Writes the bytes from tailSize bytes before the end of the file.
bool OverwriteTail(const std::filesystem::path& path, const FileIdentity& file, size_t tailSize,
                   std::string_view bytes);

}  // namespace Platform
