#include "src/Base/GameManager/GameManager.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <system_error>

#include "engine/core/app/Application.h"
#include "engine/core/app/Engine.h"
#include "engine/core/base/Singleton.h"
#include "engine/core/base/Text.h"
#include "engine/core/log/Log.h"
#include "engine/core/script/LuaVM.h"
#include "engine/core/services/Folders.h"
#include "engine/media/audio/AudioManager.h"
#include "engine/platform/files/Files.h"
#include "src/Base/GameManager/Checksum.h"
#include "src/Base/GameManager/StateFile.h"

using Orvane::GetApplication;

namespace {

constexpr const char* kProfiles = "Profiles";
constexpr const char* kCurrentPlayer = "CurrentPlayer";
constexpr const char* kPlayer = "Player";
constexpr const char* kName = "Name";

constexpr size_t kMaxFileNameLength = 255;
constexpr size_t kMaxNameLength = kMaxFileNameLength - StateFile::kSuffix.size() - Platform::kSetAsideSuffix.size();

bool FitsFileName(const std::string& name) {
    return !name.empty() && name.size() <= kMaxNameLength &&
           std::ranges::none_of(name, [](unsigned char c) { return c == '/' || c == '\\' || std::iscntrl(c); });
}

std::string StatePath(const std::string& name) {
    return (GetApplication()->GetUserDataFolder() + "data\\" + name).append(StateFile::kSuffix);
}

/// A link in the folder's place is replaced, and a file there is set aside as a damaged one is.
void MakePlayersFolder(const std::filesystem::path& players) {
    if (Platform::ReplaceLinkByFolder(players)) {
        Orvane::Log::Instance().Warning("A link stood in the place of the folder " + players.string() +
                                        "; the players' files are kept in a folder of the game's own.");
    } else if (Platform::Exists(players) && !Platform::IsFolder(players)) {
        if (const auto aside = Platform::SetAside(players)) {
            Orvane::Log::Instance().Warning("A file stood in the place of the players' folder " + players.string() +
                                            ", and is set aside as " + aside->string() + ".");
        }
    }
    Platform::CreateFolders(players);
}

bool FileExists(const std::string& path) {
    return Platform::Exists(Platform::ExactPath(path));
}

void RemoveFile(const std::string& path) {
    Platform::RemoveFile(Platform::ExactPath(path));
}

/// What a look at one of the players' files found.
enum class Reading {
    Intact,
    Missing,
    Damaged,
    Unreadable,  ///< For a reason other than its content, such as its permissions.
};

/// Loads the file, whose element of the name `guarded` the checksum must match. An unreadable file is logged.
Reading Read(XMLDocument& file, const std::string& path, std::string_view guarded) {
    if (file.Load(path) || file.GetErrorId() != XMLDocument::kCannotOpen) {
        return CheckElementChecksum(file, guarded) ? Reading::Damaged : Reading::Intact;
    }
    const int error = file.GetOpenError();
    if (error == ENOENT || error == ENOTDIR) {
        return Reading::Missing;
    }
    Orvane::Log::Instance().Error("Cannot read the file " + Platform::ExactPath(path).string() + ": " +
                                  std::generic_category().message(error) + ". It is left as it is for this run.");
    return Reading::Unreadable;
}

}  // namespace

void StoreWindowMode(bool fullScreen) {
    hgeRef()->Ini_SetInt("SYSTEM", "Windowed", fullScreen ? 0 : 1);
}

CGameManager& CGameManager::Instance() {
    const bool isNew = !Exists();
    CGameManager& manager = Orvane::CSingleton<CGameManager>::Instance();
    if (isNew) {
        manager.RunFirstScript();
    }
    return manager;
}

bool CGameManager::Start(const std::string& profilesPath) {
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
    const std::string userFolder = GetApplication()->GetUserDataFolder();
    m_profilesPath = userFolder + relativePath;
    return HoldPlayersFolder(userFolder);
}

/// Beside the program the players' folder is the content's own, which may be a link by design, and so is a link that
/// players made in a folder that only they can write, to keep their files elsewhere; neither is ever replaced, nor is
/// a folder made through it. In a folder that others can write, a link would carry every player's file to wherever
/// someone else wanted it. Once held, the folder stays the one that the game found at the start.
bool CGameManager::HoldPlayersFolder(const std::string& userFolder) {
    using Links = Platform::HeldFolder::Links;
    const auto folder = [](const std::string& name) { return Platform::ExactPath(name).lexically_normal(); };
    const std::filesystem::path players = Platform::ExactPath(m_profilesPath).parent_path();
    const bool isContent = folder(userFolder) == folder(Orvane::GetProgramFolder());
    const bool isOwnLink = !isContent && Platform::IsOwnLink(players);
    m_playersFolder.reset();
    if (isContent) {
        Platform::CreateFolders(players);
    } else if (!isOwnLink) {
        MakePlayersFolder(players);
    }
    m_playersFolder.emplace(players, isContent || isOwnLink ? Links::Followed : Links::Refused);
    if (!m_playersFolder->IsOpen()) {
        const int error = m_playersFolder->GetError();
        Orvane::Log::Instance().Error("The players' folder " + players.string() +
                                      " cannot be opened: " + std::generic_category().message(error));
        QuorFramework::ShowFolderProblem(players.string(), error);
        return false;
    }
    return !isOwnLink || LockPlayersFolder(players);
}

bool CGameManager::LockPlayersFolder(const std::filesystem::path& players) {
    using enum Platform::HeldFolder::Lock;
    switch (m_playersFolder->TakeLock()) {
        case Held:
            return true;
        case HeldElsewhere:
            QuorFramework::ShowAlreadyRunning();
            return false;
        case Unsupported:
            Orvane::Log::Instance().Warning("The file system of " + players.string() +
                                            " offers no locks, so a second copy of the game on this folder would not "
                                            "be kept out.");
            return true;
        case Failed:
            break;
    }
    QuorFramework::ShowFolderProblem(players.string(), m_playersFolder->GetError());
    return false;
}

void CGameManager::SetAside(const std::string& path) {
    const std::filesystem::path file = Platform::ExactPath(path);
    if (const auto aside = Platform::SetAside(file)) {
        return Orvane::Log::Instance().Warning("The damaged file " + file.string() + " is set aside as " +
                                               aside->string() + ".");
    }
    Orvane::Log::Instance().Error("The damaged file " + file.string() +
                                  " cannot be set aside. It is left as it is for this run.");
    m_held.insert(path);
}

bool CGameManager::LoadPlayers() {
    last_players_load_result_.clear();
    LoadProfiles();
    m_loaded = true;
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
    const Reading reading = Read(file, m_profilesPath, kProfiles);
    if (reading == Reading::Missing) {
        return;
    }
    if (reading == Reading::Unreadable) {
        m_held.insert(m_profilesPath);
        return;
    }
    const auto lists = file.GetRootElement()->GetElements(kProfiles);
    if (reading == Reading::Damaged || lists.empty()) {
        // The players' files stay, for AddPlayer to take back.
        last_players_load_result_ = "profiles list corrupted";
        return SetAside(m_profilesPath);
    }

    m_current = nullptr;
    while (const SPlayer* player = GetLastPlayer()) {
        Retire(*player);
    }
    for (const auto& entry : lists.front()->GetElements(kPlayer)) {
        // Of two records on one file, the idle one would undo the other's progress.
        const auto name = entry->GetAttribute(kName);
        if (name && !FindPlayer(name->value) && !LoadPlayer(name->value)) {
            last_players_load_result_ = "profile corrupted:" + name->value;
        }
    }
    if (const auto current = lists.front()->GetAttribute(kCurrentPlayer)) {
        SetCurrPlayer(current->value, true);
    }
}

bool CGameManager::LoadPlayer(const std::string& name) {
    if (!FitsFileName(name)) {
        return false;
    }
    const std::string path = StatePath(name);
    XMLDocument file;
    switch (Read(file, path, StateFile::kData)) {
        case Reading::Intact:
            Enlist(name, &file);
            return true;
        case Reading::Unreadable:
            // Still listed, so that a later run that can read the file finds its player.
            m_held.insert(path);
            Enlist(name, nullptr);
            return true;
        case Reading::Damaged:
            SetAside(path);
            return false;
        case Reading::Missing:
            break;
    }
    return false;
}

SPlayer& CGameManager::Enlist(const std::string& name, const XMLDocument* file) {
    SPlayer& player = *m_players.emplace_back(std::make_unique<SPlayer>(name, StatePath(name)));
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
    if (m_playersFolder && !m_playersFolder->IsOpen()) {
        Orvane::Log::Instance().Error("The players are not saved, as their folder could not be held.");
        return false;
    }
    bool statesSaved = true;
    for (const auto& player : m_players) {
        // Not the state's own path, which an assignment by a script may have changed.
        const std::string path = StatePath(player->name);
        const bool saved = !m_held.contains(path) && player->m_gameState.Save(path, player->preferences);
        statesSaved &= saved;
        // A new player whose file could not be written would be found damaged at the next start.
        if (saved || FileExists(path)) {
            list.AddElement(kPlayer).AddAttribute(kName, player->name);
        }
    }
    AppendChecksum(file, list);
    if (m_held.contains(m_profilesPath)) {
        return false;
    }
    // The list comes last, so that a save which is cut short leaves no player listed without a file.
    return file.Save(m_profilesPath) && statesSaved;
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
        m_current = player;
        SPreferences& preferences = player->preferences;
        SetMusicVolume(preferences.musicVolume);
        SetSoundVolume(preferences.soundVolume);
        SetShowCustomCursor(preferences.customCursor);
        GetApplication()->SetFullScreen(preferences.fullScreen, silent);
        preferences.fullScreen = GetApplication()->IsFullScreen();
    }
    return false;
}

bool CGameManager::AddPlayer(const std::string& name) {
    if (!FitsFileName(name) || FindPlayer(name)) {
        return false;
    }
    const std::string path = StatePath(name);
    XMLDocument file;
    const Reading reading = Read(file, path, StateFile::kData);
    if (reading == Reading::Intact) {
        // The progress of a player whom a damaged or lost list left out.
        Orvane::Log::Instance().Info("The player " + name + " takes back the progress in " +
                                     Platform::ExactPath(path).string());
        Enlist(name, &file);
        return true;
    }
    if (reading == Reading::Damaged && m_loaded) {
        SetAside(path);
    } else if (reading == Reading::Unreadable) {
        m_held.insert(path);
    }
    SPlayer& player = Enlist(name, nullptr);
    player.preferences = Preferences();
    player.preferences.fullScreen = GetApplication()->IsFullScreen();
    return true;
}

bool CGameManager::DeletePlayer(const std::string& name) {
    const SPlayer* player = FindPlayer(name);
    if (!player) {
        return false;
    }
    Retire(*player);
    if (m_loaded && !m_held.contains(StatePath(name))) {
        RemoveFile(StatePath(name));
    }
    if (player == m_current) {
        SetCurrPlayer(m_players.empty() ? "" : GetLastPlayer()->name, false);
    }
    return true;
}

void CGameManager::Retire(const SPlayer& player) {
    const auto place = std::ranges::find(m_players, &player, &std::unique_ptr<SPlayer>::get);
    m_retired.push_back(std::move(*place));
    m_players.erase(place);
}

template <class T>
void CGameManager::Remember(T SPreferences::*preference, T value) {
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
