#pragma once

#include <sys/types.h>

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Platform {

/// The folder of the running program's file, unless EnterProgramFolder named another.
const std::filesystem::path& ProgramFolder();

/// Makes the folder the one that content names start at, and the working directory.
void EnterProgramFolder(const std::filesystem::path& folder);

/// The file that a content name stands for. Both slashes separate, a relative name starts at the program's folder,
/// and what has no exact match is matched without regard to case. The file need not exist.
std::filesystem::path ContentPath(std::string_view name);

/// The same without the case-blind matching, for the per-user folder.
std::filesystem::path ExactPath(std::string_view name);

/// Larger files are absurd for anything that the program reads whole.
constexpr size_t kMaxFileBytes = size_t{512} << 20;

/// Nothing for what is not a regular file, cannot be read or is larger than the limit; errno then says why, EFBIG for
/// a file that is too large.
std::optional<std::string> ReadFile(const std::filesystem::path& path, size_t maxBytes = kMaxFileBytes);

/// A folder held open for as long as the object lives. Every function here reaches a path below the folder's path
/// through the folder as it was when it was held, so that renaming it, or putting another folder or a link in its
/// place, changes nothing for the files below it. Of two held folders that contain a path, the inner one counts.
class HeldFolder {
public:
    enum class Links { Followed, Refused };
    enum class Lock {
        Held,
        HeldElsewhere,  ///< By another process, or by another object of this one.
        Unsupported,    ///< The file system offers no locks.
        Failed,
    };

    HeldFolder(const std::filesystem::path& folder, Links links);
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
    std::filesystem::path m_path;
    int m_descriptor = -1;
    int m_error = 0;
};

/// A file made under a fresh name: the given path, ".~" and six random letters. It is made exclusively, so it is
/// never a link nor a file that someone else made, and it is removed with the object unless it was moved.
class FreshFile {
public:
    explicit FreshFile(const std::filesystem::path& stem);
    FreshFile(const FreshFile&) = delete;
    FreshFile& operator=(const FreshFile&) = delete;
    ~FreshFile();

    bool IsOpen() const { return m_descriptor >= 0; }
    bool Write(std::string_view bytes);
    /// Takes the permissions of the file at the path, if a regular file stands there.
    void KeepPermissionsOf(const std::filesystem::path& path);
    /// Flushes the bytes to the disk, closes the file and renames it, which replaces a link in the target's place.
    /// The target must be in the same folder.
    bool MoveTo(const std::filesystem::path& target);

private:
    void Close();

    std::filesystem::path m_path;
    int m_descriptor = -1;
};

/// Writes a fresh file beside the target, flushes it and renames it over the target, so that the target holds either
/// its old bytes or the new ones, and nothing is written through a link. A regular file that stood there passes its
/// permissions on. In a held folder, which is the program's own, drafts that an interrupted replacement left are
/// removed; anywhere else, files of such names may be someone's own, and stay.
bool ReplaceFile(const std::filesystem::path& path, std::string_view bytes);

/// Removes what an interrupted replacement or probe of the file left beside it. Only for the program's own files: a
/// file of such a name elsewhere may be someone's.
void RemoveDrafts(const std::filesystem::path& path);

/// Puts an empty folder of its own in the place of a link, so that nothing written below the path is carried to
/// wherever the link leads. True when a link stood there and was replaced.
bool ReplaceLinkByFolder(const std::filesystem::path& path);

/// True for a link that this account owns, in a folder that no other account can write: one that the user made.
bool IsOwnLink(const std::filesystem::path& path);

/// Makes every missing folder along the path.
bool CreateFolders(const std::filesystem::path& path);

/// Whether anything, a link included, stands at the path.
bool Exists(const std::filesystem::path& path);
/// True for a folder itself, not for a link to one.
bool IsFolder(const std::filesystem::path& path);
bool RemoveFile(const std::filesystem::path& path);
/// Fails with EEXIST rather than replace whatever stands at the target.
bool RenameWithoutReplacing(const std::filesystem::path& from, const std::filesystem::path& to);

constexpr std::string_view kSetAsideSuffix = ".corrupt";

/// Moves a file that the program could not use out of the way, under the first free name of ".corrupt", ".corrupt2"
/// and on to ".corrupt9", so that every file set aside is kept. The new path; nothing when every name is taken or the
/// move fails, with errno set.
std::optional<std::filesystem::path> SetAside(const std::filesystem::path& path);

/// Why a file could not be read, for a log row: "is larger than N bytes" for EFBIG, else "cannot be read: reason".
std::string DescribeReadError(int error, size_t maxBytes);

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

/// The lines of a text without their LF or CR LF. A final line end starts no further line.
std::vector<std::string_view> SplitLines(std::string_view text);

}  // namespace Platform
