#pragma once

#include <string>

namespace Orvane {

/// One key of the user's registry, created when it is missing.
class RegistryKey {
public:
    explicit RegistryKey(std::string path);
    RegistryKey(const RegistryKey&) = delete;
    RegistryKey& operator=(const RegistryKey&) = delete;

    bool IsOpen() const { return m_open; }
    /// Always true for a key from OpenSubKey.
    bool WasCreated() const { return m_created; }

    /// At most 255 bytes; empty for a missing value.
    std::string GetString(const std::string& name) const;
    bool SetString(const std::string& name, const std::string& text);

    RegistryKey OpenSubKey(const std::string& name) const { return {*this, name}; }

private:
    RegistryKey(const RegistryKey& parent, const std::string& name);

    void Open();

    std::string m_path;
    bool m_open = false;
    bool m_created = false;
};

}  // namespace Orvane
