#include "engine/platform/desktop/Registry.h"

#include "engine/platform/desktop/SpecialFolders.h"
#include "engine/platform/system/IniFile.h"

namespace Platform {
namespace {

constexpr const char* kFileName = "lanternfold-registry.ini";
/// The empty value that a new key starts with.
constexpr const char* kDefaultValue = "@";

class RegistryFile : public IniFile {
public:
    RegistryFile() {
        if (const std::filesystem::path folder = SpecialFolderPath(SpecialFolder::Settings); !folder.empty()) {
            std::error_code ignored;
            create_directories(folder, ignored);
            SetFile(folder / kFileName);
        }
    }
};

}  // namespace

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
