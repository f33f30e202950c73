#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "engine/platform/files/Files.h"

namespace Platform {

/// The 2D engine's text log. The file is closed after every line, so a crash loses nothing, and a line that cannot be
/// written whole is dropped. Lines go only to the file that SetFile made; whatever is put in its place later gets none,
/// and one line on standard error says so. A line that repeats the one before it is counted rather than written again;
/// the count follows as a line of its own when another line comes, or when the log ends.
class PlainLog {
public:
    PlainLog() = default;
    PlainLog(const PlainLog&) = delete;
    PlainLog& operator=(const PlainLog&) = delete;
    ~PlainLog() { WriteRepeats(); }

    /// Empties the file, replacing a link in its place. An empty name turns the log off.
    void SetFile(const std::string& name) { SetFile(Folder::Plain(), name); }
    /// A name inside the folder, which must outlive the log.
    void SetFile(const Folder& folder, const std::string& name);
    /// Empty while the log is off.
    std::filesystem::path File() const { return m_file.empty() ? m_file : m_folder.PathOf(m_file); }

    void Write(std::string_view line) const;
    /// The engine's version, the date, the application and the machine.
    void WriteHeader(const std::string& title) const;

private:
    void WriteRepeats() const;
    void WriteLine(const std::string& line) const;

    Folder m_folder = Folder::Plain();
    std::filesystem::path m_file;  ///< Inside the folder.
    std::optional<FileIdentity> m_identity;
    mutable bool m_lossReported = false;
    mutable std::string m_lastLine;
    mutable int m_repeats = 0;
};

}  // namespace Platform
