/*
 * Reads and writes the keys of an INI file that may change on disk while it is in use. Lookups and
 * writes first call Refresh, which reads the file again, and a write then saves the whole file.
 * The parsed values are kept with the bytes they came from, so that a file that turns unreadable
 * can be set aside and replaced from those bytes.
 */
#include "engine/platform/settings/IniFile.h"

#define SI_NO_CONVERSION
#include <SimpleIni.h>

#include <cerrno>
#include <charconv>
#include <cstring>
#include <utility>

#include "engine/platform/files/Files.h"

namespace Platform {

struct IniFile::Contents {
    std::string bytes;
    CSimpleIniA values;
};

IniFile::IniFile(std::function<void(std::string_view)> complain) : m_complain(std::move(complain)) {}
// Stands here because the owning pointer needs Contents to be complete.
IniFile::~IniFile() = default;

void IniFile::SetFile(const Folder& folder, const std::string& name) {
    m_folder = folder;
    m_file = name.empty() || folder.IsHeld() ? std::filesystem::path(name) : ContentPath(name);
    m_contents.reset();
    m_leftAlone = false;
}

bool IniFile::HasSection(const char* section) {
    Refresh();
    return m_contents->values.GetSection(section) != nullptr;
}

std::optional<std::string> IniFile::GetString(const char* section, const char* key) {
    Refresh();
    const char* value = m_contents->values.GetValue(section, key);
    return value ? std::optional<std::string>(value) : std::nullopt;
}

std::optional<double> IniFile::GetNumber(const char* section, const char* key) {
    const std::string text = GetString(section, key).value_or("");
    if (text.empty()) {
        return std::nullopt;
    }
    double number = 0;
    // from_chars takes no leading plus sign. "12px" gives 12, and a text that does not begin with
    // a number gives 0.
    std::from_chars(text.data() + (text.starts_with('+') ? 1 : 0), text.data() + text.size(), number);
    return number;
}

bool IniFile::SetString(const char* section, const char* key, const std::string& value) {
    if (m_file.empty() || std::strpbrk(section, "]\r\n") || std::strpbrk(key, "[=\r\n") ||
        std::strpbrk(value.c_str(), "\r\n")) {
        return false;
    }
    Refresh();
    // The value is set in memory first and stays there when saving fails. After a save the bytes
    // on disk differ from the kept ones, so the next Refresh parses them anew.
    m_contents->values.SetValue(section, key, value.c_str());
    std::string bytes;
    return !m_leftAlone && m_contents->values.Save(bytes) == SI_OK && m_folder.ReplaceFile(m_file, bytes);
}

/// Parses only when the bytes have changed.
void IniFile::Refresh() {
    if (m_leftAlone) {
        return;
    }
    const auto read = m_folder.ReadFile(m_file, kMaxBytes);
    // A file that does not exist is no error and counts as empty.
    if (!read && !m_file.empty() && errno != ENOENT && errno != ENOTDIR) {
        return SetAsideUnreadable(errno);
    }
    std::string bytes = read.value_or("");
    if (m_contents && m_contents->bytes == bytes) {
        return;
    }
    m_contents = std::make_unique<Contents>();
    m_contents->values.SetSpaces(false);
    m_contents->values.LoadData(bytes);
    m_contents->bytes = std::move(bytes);
}

void IniFile::SetAsideUnreadable(int error) {
    if (!m_contents) {
        m_contents = std::make_unique<Contents>();
        m_contents->values.SetSpaces(false);
    }
    const std::string problem = File().string() + ' ' + DescribeReadError(error, kMaxBytes);
    const auto aside = m_folder.SetAside(m_file);
    // If the file cannot be moved away, Refresh and SetString no longer touch it, so its content
    // is not overwritten.
    m_leftAlone = !aside;
    if (aside) {
        // Writes the last bytes that could be read, or an empty file if there were none.
        m_folder.ReplaceFile(m_file, m_contents->bytes);
    }
    if (m_complain) {
        m_complain(aside ? problem + ", and is set aside as " + m_folder.PathOf(*aside).string() +
                               "; a fresh one is written."
                         : problem + ", and cannot be set aside: it is left as it is for this run.");
    }
}

}  // namespace Platform
