#include "src/Base/GameManager/PlayerFiles.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <system_error>

#include "engine/core/app/Application.h"
#include "engine/core/app/Engine.h"
#include "engine/core/log/Log.h"
#include "engine/core/services/Folders.h"
#include "src/Base/GameManager/Checksum.h"
#include "src/Base/GameManager/StateFile.h"

namespace {

constexpr size_t kMaxFileNameLength = 255;
constexpr size_t kMaxNameLength = kMaxFileNameLength - StateFile::kSuffix.size() - Platform::kSetAsideSuffix.size();

/// A link in the folder's place is replaced, and a file there is set aside as a damaged one is.
void MakePlayersFolder(const Platform::Folder& user, const std::filesystem::path& players) {
    const std::string shown = user.PathOf(players).string();
    if (user.ReplaceLinkByFolder(players)) {
        Orvane::Log::Instance().Warning("A link stood in the place of the folder " + shown +
                                        "; the players' files are kept in a folder of the game's own.");
    } else if (user.Exists(players) && !user.IsFolder(players)) {
        if (const auto aside = user.SetAside(players)) {
            Orvane::Log::Instance().Warning("A file stood in the place of the players' folder " + shown +
                                            ", and is set aside as " + user.PathOf(*aside).string() + ".");
        }
    }
    user.CreateFolders(players);
}

}  // namespace

bool CPlayerFiles::FitsFileName(const std::string& name) {
    return !name.empty() && name.size() <= kMaxNameLength &&
           std::ranges::none_of(name, [](unsigned char c) { return c == '/' || c == '\\' || std::iscntrl(c); });
}

std::string CPlayerFiles::StatePath(const std::string& name) {
    return (Orvane::GetApplication()->GetUserDataFolder() + "data\\" + name).append(StateFile::kSuffix);
}

/// Beside the program the players' folder is the content's own, which may be a link by design, and so is a link that
/// players made in a folder that only they can write, to keep their files elsewhere; neither is ever replaced, nor is
/// a folder made through it. In a folder that others can write, a link would carry every player's file to wherever
/// someone else wanted it. Once held, the folder stays the one that the game found at the start.
bool CPlayerFiles::Hold(const std::string& listPath) {
    using Links = Platform::HeldFolder::Links;
    const std::string userFolder = Orvane::GetApplication()->GetUserDataFolder();
    const Platform::Folder user = Orvane::GetApplication()->GetUserFolder();
    m_listPath = userFolder + listPath;
    const auto folder = [](const std::string& name) { return Platform::ExactPath(name).lexically_normal(); };
    std::string inside = listPath;
    std::ranges::replace(inside, '\\', '/');
    const std::filesystem::path players = std::filesystem::path(inside).parent_path();
    const bool isContent = folder(userFolder) == folder(Orvane::GetProgramFolder());
    const bool isOwnLink = !isContent && user.IsOwnLink(players);
    m_folder.reset();
    if (isContent) {
        user.CreateFolders(players);
    } else if (!isOwnLink) {
        MakePlayersFolder(user, players);
    }
    m_folder.emplace(user, players, isContent || isOwnLink ? Links::Followed : Links::Refused);
    const std::filesystem::path shown = user.PathOf(players);
    if (!m_folder->IsOpen()) {
        const int error = m_folder->GetError();
        Orvane::Log::Instance().Error("The players' folder " + shown.string() +
                                      " cannot be opened: " + std::generic_category().message(error));
        QuorFramework::ShowFolderProblem(shown.string(), error);
        return false;
    }
    return !isOwnLink || LockFolder(shown);
}

CPlayerFiles::Place CPlayerFiles::Locate(const std::string& path) const {
    const std::filesystem::path file = Platform::ExactPath(path);
    if (!m_folder) {
        return {Platform::Folder::Plain(), file};
    }
    return {*m_folder, file.filename()};
}

/// A players' folder reached through a link may be another per-user folder's too, so it is locked as that is.
bool CPlayerFiles::LockFolder(const std::filesystem::path& players) {
    using enum Platform::HeldFolder::Lock;
    // A link to the per-user folder itself leads to a folder that this copy holds already: a second lock on it would
    // be refused as another copy's.
    if (m_folder->IsSameFolderAs(Orvane::GetApplication()->GetUserFolder())) {
        return true;
    }
    switch (m_folder->TakeLock()) {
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
    QuorFramework::ShowFolderProblem(players.string(), m_folder->GetError());
    return false;
}

CPlayerFiles::Reading CPlayerFiles::Read(XMLDocument& file, const std::string& path, std::string_view guarded) {
    const Place place = Locate(path);
    if (file.LoadFrom(place.folder, place.name) || file.GetErrorId() != XMLDocument::kCannotOpen) {
        return CheckElementChecksum(file, guarded) ? Reading::Damaged : Reading::Intact;
    }
    const int error = file.GetOpenError();
    if (error == ENOENT || error == ENOTDIR) {
        return Reading::Missing;
    }
    Orvane::Log::Instance().Error("Cannot read the file " + place.folder.PathOf(place.name).string() + ": " +
                                  std::generic_category().message(error) + ". It is left as it is for this run.");
    m_leftAlone.insert(path);
    return Reading::Unreadable;
}

void CPlayerFiles::SetAside(const std::string& path) {
    const Place place = Locate(path);
    const std::filesystem::path file = place.folder.PathOf(place.name);
    if (const auto aside = place.folder.SetAside(place.name)) {
        return Orvane::Log::Instance().Warning("The damaged file " + file.string() + " is set aside as " +
                                               place.folder.PathOf(*aside).string() + ".");
    }
    Orvane::Log::Instance().Error("The damaged file " + file.string() +
                                  " cannot be set aside. It is left as it is for this run.");
    m_leftAlone.insert(path);
}

bool CPlayerFiles::Exists(const std::string& path) const {
    const Place place = Locate(path);
    return place.folder.Exists(place.name);
}

void CPlayerFiles::Remove(const std::string& path) const {
    if (!IsLeftAlone(path)) {
        const Place place = Locate(path);
        place.folder.RemoveFile(place.name);
    }
}

bool CPlayerFiles::SaveState(const CGameState& state, const std::string& path, const SPreferences& preferences) const {
    const Place place = Locate(path);
    return state.SaveIn(place.folder, place.name, preferences);
}

bool CPlayerFiles::SaveList(const XMLDocument& file) const {
    const Place place = Locate(m_listPath);
    return file.SaveIn(place.folder, place.name);
}
