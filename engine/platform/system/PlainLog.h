#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace Platform {

/// The 2D engine's text log. The file is closed after every line, so a crash loses nothing. A link put in the file's
/// place gets no lines, and one line on standard error.
class PlainLog {
public:
    /// Empties the file, replacing a link in its place. An empty name turns the log off.
    void SetFile(const std::string& name);
    const std::filesystem::path& File() const { return m_file; }

    void Write(std::string_view line) const;
    /// The engine's version, the date, the application and the machine.
    void WriteHeader(const std::string& title) const;

private:
    std::filesystem::path m_file;
    mutable bool m_linkReported = false;
};

}  // namespace Platform
