#pragma once

#include <fcntl.h>

#include <filesystem>
#include <string_view>

#include "engine/platform/files/HeldFolder.h"

namespace Platform {

/// A file made under a fresh name: the given path, ".~" and six random letters. It is made exclusively, so it is
/// never a link nor a file that someone else made, and it is removed with the object unless it was moved.
class FreshFile {
public:
    explicit FreshFile(const std::filesystem::path& stem) : FreshFile(Folder::Plain(), stem) {}
    /// Beside a name inside the folder.
    FreshFile(const Folder& folder, const std::filesystem::path& stem);
    FreshFile(const FreshFile&) = delete;
    FreshFile& operator=(const FreshFile&) = delete;
    ~FreshFile();

    bool IsOpen() const { return m_descriptor >= 0; }
    bool Write(std::string_view bytes);
    /// Takes the permissions of the file at the name, if a regular file stands there.
    void KeepPermissionsOf(const std::filesystem::path& name);
    /// Flushes the bytes to the disk, closes the file and renames it, which replaces a link in the target's place.
    /// The target must be in the same folder.
    bool MoveTo(const std::filesystem::path& target);

private:
    void Close();

    int m_folder = AT_FDCWD;
    std::string m_name;
    int m_descriptor = -1;
};

/// Writes a fresh file beside the target, flushes it and renames it over the target, so that the target holds either
/// its old bytes or the new ones, and nothing is written through a link. A regular file that stood there passes its
/// permissions on. Files of the names of drafts stay, as they may be someone's own; a held folder, which is the
/// program's own, removes them (Folder::ReplaceFile).
bool ReplaceFile(const std::filesystem::path& path, std::string_view bytes);

/// Removes what an interrupted replacement or probe of the file left beside it. Only for the program's own files: a
/// file of such a name elsewhere may be someone's.
void RemoveDrafts(const std::filesystem::path& path);

}  // namespace Platform
