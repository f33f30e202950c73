/*
 * Keeps the roster of players, the current one and their preferences, and carries them between
 * memory and the files that CPlayerFiles handles. Start holds the folder before the first script
 * runs; LoadPlayers then reads the list and the state file of each player on it; SavePlayers
 * writes the states first and the list last. m_loaded guards the files: until LoadPlayers has run,
 * nothing is saved, and adding or deleting a player leaves the files in place. The setters apply a
 * setting to the application and record it for the current player, and SetCurrPlayer uses them to
 * put a player's preferences in force.
 */
#include "src/Base/GameManager/GameManager.h"

#include <algorithm>

#include "engine/core/app/Application.h"
#include "engine/core/base/Singleton.h"
#include "engine/core/base/Text.h"
#include "engine/core/log/Log.h"
#include "engine/core/script/LuaVM.h"
#include "engine/media/audio/AudioManager.h"
#include "src/Base/GameManager/Checksum.h"
#include "src/Base/GameManager/StateFile.h"

using Orvane::GetApplication;

namespace {

constexpr const char* kProfiles = "Profiles";
constexpr const char* kCurrentPlayer = "CurrentPlayer";
constexpr const char* kPlayer = "Player";
constexpr const char* kName = "Name";

using Reading = CPlayerFiles::Reading;

}  // namespace

void StoreWindowMode(bool fullScreen) {
    // The file keeps the opposite sense: full screen is stored as 0.
    hgeRef()->Ini_SetInt("SYSTEM", "Windowed", fullScreen ? 0 : 1);
}

CGameManager& CGameManager::Instance() {
    // Asked before the next line creates the manager; afterwards the answer would be yes each time
    // and the first script would never run.
    const bool isNew = !Exists();
    CGameManager& manager = Orvane::CSingleton<CGameManager>::Instance();
    if (isNew) {
        manager.RunFirstScript();
    }
    return manager;
}

bool CGameManager::Start(const std::string& profilesPath) {
    // Takes the singleton directly, as Instance would run the script before the folder is held.
    // After a failure the manager exists, so a later Instance does not run the script either.
    CGameManager& manager = Orvane::CSingleton<CGameManager>::Instance();
    if (!manager.SetProfilesPath(profilesPath)) {
        return false;
    }
    manager.RunFirstScript();
    return true;
}

void CGameManager::RunFirstScript() {
    Orvane::LuaVM::Instance().SetGlobal("GM", this);
    Orvane::LuaVM::Instance().RunFile("data/Scripts/GameInit.lua");
}

bool CGameManager::Exists() {
    return Orvane::CSingleton<CGameManager>::Exists();
}

bool CGameManager::SetProfilesPath(const std::string& relativePath) {
    return m_files.Hold(relativePath);
}

bool CGameManager::LoadPlayers() {
    last_players_load_result_.clear();
    LoadProfiles();
    m_loaded = true;
    // With no current player there are no preferences to put in force, so the defaults are
    // applied. Remember stores nothing here, as there is nobody to store it for.
    if (!m_current) {
        const SPreferences defaults;
        SetMusicVolume(defaults.musicVolume);
        SetSoundVolume(defaults.soundVolume);
        GetApplication()->SetFullScreen(defaults.fullScreen, false);
    }
    return true;
}

void CGameManager::LoadProfiles() {
    XMLDocument file;
    const Reading reading = m_files.Read(file, m_files.GetListPath(), kProfiles);
    // Returns before the roster is touched, so players added before loading stay.
    if (reading == Reading::Missing || reading == Reading::Unreadable) {
        return;
    }
    const auto lists = file.GetRootElement()->GetElements(kProfiles);
    if (reading == Reading::Damaged || lists.empty()) {
        // The players' files stay, for AddPlayer to take back.
        last_players_load_result_ = "profiles list corrupted";
        return m_files.SetAside(m_files.GetListPath());
    }

    m_current = nullptr;
    while (const SPlayer* player = GetLastPlayer()) {
        Retire(*player);
    }
    for (const auto& entry : lists.front()->GetElements(kPlayer)) {
        // Of two records on one file, the idle one would undo the other's progress.
        const auto name = entry->GetAttribute(kName);
        if (name && !FindPlayer(name->value) && !LoadPlayer(name->value)) {
            // LoadPlayer also refuses an unfit name or a missing file, and these are reported as
            // corrupted too. Of several failures the last one is kept.
            last_players_load_result_ = "profile corrupted:" + name->value;
        }
    }
    if (const auto current = lists.front()->GetAttribute(kCurrentPlayer)) {
        SetCurrPlayer(current->value, true);
    }
}

bool CGameManager::LoadPlayer(const std::string& name) {
    if (!CPlayerFiles::FitsFileName(name)) {
        return false;
    }
    const std::string path = CPlayerFiles::StatePath(name);
    XMLDocument file;
    switch (m_files.Read(file, path, StateFile::kData)) {
        case Reading::Intact:
            Enlist(name, &file);
            return true;
        case Reading::Unreadable:
            // Still listed, so that a later run that can read the file finds its player.
            Enlist(name, nullptr);
            return true;
        case Reading::Damaged:
            m_files.SetAside(path);
            return false;
        case Reading::Missing:
            break;
    }
    return false;
}

// The player lives behind a unique_ptr, so pointers to it stay good when the vector grows. Without
// a file it keeps the state and preferences it was made with.
SPlayer& CGameManager::Enlist(const std::string& name, const XMLDocument* file) {
    SPlayer& player = *m_players.emplace_back(std::make_unique<SPlayer>(name, CPlayerFiles::StatePath(name)));
    if (file) {
        player.m_gameState.ReadFrom(*file->GetRootElement());
        LoadPlayerState(player.preferences, *file);
    }
    return player;
}

bool CGameManager::SavePlayers() {
    if (!m_loaded) {
        Orvane::Log::Instance().Warning("The players are not saved before they have been loaded.");
        return false;
    }
    XMLDocument file("Players");
    XMLDocument::XMLElement& list = file.GetRootElement()->AddElement(kProfiles);
    if (m_current) {
        list.AddAttribute(kCurrentPlayer, m_current->name);
    }
    // Without the folder that was found at the start, a path could lead through whatever stands there now.
    if (m_files.IsUnheld()) {
        Orvane::Log::Instance().Error("The players are not saved, as their folder could not be held.");
        return false;
    }
    bool statesSaved = true;
    for (const auto& player : m_players) {
        // Not the state's own path, which an assignment by a script may have changed.
        const std::string path = CPlayerFiles::StatePath(player->name);
        const bool saved =
            !m_files.IsLeftAlone(path) && m_files.SaveState(player->m_gameState, path, player->preferences);
        // A failure makes the result false but does not end the loop, so the other players are
        // still saved. A player whose write failed stays listed as long as an earlier file exists.
        statesSaved &= saved;
        // A new player whose file could not be written would be found damaged at the next start.
        if (saved || m_files.Exists(path)) {
            list.AddElement(kPlayer).AddAttribute(kName, player->name);
        }
    }
    // The sum covers the list's text, so every player must have been added by now.
    AppendChecksum(file, list);
    if (m_files.IsLeftAlone(m_files.GetListPath())) {
        return false;
    }
    // The list comes last, so that a save which is cut short leaves no player listed without a file.
    return m_files.SaveList(file) && statesSaved;
}

SPlayer* CGameManager::GetPlayer(const std::string& name) const {
    const auto found = std::ranges::find(m_players, Orvane::ToLower(name),
                                         [](const auto& player) { return Orvane::ToLower(player->name); });
    return found == m_players.end() ? nullptr : found->get();
}

SPlayer* CGameManager::FindPlayer(const std::string& name) const {
    const auto found = std::ranges::find(m_players, name, &SPlayer::name);
    return found == m_players.end() ? nullptr : found->get();
}

bool CGameManager::SetCurrPlayer(const std::string& name, bool silent) {
    if (name.empty()) {
        m_current = nullptr;
    } else if (SPlayer* player = FindPlayer(name)) {
        // Set before the setters run, since Remember writes to the current player: set later, the
        // new player's volumes would land in the old player's preferences.
        m_current = player;
        SPreferences& preferences = player->preferences;
        SetMusicVolume(preferences.musicVolume);
        SetSoundVolume(preferences.soundVolume);
        SetShowCustomCursor(preferences.customCursor);
        GetApplication()->SetFullScreen(preferences.fullScreen, silent);
        // The application may not have taken on the wanted mode, so the actual one is read back.
        preferences.fullScreen = GetApplication()->IsFullScreen();
    }
    return false;
}

bool CGameManager::AddPlayer(const std::string& name) {
    if (!CPlayerFiles::FitsFileName(name) || FindPlayer(name)) {
        return false;
    }
    const std::string path = CPlayerFiles::StatePath(name);
    XMLDocument file;
    const Reading reading = m_files.Read(file, path, StateFile::kData);
    if (reading == Reading::Intact) {
        // The progress of a player whom a damaged or lost list left out.
        Orvane::Log::Instance().Info("The player " + name + " takes back the progress in " +
                                     Platform::ExactPath(path).string());
        Enlist(name, &file);
        return true;
    }
    if (reading == Reading::Damaged && m_loaded) {
        m_files.SetAside(path);
    }
    SPlayer& player = Enlist(name, nullptr);
    // A new player starts with the current player's preferences, or with the defaults if there is
    // none.
    player.preferences = Preferences();
    player.preferences.fullScreen = GetApplication()->IsFullScreen();
    return true;
}

bool CGameManager::DeletePlayer(const std::string& name) {
    const SPlayer* player = FindPlayer(name);
    if (!player) {
        return false;
    }
    // Retire moves the player without destroying it, so the pointer can still be compared below.
    // If it was current, the last of the rest takes over: of A, B and C with C deleted, that is B.
    Retire(*player);
    if (m_loaded) {
        m_files.Remove(CPlayerFiles::StatePath(name));
    }
    if (player == m_current) {
        SetCurrPlayer(m_players.empty() ? "" : GetLastPlayer()->name, false);
    }
    return true;
}

void CGameManager::Retire(const SPlayer& player) {
    // Finds by address, so the player must be in the roster. The move comes before the erase,
    // which would otherwise destroy the player.
    const auto place = std::ranges::find(m_players, &player, &std::unique_ptr<SPlayer>::get);
    m_retired.push_back(std::move(*place));
    m_players.erase(place);
}

template <class T>
void CGameManager::Remember(T SPreferences::*preference, T value) {
    // With no current player a setting takes effect but is not kept, and the getters go on giving
    // the defaults.
    if (m_current) {
        m_current->preferences.*preference = value;
    }
}

void CGameManager::SetMusicVolume(float volume) {
    GetApplication()->GetAudioManager().SetMusicVolume(volume);
    Remember(&SPreferences::musicVolume, volume);
}

void CGameManager::SetSoundVolume(float volume) {
    GetApplication()->GetAudioManager().SetSoundVolume(volume);
    Remember(&SPreferences::soundVolume, volume);
}

void CGameManager::SetFullScreen(bool fullScreen) {
    StoreWindowMode(fullScreen);
    GetApplication()->SetFullScreen(fullScreen, false);
    Remember(&SPreferences::fullScreen, fullScreen);
}

void CGameManager::SetShowCustomCursor(bool show) {
    using enum Orvane::ECursorDisplayMode;
    GetApplication()->SetCursorMode(show ? Software : SystemCursor);
    Remember(&SPreferences::customCursor, show);
}
