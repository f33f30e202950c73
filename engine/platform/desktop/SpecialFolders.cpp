/*
 * Works out where the user's data, state, settings and documents belong, from environment
 * variables first and from fixed names below HOME otherwise. An empty path stands for a folder
 * that cannot be named. The documents folder is looked up in a file inside the settings folder, so
 * that one case calls SpecialFolderPath again.
 */
#include "engine/platform/desktop/SpecialFolders.h"

#include <cstdlib>

#include "engine/platform/files/Files.h"

namespace fs = std::filesystem;

namespace Platform {
namespace {

/// Empty unless the variable holds an absolute path, as the XDG rules ask.
fs::path FolderFromVariable(const char* variable) {
    const char* value = std::getenv(variable);
    return value && value[0] == '/' ? value : "";
}

fs::path BelowHome(std::string_view name) {
    const fs::path home = FolderFromVariable("HOME");
    // Without a usable HOME the result stays empty, since joining would give a relative path that
    // starts at the working directory.
    return home.empty() ? home : home / name;
}

fs::path BaseFolder(const char* variable, std::string_view defaultBelowHome) {
    const fs::path folder = FolderFromVariable(variable);
    return folder.empty() ? BelowHome(defaultBelowHome) : folder;
}

fs::path DocumentsFolder() {
    constexpr std::string_view kEntry = "XDG_DOCUMENTS_DIR=\"";
    constexpr std::string_view kHome = "$HOME/";
    const std::string entries = ReadFile(SpecialFolderPath(SpecialFolder::Settings) / "user-dirs.dirs").value_or("");
    for (std::string_view line : SplitLines(entries)) {
        if (!line.starts_with(kEntry)) {
            continue;
        }
        line.remove_prefix(kEntry.size());
        // The row XDG_DOCUMENTS_DIR="$HOME/Texts" gives $HOME/Texts here, which becomes
        // /home/u/Texts when HOME is /home/u. A value of neither accepted form is passed over and
        // the search goes on.
        const std::string_view folder = line.substr(0, line.find('"'));
        if (folder.starts_with(kHome)) {
            return BelowHome(folder.substr(kHome.size()));
        }
        if (folder.starts_with('/')) {
            return folder;
        }
    }
    return BelowHome("Documents");
}

}  // namespace

fs::path SpecialFolderPath(SpecialFolder folder) {
    switch (folder) {
        case SpecialFolder::RoamingData:
            return BaseFolder("XDG_DATA_HOME", ".local/share");
        case SpecialFolder::CommonData:
            return "/var/lib";
        case SpecialFolder::LocalData:
            return BaseFolder("XDG_STATE_HOME", ".local/state");
        case SpecialFolder::Documents:
            return DocumentsFolder();
        case SpecialFolder::Settings:
            return BaseFolder("XDG_CONFIG_HOME", ".config");
    }
    return {};
}

}  // namespace Platform
