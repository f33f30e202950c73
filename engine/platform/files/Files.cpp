/*
 * Reads, replaces, extends and moves files, mostly relative to open folders instead of by bare
 * path. Locate turns a path into a folder descriptor and a name, so what lies below a HeldFolder
 * is still reached when the folder's path comes to lead elsewhere. A whole file is replaced by
 * writing a FreshFile beside it, flushing that, renaming it over the target and flushing the
 * folder. Changes in place first check that the path still names the expected file. Threads share
 * the list of held folders under one mutex.
 */
#include "engine/platform/files/Files.h"

#include <dirent.h>
#include <fcntl.h>
#include <grp.h>
#include <pwd.h>
#include <stdio.h>
#include <strings.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <mutex>
#include <random>
#include <system_error>
#include <utility>

namespace fs = std::filesystem;

namespace Platform {
namespace {

// IsDraftName knows drafts by these letters and by the length below. After a change to either,
// drafts left under the earlier pattern would no longer be recognised.
constexpr std::string_view kSuffixLetters = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
/// A fresh name is the given one, this mark and random letters: eight more bytes, which the longest player's name
/// leaves room for.
constexpr std::string_view kFreshMark = ".~";
constexpr size_t kSuffixLength = 6;
/// Names are only taken by chance or by someone who guesses them; either way a few tries get past.
constexpr int kFreshNameTries = 100;
/// The one draft name of earlier versions, which a cut-short write may have left.
constexpr std::string_view kOldDraftMark = ".new";
/// Beyond this many a file is left where it is: the earlier ones already say what went wrong.
constexpr int kMostSetAside = 9;
// The umask takes bits away from this and from the folder mode: under 022, files get 0644 and
// folders 0755.
constexpr mode_t kFileMode = 0666;
constexpr mode_t kFolderMode = 0777;
// Strips the file type from st_mode, so that 0100644 becomes 0644.
constexpr mode_t kPermissionBits = 07777;

// Owns one descriptor and closes it at the end of its life. A failed open may be passed in as it
// is, since a negative number is never closed; a move leaves -1 behind, so that the number is
// closed once.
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

struct HeldEntry {
    fs::path path;
    // Borrowed from the HeldFolder, which closes it.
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
    // The path is tidied as text alone: "/a/x/../b/" becomes "/a/b/" and then "/a/b", without a
    // look at whether x is a link.
    fs::path normal = fs::absolute(path, ignored).lexically_normal();
    return normal.has_filename() || !normal.has_parent_path() ? normal : normal.parent_path();
}

/// Where a path is reached: through the innermost held folder that contains it, else from the working directory.
struct Place {
    int folder = AT_FDCWD;
    std::string name;

    bool IsHeld() const { return folder != AT_FDCWD; }

    /// The folder that holds the entry.
    Place Parent() const {
        const fs::path parent = fs::path(name).parent_path();
        // An entry directly in the held folder has no parent in its name, so "." stands for that
        // folder.
        return {folder, parent.empty() ? "." : parent.string()};
    }
    std::string Entry() const { return fs::path(name).filename(); }
};

// With /home/u/save held as descriptor 7, /home/u/save/a/b.txt becomes 7 and "a/b.txt", and the
// held folder itself becomes 7 and ".". The descriptor is only borrowed, so a Place must not be
// used after its HeldFolder is gone.
Place Locate(const fs::path& path) {
    const fs::path normal = Normal(path);
    Place place{AT_FDCWD, normal};
    size_t depth = 0;
    const std::scoped_lock lock(g_heldMutex);
    for (const HeldEntry& held : HeldFolders()) {
        // Comparing whole elements keeps /home/u/save2 from counting as inside /home/u/save.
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

int OpenAt(const Place& place, int flags, mode_t mode = kFileMode) {
    // O_CLOEXEC keeps the descriptor out of programs that this one starts.
    return openat(place.folder, place.name.c_str(), flags | O_CLOEXEC, mode);
}

// With AT_SYMLINK_NOFOLLOW a link is described itself; with 0 it is what the link leads to.
std::optional<struct stat> StatusAt(const Place& place, int flags) {
    struct stat status {};
    return fstatat(place.folder, place.name.c_str(), &status, flags) == 0 ? std::optional(status) : std::nullopt;
}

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
    for (fs::directory_iterator entry(folder, error), end; !error && entry != end; entry.increment(error)) {
        const fs::path candidate = entry->path().filename();
        // For "readme.txt", README.TXT wins over Readme.txt, because capitals come first in byte
        // order.
        if (strcasecmp(candidate.c_str(), name.c_str()) == 0 && (match.empty() || candidate < match)) {
            match = candidate;
        }
    }
    return match.empty() ? name : match;
}

bool WriteAll(int descriptor, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t written = write(descriptor, bytes.data(), bytes.size());
        if (written < 0 && errno != EINTR) {
            return false;
        }
        // A write may take only part: after 4 of 10 bytes the other 6 are tried next. An
        // interrupted one returns -1, which counts as 0 here, so the same bytes are tried again.
        bytes.remove_prefix(std::max<ssize_t>(written, 0));
    }
    return true;
}

std::string RandomSuffix() {
    static std::mt19937 generator{std::random_device{}()};
    std::uniform_int_distribution<size_t> letter(0, kSuffixLetters.size() - 1);
    std::string suffix(kFreshMark);
    for (size_t count = 0; count < kSuffixLength; ++count) {
        suffix += kSuffixLetters[letter(generator)];
    }
    return suffix;
}

// RemoveDrafts deletes what this accepts, so the match is strict. For the target "save.dat" it
// takes "save.dat.~k3Qz9A" and "save.dat.new", but neither "save.dat" itself nor "save.dat.bak".
bool IsDraftName(std::string_view entry, std::string_view target) {
    if (!entry.starts_with(target)) {
        return false;
    }
    entry.remove_prefix(target.size());
    if (entry == kOldDraftMark) {
        return true;
    }
    return entry.size() == kFreshMark.size() + kSuffixLength && entry.starts_with(kFreshMark) &&
           entry.find_first_not_of(kSuffixLetters, kFreshMark.size()) == entry.npos;
}

void SyncFolderOf(const Place& place) {
    // The rename itself survives a power cut only once the folder is flushed.
    if (const Descriptor folder(OpenAt(place.Parent(), O_RDONLY | O_DIRECTORY)); folder.IsOpen()) {
        // The result is not passed on: the new file already stands under its name, and ReplaceFile
        // reports success.
        fsync(folder.Get());
    }
}

/// A regular file that the path still names as the identity has it; else nothing, with errno set.
struct IdentifiedFile {
    Descriptor descriptor;
    // The length at the time of opening, to which a failed write is cut back.
    off_t size = 0;
};

std::optional<IdentifiedFile> OpenIdentified(const fs::path& path, const FileIdentity& identity) {
    // Without O_NONBLOCK, opening a pipe would wait for a reader.
    IdentifiedFile file{Descriptor(OpenAt(Locate(path), O_RDWR | O_NOFOLLOW | O_NONBLOCK)), 0};
    struct stat status {};
    if (!file.descriptor.IsOpen() || fstat(file.descriptor.Get(), &status) != 0) {
        return std::nullopt;
    }
    // The check looks at the opened descriptor, not at the path again, so the file checked is the
    // one that is written even if the name is given to another meanwhile.
    if (!S_ISREG(status.st_mode) || FileIdentity{status.st_dev, status.st_ino} != identity) {
        errno = ESTALE;
        return std::nullopt;
    }
    file.size = status.st_size;
    return file;
}

/// A group of the account's own and no one else's, as systems make one for each account: folders made under the
/// umask 002 that goes with it let that group write.
bool IsOwnGroup(gid_t group) {
    const passwd* account = getpwuid(geteuid());
    const struct group* found = getgrgid(group);
    // The group must be the account's primary one, bear the account's name and list no members.
    return account && found && account->pw_gid == group && std::string_view(found->gr_name) == account->pw_name &&
           (!found->gr_mem || !found->gr_mem[0]);
}

/// Cuts off what a failed write added, keeping its errno.
bool TruncateBack(int descriptor, off_t size) {
    const int error = errno;
    ftruncate(descriptor, size);
    errno = error;
    // Being false in every case, the call can end the || chain in AppendToFile.
    return false;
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
    const bool hasDriveLetter = path.size() > 1 && path[1] == ':';
    // An absolute name needs no case of its own, as joining it drops the folder on the left.
    return hasDriveLetter ? fs::path(path) : ProgramFolder() / path;
}

fs::path ContentPath(std::string_view name) {
    fs::path exact = ExactPath(name);
    if (Reaches(exact)) {
        return exact;
    }
    fs::path matched;
    for (const fs::path& element : exact) {
        // With data/maps on disk, "Data/Maps" is mended one element at a time: first "data", then
        // "maps" as found inside it.
        matched /= MatchIgnoringCase(matched, element);
    }
    return matched;
}

std::optional<std::string> ReadFile(const fs::path& path, size_t maxBytes) {
    // Without O_NONBLOCK, opening a pipe would wait for a writer.
    const Descriptor file(OpenAt(Locate(path), O_RDONLY | O_NONBLOCK));
    struct stat status {};
    if (!file.IsOpen() || fstat(file.Get(), &status) != 0) {
        return std::nullopt;
    }
    // Opening a folder for reading succeeds, so the kind of file has to be checked here.
    if (!S_ISREG(status.st_mode) || static_cast<size_t>(status.st_size) > maxBytes) {
        errno = S_ISDIR(status.st_mode) ? EISDIR : S_ISREG(status.st_mode) ? EFBIG : EINVAL;
        return std::nullopt;
    }
    // The size is fixed at this point: what is added to the file during the read is left out. An
    // empty file gives an empty string, not nothing.
    std::string bytes(status.st_size, '\0');
    for (size_t filled = 0; filled < bytes.size();) {
        const ssize_t count = read(file.Get(), bytes.data() + filled, bytes.size() - filled);
        if (count < 0 && errno != EINTR) {
            return std::nullopt;
        }
        if (count == 0) {
            // The file has shrunk since its size was taken. Cutting the buffer to what was read,
            // say 6 of 10 bytes, also ends the loop.
            bytes.resize(filled);
        }
        filled += std::max<ssize_t>(count, 0);
    }
    return bytes;
}

HeldFolder::HeldFolder(const fs::path& folder, Links links) : m_path(Normal(folder)) {
    // O_NOFOLLOW refuses a link only as the last element; links further up the path are still
    // followed.
    const int flags = O_RDONLY | O_DIRECTORY | (links == Links::Refused ? O_NOFOLLOW : 0);
    m_descriptor = OpenAt(Locate(m_path), flags);
    if (!IsOpen()) {
        // Kept at once, because later calls may overwrite errno.
        m_error = errno;
        return;
    }
    // Taken only after Locate has returned, since that locks the same mutex and would wait for
    // itself.
    const std::scoped_lock lock(g_heldMutex);
    HeldFolders().push_back({m_path, m_descriptor});
}

HeldFolder::~HeldFolder() {
    if (IsOpen()) {
        {
            const std::scoped_lock lock(g_heldMutex);
            // The entry goes before the descriptor is closed. The system may give a closed number
            // to another file, and Locate would then lead paths to that.
            std::erase_if(HeldFolders(), [this](const HeldEntry& held) { return held.descriptor == m_descriptor; });
        }
        close(m_descriptor);
    }
}

// Returns at once instead of waiting for another holder. The lock belongs to this opening of the
// folder, so a second HeldFolder on the same folder is refused even within one process.
// Unsupported is told apart from Failed, so that a caller can treat a file system without locks
// differently.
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

FreshFile::FreshFile(const fs::path& stem) {
    for (int attempt = 0; attempt < kFreshNameTries && !IsOpen(); ++attempt) {
        m_path = fs::path(stem) += RandomSuffix();
        // O_EXCL also refuses a link, even one that leads nowhere.
        m_descriptor = OpenAt(Locate(m_path), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW);
        // Only a taken name is worth another try; a missing folder or denied access would fail
        // under any name.
        if (!IsOpen() && errno != EEXIST) {
            break;
        }
    }
}

FreshFile::~FreshFile() {
    // Still open means never moved, so the draft is deleted. MoveTo closes it first, which keeps
    // this from touching a file that has reached its target.
    if (IsOpen()) {
        Close();
        RemoveFile(m_path);
    }
}

bool FreshFile::Write(std::string_view bytes) {
    return IsOpen() && WriteAll(m_descriptor, bytes);
}

void FreshFile::KeepPermissionsOf(const fs::path& path) {
    // A missing target or a link leaves the draft with the mode it was created with.
    const auto status = StatusAt(Locate(path), AT_SYMLINK_NOFOLLOW);
    if (IsOpen() && status && S_ISREG(status->st_mode)) {
        fchmod(m_descriptor, status->st_mode & kPermissionBits);
    }
}

bool FreshFile::MoveTo(const fs::path& target) {
    // The contents must reach the disk before the rename, or a power cut could leave the target's
    // name on a file without them. When the flush fails, the draft stays open and the destructor
    // removes it.
    if (!IsOpen() || fsync(m_descriptor) != 0) {
        return false;
    }
    Close();
    const Place from = Locate(m_path);
    const Place to = Locate(target);
    if (renameat(from.folder, from.name.c_str(), to.folder, to.name.c_str()) != 0) {
        // The draft is closed by now, so the destructor would no longer remove it.
        RemoveFile(m_path);
        return false;
    }
    return true;
}

void FreshFile::Close() {
    close(std::exchange(m_descriptor, -1));
}

// The target's name leads to the old contents until the rename and to the new ones after it, never
// to a part. On failure the old file stays as it was.
bool ReplaceFile(const fs::path& path, std::string_view bytes) {
    FreshFile draft(path);
    draft.KeepPermissionsOf(path);
    if (!draft.Write(bytes) || !draft.MoveTo(path)) {
        return false;
    }
    const Place place = Locate(path);
    if (place.IsHeld()) {
        // This has to follow the rename: before it, the draft just written would match the pattern
        // and be deleted too. Outside a held folder, leftover drafts stay.
        RemoveDrafts(path);
    }
    SyncFolderOf(place);
    return true;
}

void RemoveDrafts(const fs::path& path) {
    const Place place = Locate(path);
    const std::string name = place.Entry();
    const int descriptor = OpenAt(place.Parent(), O_RDONLY | O_DIRECTORY);
    DIR* folder = descriptor >= 0 ? fdopendir(descriptor) : nullptr;
    if (!folder) {
        if (descriptor >= 0) {
            // fdopendir takes the descriptor over only when it succeeds, and closedir then closes
            // it; after a failure it must be closed here.
            close(descriptor);
        }
        return;
    }
    while (const dirent* entry = readdir(folder)) {
        if (IsDraftName(entry->d_name, name)) {
            // Deletes in the very folder being listed, whatever its path leads to by now.
            unlinkat(dirfd(folder), entry->d_name, 0);
        }
    }
    closedir(folder);
}

bool ReplaceLinkByFolder(const fs::path& path) {
    const Place place = Locate(path);
    const auto status = StatusAt(place, AT_SYMLINK_NOFOLLOW);
    if (!status || !S_ISLNK(status->st_mode) || unlinkat(place.folder, place.name.c_str(), 0) != 0) {
        return false;
    }
    // mkdirat fails if something has taken the name since the link went, so true means that the
    // folder is new.
    return mkdirat(place.folder, place.name.c_str(), kFolderMode) == 0;
}

bool IsOwnLink(const fs::path& path) {
    const Place place = Locate(path);
    const auto link = StatusAt(place, AT_SYMLINK_NOFOLLOW);
    const auto folder = StatusAt(place.Parent(), 0);
    if (!link || !S_ISLNK(link->st_mode) || link->st_uid != geteuid() || !folder || folder->st_uid != geteuid()) {
        return false;
    }
    const bool othersWrite = (folder->st_mode & S_IWOTH) != 0;
    // A folder with mode 0775 passes when its group is the account's own and fails when the group
    // is shared; 0777 always fails.
    const bool groupWrites = (folder->st_mode & S_IWGRP) != 0 && !IsOwnGroup(folder->st_gid);
    return !othersWrite && !groupWrites;
}

bool CreateFolders(const fs::path& path) {
    const Place place = Locate(path);
    fs::path built;
    for (const fs::path& element : fs::path(place.name)) {
        built /= element;
        // For "a/b/c" this makes "a", "a/b" and "a/b/c". Failures are passed over because a folder
        // that already exists is one too; the check at the end decides, and it accepts a link to a
        // folder.
        mkdirat(place.folder, built.c_str(), kFolderMode);
    }
    const auto status = StatusAt(place, 0);
    return status && S_ISDIR(status->st_mode);
}

bool Exists(const fs::path& path) {
    return StatusAt(Locate(path), AT_SYMLINK_NOFOLLOW).has_value();
}

bool IsFolder(const fs::path& path) {
    const auto status = StatusAt(Locate(path), AT_SYMLINK_NOFOLLOW);
    return status && S_ISDIR(status->st_mode);
}

bool RemoveFile(const fs::path& path) {
    const Place place = Locate(path);
    // Without a flag for folders this removes files and links, a link itself and not what it leads
    // to.
    return unlinkat(place.folder, place.name.c_str(), 0) == 0;
}

bool RenameWithoutReplacing(const fs::path& from, const fs::path& to) {
    const Place source = Locate(from);
    const Place target = Locate(to);
    // The kernel checks the target and moves in one step, so nothing can take the name in between.
    if (renameat2(source.folder, source.name.c_str(), target.folder, target.name.c_str(), RENAME_NOREPLACE) == 0) {
        return true;
    }
    if (errno != EINVAL && errno != ENOSYS) {
        return false;
    }
    // A file system without the flag: a second name, which is refused where one stands, and then the first goes.
    if (linkat(source.folder, source.name.c_str(), target.folder, target.name.c_str(), 0) == 0) {
        // Until this call the file has both names, so an interruption leaves one too many, not
        // none.
        unlinkat(source.folder, source.name.c_str(), 0);
        return true;
    }
    if (errno == EEXIST || StatusAt(target, AT_SYMLINK_NOFOLLOW)) {
        // Linking can fail for another reason although the target is taken. SetAside tries its
        // next name only on EEXIST, so that is what it must see.
        errno = EEXIST;
        return false;
    }
    // Nor links: then only a look before the move keeps what stands there.
    return renameat(source.folder, source.name.c_str(), target.folder, target.name.c_str()) == 0;
}

std::optional<fs::path> SetAside(const fs::path& path) {
    for (int number = 1; number <= kMostSetAside; ++number) {
        // The first name has no number: for "a.ini" the tries run "a.ini.corrupt",
        // "a.ini.corrupt2" and on.
        fs::path aside = fs::path(path) += kSetAsideSuffix;
        if (number > 1) {
            aside += std::to_string(number);
        }
        if (RenameWithoutReplacing(path, aside)) {
            return aside;
        }
        if (errno != EEXIST) {
            return std::nullopt;
        }
    }
    return std::nullopt;
}

std::string DescribeReadError(int error, size_t maxBytes) {
    if (error == EFBIG) {
        return "is larger than " + std::to_string(maxBytes) + " bytes";
    }
    return "cannot be read: " + std::generic_category().message(error);
}

// The identity outlasts changes to the contents and a rename, but ReplaceFile puts a new file in
// place, so it must be taken again after that.
std::optional<FileIdentity> IdentifyFile(const fs::path& path) {
    const auto status = StatusAt(Locate(path), AT_SYMLINK_NOFOLLOW);
    if (!status || !S_ISREG(status->st_mode)) {
        return std::nullopt;
    }
    return FileIdentity{status->st_dev, status->st_ino};
}

bool IsDiskFull(int error) {
    // A quota used up or a file size limit reached counts as well. This suits the error of a
    // write; ReadFile sets EFBIG for a different reason.
    return error == ENOSPC || error == EFBIG || error == EDQUOT;
}

bool AppendToFile(const fs::path& path, const FileIdentity& identity, std::string_view bytes) {
    const auto file = OpenIdentified(path, identity);
    if (!file) {
        return false;
    }
    const int descriptor = file->descriptor.Get();
    // All or nothing: if the disk fills after 12 of 30 bytes, a file of 100 bytes is cut back from
    // 112 to 100.
    return (lseek(descriptor, 0, SEEK_END) >= 0 && WriteAll(descriptor, bytes)) || TruncateBack(descriptor, file->size);
}

bool OverwriteTail(const fs::path& path, const FileIdentity& identity, size_t tailSize, std::string_view bytes) {
    const auto file = OpenIdentified(path, identity);
    if (!file) {
        return false;
    }
    const int descriptor = file->descriptor.Get();
    // For a file of 100 bytes and a tail of 20 this is 80. A tail longer than the file makes it
    // negative, which is refused below.
    const off_t start = file->size - static_cast<off_t>(tailSize);
    std::string tail(tailSize, '\0');
    // The old tail is read before anything is written, as the copy to restore from.
    if (start < 0 || pread(descriptor, tail.data(), tail.size(), start) != static_cast<ssize_t>(tail.size())) {
        errno = EINVAL;
        return false;
    }
    // Success does not shorten the file: where the new bytes are fewer than the tail, the rest of
    // the old tail stays behind them.
    if (lseek(descriptor, start, SEEK_SET) >= 0 && WriteAll(descriptor, bytes)) {
        return true;
    }
    // The tail goes back in place, so that the file reads as it did.
    TruncateBack(descriptor, file->size);
    // Saved again because the pwrite that restores the tail may change it.
    const int error = errno;
    pwrite(descriptor, tail.data(), tail.size(), start);
    errno = error;
    return false;
}

// The lines are views into the text, which must outlive them. "a\r\n\nb\n" gives "a", an empty
// line and "b".
std::vector<std::string_view> SplitLines(std::string_view text) {
    std::vector<std::string_view> lines;
    while (!text.empty()) {
        std::string_view line = text.substr(0, text.find('\n'));
        // A last line without a line feed has nothing more to skip, so the step is held to what is
        // left.
        text.remove_prefix(std::min(line.size() + 1, text.size()));
        if (line.ends_with('\r')) {
            line.remove_suffix(1);
        }
        lines.push_back(line);
    }
    return lines;
}

}  // namespace Platform
