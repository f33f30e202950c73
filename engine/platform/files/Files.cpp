#include "engine/platform/files/Files.h"

#include <fcntl.h>
#include <strings.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <random>
#include <utility>

namespace fs = std::filesystem;

namespace Platform {
namespace {

constexpr off_t kMaxFileBytes = off_t{512} << 20;
constexpr std::string_view kSuffixLetters = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
/// A fresh name is the given one, this mark and random letters: eight more bytes, which the longest player's name
/// leaves room for.
constexpr std::string_view kFreshMark = ".~";
constexpr size_t kSuffixLength = 6;
/// Names are only taken by chance or by someone who guesses them; either way a few tries get past.
constexpr int kFreshNameTries = 100;
/// The one draft name of earlier versions, which a cut-short write may have left.
constexpr std::string_view kOldDraftMark = ".new";
constexpr mode_t kFileMode = 0666;

class Descriptor {
public:
    Descriptor(const fs::path& path, int flags) : m_number(open(path.c_str(), flags | O_CLOEXEC, kFileMode)) {}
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

bool WriteAll(int descriptor, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t written = write(descriptor, bytes.data(), bytes.size());
        if (written < 0 && errno != EINTR) {
            return false;
        }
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

void RemoveDrafts(const fs::path& target) {
    const std::string name = target.filename();
    std::error_code error;
    for (fs::directory_iterator entry(target.parent_path(), error), end; !error && entry != end;
         entry.increment(error)) {
        if (IsDraftName(entry->path().filename().native(), name)) {
            unlink(entry->path().c_str());
        }
    }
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

FreshFile::FreshFile(const fs::path& stem) {
    for (int attempt = 0; attempt < kFreshNameTries && !IsOpen(); ++attempt) {
        m_path = fs::path(stem) += RandomSuffix();
        // O_EXCL also refuses a link, even one that leads nowhere.
        m_descriptor = open(m_path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, kFileMode);
        if (!IsOpen() && errno != EEXIST) {
            break;
        }
    }
}

FreshFile::~FreshFile() {
    if (IsOpen()) {
        Close();
        unlink(m_path.c_str());
    }
}

bool FreshFile::Write(std::string_view bytes) {
    return IsOpen() && WriteAll(m_descriptor, bytes);
}

bool FreshFile::MoveTo(const fs::path& target) {
    if (!IsOpen() || fsync(m_descriptor) != 0) {
        return false;
    }
    Close();
    if (rename(m_path.c_str(), target.c_str()) != 0) {
        unlink(m_path.c_str());
        return false;
    }
    return true;
}

void FreshFile::Close() {
    close(std::exchange(m_descriptor, -1));
}

bool ReplaceFile(const fs::path& path, std::string_view bytes) {
    FreshFile draft(path);
    if (!draft.Write(bytes) || !draft.MoveTo(path)) {
        return false;
    }
    RemoveDrafts(path);
    // The rename itself survives a power cut only once the folder is flushed.
    if (const Descriptor folder(path.parent_path(), O_RDONLY | O_DIRECTORY); folder.IsOpen()) {
        fsync(folder.Get());
    }
    return true;
}

bool ReplaceLinkByFolder(const fs::path& path) {
    std::error_code error;
    if (!fs::is_symlink(fs::symlink_status(path, error)) || unlink(path.c_str()) != 0) {
        return false;
    }
    return fs::create_directory(path, error);
}

bool AppendToFile(const fs::path& path, std::string_view bytes) {
    const Descriptor file(path, O_WRONLY | O_APPEND | O_CREAT | O_NOFOLLOW);
    return file.IsOpen() && WriteAll(file.Get(), bytes);
}

bool OverwriteTail(const fs::path& path, size_t tailSize, std::string_view bytes) {
    const Descriptor file(path, O_WRONLY | O_NOFOLLOW);
    return file.IsOpen() && lseek(file.Get(), -static_cast<off_t>(tailSize), SEEK_END) >= 0 &&
           WriteAll(file.Get(), bytes);
}

FileLock::FileLock(const fs::path& path) {
    // Reading is enough for a lock. Without O_NONBLOCK, a pipe in the file's place would wait for a writer.
    constexpr int kFlags = O_RDONLY | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC;
    m_descriptor = open(path.c_str(), kFlags, kFileMode);
    if (m_descriptor < 0 && errno == ELOOP) {
        // A link is no lock file of ours: it is replaced, as the other files' links are.
        unlink(path.c_str());
        m_descriptor = open(path.c_str(), kFlags, kFileMode);
    }
    if (m_descriptor >= 0 && flock(m_descriptor, LOCK_EX | LOCK_NB) == 0) {
        m_state = State::Held;
        return;
    }
    m_error = errno;
    m_state = m_error == EWOULDBLOCK ? State::HeldElsewhere : State::Unavailable;
}

FileLock::~FileLock() {
    if (m_descriptor >= 0) {
        close(m_descriptor);
    }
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
