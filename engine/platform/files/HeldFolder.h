#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "engine/platform/files/FileEntries.h"
#include "engine/platform/files/FileReading.h"
#include "engine/platform/files/IdentifiedFiles.h"

namespace Platform {

namespace Files {
struct Place;
}

/// Where names start, with the operations on the names inside it. The plain folder starts them at the working
/// directory, as the plain functions do; a held folder at the folder as it was when it was held. A view: it owns
/// nothing, and must not outlive the held folder that it was taken from.
class Folder {
public:
    /// Names are paths, as with the plain functions.
    static Folder Plain() { return Folder({}, kWorkingDirectory); }

    bool IsHeld() const { return m_descriptor != kWorkingDirectory; }
    /// The path that a name inside stands for, for what the program tells.
    std::filesystem::path PathOf(const std::filesystem::path& name) const;

    // As the plain functions of the same names.
    std::optional<std::string> ReadFile(const std::filesystem::path& name, size_t maxBytes = kMaxFileBytes) const;
    /// In a held folder, which is the program's own, drafts that an interrupted replacement left are removed too.
    bool ReplaceFile(const std::filesystem::path& name, std::string_view bytes) const;
    void RemoveDrafts(const std::filesystem::path& name) const;
    bool Exists(const std::filesystem::path& name) const;
    bool IsFolder(const std::filesystem::path& name) const;
    bool RemoveFile(const std::filesystem::path& name) const;
    bool RenameWithoutReplacing(const std::filesystem::path& from, const std::filesystem::path& to) const;
    /// The new name.
    std::optional<std::filesystem::path> SetAside(const std::filesystem::path& name) const;
    bool CreateFolders(const std::filesystem::path& name) const;
    bool ReplaceLinkByFolder(const std::filesystem::path& name) const;
    bool IsOwnLink(const std::filesystem::path& name) const;
    std::optional<FileIdentity> IdentifyFile(const std::filesystem::path& name) const;
    /// Whether the two are one folder, whatever paths led to them.
    bool IsSameFolderAs(const Folder& other) const;
    bool AppendToFile(const std::filesystem::path& name, const FileIdentity& file, std::string_view bytes) const;
    bool OverwriteTail(const std::filesystem::path& name, const FileIdentity& file, size_t tailSize,
                       std::string_view bytes) const;

    // For the files' own code.
    static Folder Through(int descriptor) { return Folder({}, descriptor); }
    int GetDescriptor() const { return m_descriptor; }
    Files::Place PlaceOf(const std::filesystem::path& name) const;

protected:
    /// As AT_FDCWD, which this header leaves to the files' code.
    static constexpr int kWorkingDirectory = -100;

    Folder(std::filesystem::path path, int descriptor) : m_path(std::move(path)), m_descriptor(descriptor) {}

    std::filesystem::path m_path;
    int m_descriptor;
};

/// A folder held open for as long as the object lives. Its operations reach the folder as it was when it was held, so
/// that renaming it, or putting another folder or a link in its place, changes nothing for the files below it.
class HeldFolder : public Folder {
public:
    enum class Links { Followed, Refused };
    enum class Lock {
        Held,
        HeldElsewhere,  ///< By another process, or by another object of this one.
        Unsupported,    ///< The file system offers no locks.
        Failed,
    };

    HeldFolder(const std::filesystem::path& folder, Links links) : HeldFolder(Plain(), folder, links) {}
    /// A folder inside another, reached through it.
    HeldFolder(const Folder& parent, const std::filesystem::path& name, Links links);
    HeldFolder(const HeldFolder&) = delete;
    HeldFolder& operator=(const HeldFolder&) = delete;
    ~HeldFolder();

    bool IsOpen() const { return m_descriptor >= 0; }
    /// Why the folder could not be opened or locked, as an errno value.
    int GetError() const { return m_error; }
    /// An exclusive lock on the folder itself, until the object goes. Nothing that is done to the folder's entries can
    /// take it away, and a folder that is removed cannot be locked by anyone else either.
    Lock TakeLock();

private:
    int m_error = 0;
};

}  // namespace Platform
