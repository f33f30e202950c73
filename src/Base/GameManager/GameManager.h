#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/base/Handle.h"
#include "src/Base/BuildSwitches.h"
#include "src/Base/GameManager/Player.h"
#include "src/Base/GameManager/PlayerFiles.h"
#include "src/Base/Screen/ScreenController.h"
#include "src/Base/Timer/Timer.h"

/// The game's screen controller. It also keeps the roster of players and their preferences, whose files CPlayerFiles
/// rules, and the global timer.
class CGameManager : public CScreenController {
public:
    using Players = std::vector<std::unique_ptr<SPlayer>>;

    /// The first call sets the script global "GM" and runs "GameInit.lua".
    static CGameManager& Instance();
    /// The first call of all: holds the players' folder below the per-user folder, and only then runs the script as
    /// Instance does. False, once a message box has said why, when the folder cannot be opened or another copy of the
    /// game holds it: the game must not start then, as nothing that it played could be kept.
    static bool Start(const std::string& profilesPath);
    static bool Exists();

    CGameManager(const CGameManager&) = delete;
    CGameManager& operator=(const CGameManager&) = delete;

    /// Outlives the screens; the application updates it.
    Timer& GetTimer() { return m_timer; }

    /// Below the per-user folder. False as for Start.
    bool SetProfilesPath(const std::string& relativePath);
    /// Always true. A damaged file is set aside, and named in `last_players_load_result_`. A file that cannot be read
    /// for another reason is logged and left as it is, for the whole run: its player stays listed.
    bool LoadPlayers();
    /// False if a file could not be written, or was left alone as unreadable; it then holds what it held. A player who
    /// has no file yet is listed only once it has one.
    bool SavePlayers();

    /// In the order in which they were added.
    const Players& GetPlayers() const { return m_players; }
    /// Ignores case, which the other operations on names do not.
    SPlayer* GetPlayer(const std::string& name) const;
    SPlayer* GetCurrPlayer() const { return m_current; }
    SPlayer* GetLastPlayer() const { return m_players.empty() ? nullptr : m_players.back().get(); }
    int GetProfilesCount() const { return static_cast<int>(m_players.size()); }
    /// Puts the player's preferences in force. An empty name means no player; an unknown one changes nothing.
    /// The result is false in every case.
    bool SetCurrPlayer(const std::string& name, bool silent);
    /// False for a name that is taken, or cannot be part of a file name. A file of that name whose checksum holds is
    /// the player's progress, which a damaged list left out: the player takes it back.
    bool AddPlayer(const std::string& name);
    bool DeletePlayer(const std::string& name);

    float GetMusicVolume() const { return Preferences().musicVolume; }
    void SetMusicVolume(float volume);
    float GetSoundVolume() const { return Preferences().soundVolume; }
    void SetSoundVolume(float volume);
    bool GetFullScreen() const { return Preferences().fullScreen; }
    void SetFullScreen(bool fullScreen);
    bool GetShowCustomCursor() const { return Preferences().customCursor; }
    void SetShowCustomCursor(bool show);

    bool IsDebugTasksMode() const { return kDebugTasksMode; }

    /// The last problem that LoadPlayers met, or empty. Scripts decide what to tell the player.
    std::string last_players_load_result_;

protected:
    CGameManager() = default;

private:
    void RunFirstScript();
    void LoadProfiles();
    bool LoadPlayer(const std::string& name);
    /// With the progress and preferences of the file, if one is given.
    SPlayer& Enlist(const std::string& name, const XMLDocument* file);
    SPlayer* FindPlayer(const std::string& name) const;
    void Retire(const SPlayer& player);
    SPreferences Preferences() const { return m_current ? m_current->preferences : SPreferences(); }
    template <class T>
    void Remember(T SPreferences::*preference, T value);

    Players m_players;
    Players m_retired;  ///< No longer listed, but scripts may still read them.
    Orvane::Handle<SPlayer> m_current;
    CPlayerFiles m_files;
    bool m_loaded = false;  ///< Until then the files belong to players that are not known yet.
    Timer m_timer;
};

/// Writes the window mode to the configuration file, for the next start.
void StoreWindowMode(bool fullScreen);
