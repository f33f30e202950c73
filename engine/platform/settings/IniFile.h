#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/platform/files/HeldFolder.h"

namespace Platform {

/// Settings by section and key, both without regard to case. Changes that others make to the file are seen. A file
/// that cannot be read (larger than kMaxBytes, not a regular file, not readable) is never written over: it is set
/// aside and a fresh one written, or, where it cannot be moved, left as it is for the rest of the object's life. The
/// complaint names it either way.
class IniFile {
public:
    /// Settings take a few lines; a file a thousand times longer is no settings file.
    static constexpr size_t kMaxBytes = 64 << 10;

    explicit IniFile(std::function<void(std::string_view)> complain = {});
    ~IniFile();

    /// With an empty name nothing is found and nothing can be set. The name is matched as content.
    void SetFile(const std::string& name) { SetFile(Folder::Plain(), name); }
    /// A name inside the folder, which must outlive the object; a plain folder's is matched as content.
    void SetFile(const Folder& folder, const std::string& name);
    /// Empty without a file.
    std::filesystem::path File() const { return m_file.empty() ? m_file : m_folder.PathOf(m_file); }

    bool HasSection(const char* section);
    std::optional<std::string> GetString(const char* section, const char* key);
    /// The number that the value begins with, which is 0 when it begins with none.
    std::optional<double> GetNumber(const char* section, const char* key);
    /// False for a text that the format cannot hold, and when the file cannot be written or is left alone. In those
    /// cases the value still holds for this run.
    bool SetString(const char* section, const char* key, const std::string& value);

private:
    struct Contents;

    void Refresh();
    /// Moves the file that could not be read out of the way, and writes what was last read in its place.
    void SetAsideUnreadable(int error);

    std::function<void(std::string_view)> m_complain;
    Folder m_folder = Folder::Plain();
    std::filesystem::path m_file;  ///< Inside the folder.
    std::unique_ptr<Contents> m_contents;
    bool m_leftAlone = false;
};

}  // namespace Platform
