#include "engine/platform/files/Files.h"

#include <fcntl.h>
#include <strings.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>

namespace fs = std::filesystem;

namespace Platform {
namespace {

constexpr off_t kMaxFileBytes = off_t{512} << 20;

class Descriptor {
public:
    Descriptor(const fs::path& path, int flags) : m_number(open(path.c_str(), flags | O_CLOEXEC, 0666)) {}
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

fs::path& StoredProgramFolder() {
    static fs::path folder = [] {
        std::error_code ignored;
        return fs::read_symlink("/proc/self/exe", ignored).parent_path();
    }();
    return folder;
}

bool Exists(const fs::path& path) {
    return access(path.c_str(), F_OK) == 0;
}

/// Of several matches the first in byte order wins, so that the choice does not depend on the file system.
fs::path MatchIgnoringCase(const fs::path& folder, const fs::path& name) {
    if (Exists(folder / name)) {
        return name;
    }
    fs::path match;
    std::error_code error;
    for (fs::directory_iterator entry(folder, error), end; !error && entry != end; entry.increment(error)) {
        const fs::path candidate = entry->path().filename();
        if (strcasecmp(candidate.c_str(), name.c_str()) == 0 && (match.empty() || candidate < match)) {
            match = candidate;
        }
    }
    return match.empty() ? name : match;
}

bool WriteAndFlush(const fs::path& path, std::string_view bytes) {
    const Descriptor file(path, O_WRONLY | O_CREAT | O_TRUNC);
    while (file.IsOpen() && !bytes.empty()) {
        const ssize_t written = write(file.Get(), bytes.data(), bytes.size());
        if (written < 0 && errno != EINTR) {
            return false;
        }
        bytes.remove_prefix(std::max<ssize_t>(written, 0));
    }
    return file.IsOpen() && fsync(file.Get()) == 0;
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
    return hasDriveLetter ? fs::path(path) : ProgramFolder() / path;
}

fs::path ContentPath(std::string_view name) {
    fs::path exact = ExactPath(name);
    if (Exists(exact)) {
        return exact;
    }
    fs::path matched;
    for (const fs::path& element : exact) {
        matched /= MatchIgnoringCase(matched, element);
    }
    return matched;
}

std::optional<std::string> ReadFile(const fs::path& path) {
    // Without O_NONBLOCK, opening a pipe would wait for a writer.
    const Descriptor file(path, O_RDONLY | O_NONBLOCK);
    struct stat status {};
    if (!file.IsOpen() || fstat(file.Get(), &status) != 0) {
        return std::nullopt;
    }
    if (!S_ISREG(status.st_mode) || status.st_size > kMaxFileBytes) {
        errno = S_ISDIR(status.st_mode) ? EISDIR : EINVAL;
        return std::nullopt;
    }
    std::string bytes(status.st_size, '\0');
    for (size_t filled = 0; filled < bytes.size();) {
        const ssize_t count = read(file.Get(), bytes.data() + filled, bytes.size() - filled);
        if (count < 0 && errno != EINTR) {
            return std::nullopt;
        }
        if (count == 0) {
            bytes.resize(filled);
        }
        filled += std::max<ssize_t>(count, 0);
    }
    return bytes;
}

bool ReplaceFile(const fs::path& path, std::string_view bytes) {
    const fs::path draft = fs::path(path) += ".new";
    if (!WriteAndFlush(draft, bytes) || rename(draft.c_str(), path.c_str()) != 0) {
        unlink(draft.c_str());
        return false;
    }
    // The rename itself survives a power cut only once the folder is flushed.
    if (const Descriptor folder(path.parent_path(), O_RDONLY | O_DIRECTORY); folder.IsOpen()) {
        fsync(folder.Get());
    }
    return true;
}

std::vector<std::string_view> SplitLines(std::string_view text) {
    std::vector<std::string_view> lines;
    while (!text.empty()) {
        std::string_view line = text.substr(0, text.find('\n'));
        text.remove_prefix(std::min(line.size() + 1, text.size()));
        if (line.ends_with('\r')) {
            line.remove_suffix(1);
        }
        lines.push_back(line);
    }
    return lines;
}

}  // namespace Platform
