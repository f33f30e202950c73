#pragma once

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

/// Nothing for what is not a regular file, cannot be read or is absurdly large; errno then says why.
std::optional<std::string> ReadFile(const std::filesystem::path& path);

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
    /// Flushes the bytes to the disk, closes the file and renames it, which replaces a link in the target's place.
    bool MoveTo(const std::filesystem::path& target);

private:
    void Close();

    std::filesystem::path m_path;
    int m_descriptor = -1;
};

/// Writes a fresh file beside the target, flushes it and renames it over the target, so that the target holds either
/// its old bytes or the new ones, and nothing is written through a link. Drafts that an interrupted replacement left
/// are removed.
bool ReplaceFile(const std::filesystem::path& path, std::string_view bytes);

/// Puts an empty folder of its own in the place of a link, so that nothing written below the path is carried to
/// wherever the link leads. True when a link stood there and was replaced.
bool ReplaceLinkByFolder(const std::filesystem::path& path);

/// Adds to the end of the file, which is made if it is missing. A link in its place is not followed: false.
bool AppendToFile(const std::filesystem::path& path, std::string_view bytes);

/// Writes the bytes from tailSize bytes before the end of an existing file, never through a link.
bool OverwriteTail(const std::filesystem::path& path, size_t tailSize, std::string_view bytes);

/// Holds an exclusive lock on a file, which is made if it is missing, until the object goes. A lock that another
/// object holds counts as held elsewhere, as one of another process does.
class FileLock {
public:
    enum class State { Held, HeldElsewhere, Unavailable };

    explicit FileLock(const std::filesystem::path& path);
    FileLock(const FileLock&) = delete;
    FileLock& operator=(const FileLock&) = delete;
    ~FileLock();

    State GetState() const { return m_state; }
    /// Why the lock is unavailable, as an errno value.
    int GetError() const { return m_error; }

private:
    int m_descriptor = -1;
    State m_state = State::Unavailable;
    int m_error = 0;
};

/// The lines of a text without their LF or CR LF. A final line end starts no further line.
std::vector<std::string_view> SplitLines(std::string_view text);

}  // namespace Platform
