#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace Platform {

// The user's registry is one ini file with a section for each key. Keys and value names ignore case. A file that
// cannot be read is set aside, or left alone for the run, as an IniFile does.

/// Where the registry says that it set its file aside. Until this is called, nothing is said.
void ReportRegistryTo(std::function<void(std::string_view)> complain);

bool HasRegistryKey(const std::string& key);
bool CreateRegistryKey(const std::string& key);

/// Empty for a missing value.
std::string ReadRegistryValue(const std::string& key, const std::string& name);
/// False when the file cannot be written, or cannot hold one of the texts, as with a line break.
bool WriteRegistryValue(const std::string& key, const std::string& name, const std::string& value);

}  // namespace Platform
