/*
 * Replaces a file by writing the new bytes to a draft in the same folder and renaming that over
 * the target. ReplaceAt takes a FreshFile through permissions, writing and moving in that order,
 * then removes old drafts if asked and flushes the folder. An open FreshFile owes the removal of
 * its name, so an early return leaves no draft to the destructor's knowledge; MoveTo closes the
 * file and takes that duty over.
 */
#include "engine/platform/files/Replacing.h"

#include <dirent.h>

#include <algorithm>
#include <cerrno>
#include <random>
#include <utility>

#include "engine/platform/files/Place.h"

namespace fs = std::filesystem;

namespace Platform {
namespace Files {
namespace {

constexpr std::string_view kSuffixLetters = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
/// A fresh name is the given one, this mark and random letters: eight more bytes, which the longest player's name
/// leaves room for.
constexpr std::string_view kFreshMark = ".~";
constexpr size_t kSuffixLength = 6;
/// Names are only taken by chance or by someone who guesses them; either way a few tries get past.
constexpr int kFreshNameTries = 100;
/// The one draft name of earlier versions, which a cut-short write may have left.
constexpr std::string_view kOldDraftMark = ".new";
constexpr mode_t kPermissionBits = 07777;

std::string RandomSuffix() {
    static std::mt19937 generator{std::random_device{}()};
    std::uniform_int_distribution<size_t> letter(0, kSuffixLetters.size() - 1);
    std::string suffix(kFreshMark);
    for (size_t count = 0; count < kSuffixLength; ++count) {
        suffix += kSuffixLetters[letter(generator)];
    }
    return suffix;
}

// For the target "a.dat" both "a.dat.new" and "a.dat.~Ab3xY9" are drafts. "a.dat" itself,
// "a.dat.~Ab3" and "a.dat.~Ab3-Y9" are not, since exactly six of the suffix letters must follow
// the mark.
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
        fsync(folder.Get());
    }
}

}  // namespace

bool ReplaceAt(const Place& place, std::string_view bytes, bool removeDrafts) {
    const Folder folder = Folder::Through(place.folder);
    FreshFile draft(folder, place.name);
    // Done before the rename, so the new file already has the old one's mode when it appears under
    // the target's name.
    draft.KeepPermissionsOf(place.name);
    if (!draft.Write(bytes) || !draft.MoveTo(place.name)) {
        return false;
    }
    if (removeDrafts) {
        RemoveDraftsAt(place);
    }
    // Comes after the removal of drafts, so one flush covers both changes to the folder. Its
    // failure does not undo the replacement and is not reported.
    SyncFolderOf(place);
    return true;
}

void RemoveDraftsAt(const Place& place) {
    const std::string name = place.Entry();
    const int descriptor = OpenAt(place.Parent(), O_RDONLY | O_DIRECTORY);
    // On success the stream owns the descriptor and closedir closes it; only after a failure must
    // it be closed here.
    DIR* folder = descriptor >= 0 ? fdopendir(descriptor) : nullptr;
    if (!folder) {
        if (descriptor >= 0) {
            close(descriptor);
        }
        return;
    }
    while (const dirent* entry = readdir(folder)) {
        if (IsDraftName(entry->d_name, name)) {
            unlinkat(dirfd(folder), entry->d_name, 0);
        }
    }
    closedir(folder);
}

}  // namespace Files

// The folder's descriptor is borrowed and never closed here, so it must stay valid until this
// object is gone. ReplaceAt sees to that by declaring its folder before the draft.
FreshFile::FreshFile(const Folder& folder, const fs::path& stem) : m_folder(folder.GetDescriptor()) {
    for (int attempt = 0; attempt < Files::kFreshNameTries && !IsOpen(); ++attempt) {
        m_name = stem.string() + Files::RandomSuffix();
        // O_EXCL also refuses a link, even one that leads nowhere.
        m_descriptor = Files::OpenAt(folder.PlaceOf(m_name), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW);
        // Only a taken name is worth another try; a missing folder or a lack of rights would fail
        // the same way each time.
        if (!IsOpen() && errno != EEXIST) {
            break;
        }
    }
}

FreshFile::~FreshFile() {
    if (IsOpen()) {
        Close();
        unlinkat(m_folder, m_name.c_str(), 0);
    }
}

bool FreshFile::Write(std::string_view bytes) {
    return IsOpen() && Files::WriteAll(m_descriptor, bytes);
}

void FreshFile::KeepPermissionsOf(const fs::path& name) {
    // A link at the name is looked at itself rather than followed. It is no regular file, so the
    // permissions of what it leads to are not taken over.
    const auto status = Files::StatusAt(Folder::Through(m_folder).PlaceOf(name), AT_SYMLINK_NOFOLLOW);
    if (IsOpen() && status && S_ISREG(status->st_mode)) {
        fchmod(m_descriptor, status->st_mode & Files::kPermissionBits);
    }
}

bool FreshFile::MoveTo(const fs::path& target) {
    // The bytes must be on the disk before the name changes, or a power cut could leave the
    // target's name on an incomplete file. After a failure here the file is still open, so the
    // destructor removes it.
    if (!IsOpen() || fsync(m_descriptor) != 0) {
        return false;
    }
    Close();
    const Folder folder = Folder::Through(m_folder);
    const Files::Place from = folder.PlaceOf(m_name);
    const Files::Place to = folder.PlaceOf(target);
    if (renameat(from.folder, from.name.c_str(), to.folder, to.name.c_str()) != 0) {
        // The file is closed by now, so the destructor will not remove it. The unlink may
        // overwrite errno, and the caller should see why the rename failed.
        const int error = errno;
        unlinkat(from.folder, from.name.c_str(), 0);
        errno = error;
        return false;
    }
    return true;
}

void FreshFile::Close() {
    // The -1 makes IsOpen false, which keeps the destructor from closing the descriptor again or
    // unlinking the name.
    close(std::exchange(m_descriptor, -1));
}

bool ReplaceFile(const fs::path& path, std::string_view bytes) {
    return Files::ReplaceAt(Files::Locate(path), bytes, false);
}

void RemoveDrafts(const fs::path& path) {
    Files::RemoveDraftsAt(Files::Locate(path));
}

}  // namespace Platform
