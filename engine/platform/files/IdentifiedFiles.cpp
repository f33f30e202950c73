/*
 * Writes to a file only after checking, on the opened descriptor, that it is the one identified
 * earlier. IdentifyAt gives the device and inode, which a caller keeps and passes back to AppendAt
 * or OverwriteTailAt. Both open through OpenIdentified, which also records the size, and use that
 * size to undo a write that fails partway. The functions on plain paths locate the path and call
 * these.
 */
#include "engine/platform/files/IdentifiedFiles.h"

#include <algorithm>
#include <cerrno>
#include <string>

#include "engine/platform/files/Place.h"

namespace fs = std::filesystem;

namespace Platform {
namespace Files {
namespace {

/// A regular file that the path still names as the identity has it; else nothing, with errno set.
struct IdentifiedFile {
    Descriptor descriptor;
    off_t size = 0;
};

std::optional<IdentifiedFile> OpenIdentified(const Place& place, const FileIdentity& identity) {
    // Without O_NONBLOCK, opening a pipe would wait for a reader.
    IdentifiedFile file{Descriptor(OpenAt(place, O_RDWR | O_NOFOLLOW | O_NONBLOCK)), 0};
    struct stat status {};
    if (!file.descriptor.IsOpen() || fstat(file.descriptor.Get(), &status) != 0) {
        return std::nullopt;
    }
    // The check is made on the open descriptor, so the file compared is the file written, even if
    // the path is given to another one afterwards.
    if (!S_ISREG(status.st_mode) || FileIdentity{status.st_dev, status.st_ino} != identity) {
        errno = ESTALE;
        return std::nullopt;
    }
    file.size = status.st_size;
    return file;
}

/// Cuts off what a failed write added, keeping its errno.
bool TruncateBack(int descriptor, off_t size) {
    const int error = errno;
    ftruncate(descriptor, size);
    errno = error;
    return false;
}

}  // namespace

std::optional<FileIdentity> IdentifyAt(const Place& place) {
    const auto status = StatusAt(place, AT_SYMLINK_NOFOLLOW);
    if (!status || !S_ISREG(status->st_mode)) {
        return std::nullopt;
    }
    return FileIdentity{status->st_dev, status->st_ino};
}

bool AppendAt(const Place& place, const FileIdentity& identity, std::string_view bytes) {
    const auto file = OpenIdentified(place, identity);
    if (!file) {
        return false;
    }
    const int descriptor = file->descriptor.Get();
    return (lseek(descriptor, 0, SEEK_END) >= 0 && WriteAll(descriptor, bytes)) || TruncateBack(descriptor, file->size);
}

bool OverwriteTailAt(const Place& place, const FileIdentity& identity, size_t tailSize, std::string_view bytes) {
    const auto file = OpenIdentified(place, identity);
    if (!file) {
        return false;
    }
    const int descriptor = file->descriptor.Get();
    // With a size of 100 and a tailSize of 10, writing starts at 90, and 25 bytes make the file
    // 115 long. A tailSize above the size gives a negative start and is refused below.
    const off_t start = file->size - static_cast<off_t>(tailSize);
    // The old tail is read before anything is written, as the write destroys the only other copy.
    std::string tail(tailSize, '\0');
    if (start < 0 || pread(descriptor, tail.data(), tail.size(), start) != static_cast<ssize_t>(tail.size())) {
        errno = EINVAL;
        return false;
    }
    if (lseek(descriptor, start, SEEK_SET) >= 0 && WriteAll(descriptor, bytes)) {
        return true;
    }
    // The tail goes back in place, so that the file reads as it did.
    TruncateBack(descriptor, file->size);
    const int error = errno;
    pwrite(descriptor, tail.data(), tail.size(), start);
    errno = error;
    return false;
}

}  // namespace Files

std::optional<FileIdentity> IdentifyFile(const fs::path& path) {
    return Files::IdentifyAt(Files::Locate(path));
}

bool IsDiskFull(int error) {
    // EFBIG is a file grown past its size limit and EDQUOT a used-up quota; both can occur with
    // space left on the disk.
    return error == ENOSPC || error == EFBIG || error == EDQUOT;
}

bool AppendToFile(const fs::path& path, const FileIdentity& identity, std::string_view bytes) {
    return Files::AppendAt(Files::Locate(path), identity, bytes);
}

bool OverwriteTail(const fs::path& path, const FileIdentity& identity, size_t tailSize, std::string_view bytes) {
    return Files::OverwriteTailAt(Files::Locate(path), identity, tailSize, bytes);
}

}  // namespace Platform
