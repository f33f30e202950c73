/*
 * Reads a whole regular file into memory and puts the reason for a failure into words. ReadFile
 * locates the path and leaves the work to ReadAt, which returns nothing on failure.
 * DescribeReadError takes an errno value, and SplitLines returns views that are valid only while
 * the text they point into lives.
 */
#include <algorithm>
#include <cerrno>
#include <system_error>

#include "engine/platform/files/FileReading.h"
#include "engine/platform/files/Place.h"

namespace Platform {
namespace Files {

std::optional<std::string> ReadAt(const Place& place, size_t maxBytes) {
    // Without O_NONBLOCK, opening a pipe would wait for a writer.
    const Descriptor file(OpenAt(place, O_RDONLY | O_NONBLOCK));
    struct stat status {};
    if (!file.IsOpen() || fstat(file.Get(), &status) != 0) {
        return std::nullopt;
    }
    if (!S_ISREG(status.st_mode) || static_cast<size_t>(status.st_size) > maxBytes) {
        errno = S_ISDIR(status.st_mode) ? EISDIR : S_ISREG(status.st_mode) ? EFBIG : EINVAL;
        return std::nullopt;
    }
    std::string bytes(status.st_size, '\0');
    for (size_t filled = 0; filled < bytes.size();) {
        const ssize_t count = read(file.Get(), bytes.data() + filled, bytes.size() - filled);
        if (count < 0 && errno != EINTR) {
            return std::nullopt;
        }
        // The file may have shrunk since fstat: its end cuts the string to what has arrived, which
        // also ends the loop. An interrupted read gives -1, adds nothing below and is tried again.
        if (count == 0) {
            bytes.resize(filled);
        }
        filled += std::max<ssize_t>(count, 0);
    }
    return bytes;
}

}  // namespace Files

std::optional<std::string> ReadFile(const std::filesystem::path& path, size_t maxBytes) {
    return Files::ReadAt(Files::Locate(path), maxBytes);
}

std::string DescribeReadError(int error, size_t maxBytes) {
    if (error == EFBIG) {
        return "is larger than " + std::to_string(maxBytes) + " bytes";
    }
    return "cannot be read: " + std::generic_category().message(error);
}

std::vector<std::string_view> SplitLines(std::string_view text) {
    std::vector<std::string_view> lines;
    while (!text.empty()) {
        std::string_view line = text.substr(0, text.find('\n'));
        // Drops the line break too; the last line may lack one, hence the cap. "a\r\n\nb" gives
        // "a", "" and "b", and a break at the very end adds no empty line.
        text.remove_prefix(std::min(line.size() + 1, text.size()));
        if (line.ends_with('\r')) {
            line.remove_suffix(1);
        }
        lines.push_back(line);
    }
    return lines;
}

}  // namespace Platform
