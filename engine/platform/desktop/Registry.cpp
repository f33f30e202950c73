#include "engine/platform/desktop/Registry.h"

#include <filesystem>
#include <utility>

#include "engine/platform/desktop/SpecialFolders.h"
#include "engine/platform/settings/IniFile.h"

namespace Platform {
namespace {

constexpr const char* kFileName = "lanternfold-registry.ini";
/// The empty value that a new key starts with.
constexpr const char* kDefaultValue = "@";

std::function<void(std::string_view)>& Complaint() {
    static std::function<void(std::string_view)> complain;
    return complain;
}

/// One file for the whole run, so that one left alone stays so; it follows the settings folder should that move.
IniFile& RegistryFile() {
    static IniFile file([](std::string_view line) {
        if (Complaint()) {
            Complaint()(line);
        }
    });
    static std::filesystem::path folder;
    if (std::filesystem::path current = SpecialFolderPath(SpecialFolder::Settings); current != folder) {
        folder = std::move(current);
        file.SetFile(folder.empty() ? "" : (folder / kFileName).string());
    }
    if (!folder.empty()) {
        std::error_code ignored;
        create_directories(folder, ignored);
    }
    return file;
}

}  // namespace

void ReportRegistryTo(std::function<void(std::string_view)> complain) {
    Complaint() = std::move(complain);
}

bool HasRegistryKey(const std::string& key) {
    return RegistryFile().HasSection(key.c_str());
}

bool CreateRegistryKey(const std::string& key) {
    return WriteRegistryValue(key, kDefaultValue, "");
}

std::string ReadRegistryValue(const std::string& key, const std::string& name) {
    return RegistryFile().GetString(key.c_str(), name.c_str()).value_or("");
}

bool WriteRegistryValue(const std::string& key, const std::string& name, const std::string& value) {
    return RegistryFile().SetString(key.c_str(), name.c_str(), value);
}

}  // namespace Platform
