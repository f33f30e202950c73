#include "engine/platform/desktop/Registry.h"

#define SI_NO_CONVERSION
#include <SimpleIni.h>

#include "engine/platform/desktop/SpecialFolders.h"
#include "engine/platform/files/Files.h"

namespace Platform {
namespace {

constexpr const char* kFileName = "lanternfold-registry.ini";

class RegistryFile : public CSimpleIniA {
public:
    RegistryFile() {
        if (!m_folder.empty()) {
            LoadData(ReadFile(m_folder / kFileName).value_or(""));
        }
    }

    bool Store() const {
        std::error_code error;
        std::filesystem::create_directories(m_folder, error);
        std::string text;
        return !error && Save(text) == SI_OK && ReplaceFile(m_folder / kFileName, text);
    }

private:
    std::filesystem::path m_folder = SpecialFolderPath(SpecialFolder::Settings);
};

bool IsOneLine(const std::string& text) {
    return text.find_first_of("\r\n") == std::string::npos;
}

bool IsName(const std::string& text) {
    return !text.empty() && IsOneLine(text) && text.find_first_of("[]=;#") == std::string::npos;
}

}  // namespace

bool HasRegistryKey(const std::string& key) {
    return RegistryFile().GetSection(key.c_str()) != nullptr;
}

bool CreateRegistryKey(const std::string& key) {
    RegistryFile file;
    return IsName(key) && file.SetValue(key.c_str(), nullptr, nullptr) >= SI_OK && file.Store();
}

std::string ReadRegistryValue(const std::string& key, const std::string& name) {
    return RegistryFile().GetValue(key.c_str(), name.c_str(), "");
}

bool WriteRegistryValue(const std::string& key, const std::string& name, const std::string& value) {
    RegistryFile file;
    return IsName(key) && IsName(name) && IsOneLine(value) &&
           file.SetValue(key.c_str(), name.c_str(), value.c_str()) >= SI_OK && file.Store();
}

}  // namespace Platform
