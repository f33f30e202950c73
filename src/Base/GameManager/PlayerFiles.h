#pragma once

#include <filesystem>
#include <optional>
#include <set>
#include <string>
#include <string_view>

#include "engine/platform/files/Files.h"
#include "src/Base/GameManager/GameState.h"
#include "src/Base/GameManager/Preferences.h"
#include "src/Base/GameManager/XMLDocument.h"

/// The rules of the players' files: which folder holds them for the run, what a look at one found, where a damaged
/// one goes, and which ones this run must leave as they are because it could not read them.
class CPlayerFiles {
public:
    /// What a look at one of the players' files found.
    enum class Reading {
        Intact,
        Missing,
        Damaged,
        Unreadable,  ///< For a reason other than its content, such as its permissions.
    };

    /// False for a name that is empty, cannot be part of a file name, or leaves no room for a file's suffixes.
    static bool FitsFileName(const std::string& name);
    /// The state file of the player of that name.
    static std::string StatePath(const std::string& name);

    /// Holds the folder of the list, whose path is relative to the per-user folder, through the engine's hold on that.
    /// False, once a message box has said why, when the folder cannot be opened, or is held by another copy of the
    /// game.
    bool Hold(const std::string& listPath);
    const std::string& GetListPath() const { return m_listPath; }
    /// True when the folder was looked for and could not be held: a path could then lead through whatever stands in
    /// its place now.
    bool IsUnheld() const { return m_folder && !m_folder->IsOpen(); }

    /// Loads the file, whose element of the name `guarded` the checksum must match. An unreadable file is logged,
    /// and left alone for the run.
    Reading Read(XMLDocument& file, const std::string& path, std::string_view guarded);
    /// Moves a damaged file out of the way, keeping any that an earlier run set aside. A file that cannot be moved is
    /// left alone, so that nothing writes over it.
    void SetAside(const std::string& path);
    bool IsLeftAlone(const std::string& path) const { return m_leftAlone.contains(path); }

    bool Exists(const std::string& path) const;
    /// Unless the file is left alone.
    void Remove(const std::string& path) const;
    /// A player's state, with the preferences and a checksum.
    bool SaveState(const CGameState& state, const std::string& path, const SPreferences& preferences) const;
    bool SaveList(const XMLDocument& file) const;

private:
    /// The folder that a path of the players' files is reached through, and its name there.
    struct Place {
        Platform::Folder folder;
        std::string name;
    };

    Place Locate(const std::string& path) const;
    bool LockFolder(const std::filesystem::path& players);

    std::string m_listPath;
    /// Files that could not be read in this run; what they hold is not known to it.
    std::set<std::string> m_leftAlone;
    std::optional<Platform::HeldFolder> m_folder;
};
