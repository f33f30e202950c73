/*
 * Runs the game's life cycle around the 2D engine: start-up, the frame and render callbacks, and
 * an ordered shutdown. Initialize takes the per-user folder first, because the logs and the
 * settings live in it, and only then applies settings, starts the 2D engine and makes the
 * managers. Run hands control to the 2D engine, which calls back into FrameFunc and RenderFunc.
 * Shutdown takes things down while what they depend on is still there: entities before scripts,
 * and resources before the platform.
 */
#include "engine/core/app/Engine.h"

#include <boost/algorithm/string/replace.hpp>
#include <boost/numeric/conversion/cast.hpp>
#include <cerrno>
#include <cstring>
#include <utility>

#include "engine/core/app/Mouse.h"
#include "engine/core/base/Singleton.h"
#include "engine/core/log/Log.h"
#include "engine/core/resources/Localization.h"
#include "engine/core/resources/ResourceManager.h"
#include "engine/core/script/LuaVM.h"
#include "engine/media/audio/AudioManager.h"
#include "engine/platform/desktop/Desktop.h"
#include "engine/platform/desktop/Registry.h"
#include "engine/platform/files/Files.h"
#include "engine/platform/graphics/hgeSprite.h"
#include "engine/platform/resources/hgeResourceManager.h"
#include "engine/platform/settings/IniFile.h"
#include "engine/scene/EntityManager.h"

using Orvane::Log;

namespace QuorFramework {
namespace {

constexpr const char* kSystemSection = "SYSTEM";
constexpr float kDefaultSoundVolume = 1;
constexpr float kDefaultMusicVolume = 0.8f;
constexpr int kStartUpResourceGroup = 1;
constexpr float kLineDepth = 0.5f;
constexpr const char* kFolderProblemKey = "FOLDER_UNUSABLE";
/// For a string table that lacks the key, as the message may come before the game's own is read.
constexpr const char* kFolderProblem = "The folder {folder} cannot be used for the game's files: {reason}";

// Set by the constructor and cleared only after Shutdown, so code that runs during the shutdown
// can still reach the engine through GetEngine.
CEngine* g_engine = nullptr;

void ReportProgress(const std::string& message) {
    hgeRef()->System_Log("----HINT: " + message);
    Log::Instance().Info(message);
}

void ReportWarning(const std::string& message) {
    hgeRef()->System_Log("-WARNING: " + message);
    Log::Instance().Warning(message);
}

void ReportError(const std::string& message) {
    hgeRef()->System_Log("ERORR: " + message);
    Log::Instance().Error(message);
}

// Called once the owner is gone, so the count is of objects that are still alive without it.
void ReportDestroyed(const std::string& owner, int survivors) {
    hgeRef()->System_Log("----HINT: " + owner + " is destroyed (" + std::to_string(survivors) + ").");
    Log::Instance().Info(owner + " is destroyed: " + std::to_string(survivors));
}

// Goes to the one log only, as the 2D engine has not been given its log file when Initialize calls
// this.
void ReportUnlocked(const std::string& folder) {
    Log::Instance().Warning("The file system of " + folder +
                            " offers no locks, so a second copy of the game on this folder would not be kept out.");
}

/// A settings file that cannot be read is moved out of the way before the 2D engine reads it, so that a fresh copy of
/// the program's own takes its place rather than nothing. One that cannot be moved is left to the 2D engine, which then
/// leaves it alone too.
void SetAsideIfUnreadable(const Platform::Folder& folder, const std::string& name, size_t maxBytes) {
    // The read is only a test, and its bytes are dropped. A file that does not exist is no problem
    // here, since CopyUnlessPresent supplies it next.
    if (folder.ReadFile(name, maxBytes) || errno == ENOENT || errno == ENOTDIR) {
        return;
    }
    // The text is built before SetAside is called, as that may change errno.
    const std::string problem = folder.PathOf(name).string() + ' ' + Platform::DescribeReadError(errno, maxBytes);
    if (const auto aside = folder.SetAside(name)) {
        ReportWarning(problem + ", and is set aside as " + folder.PathOf(*aside).string() +
                      "; a fresh one is written.");
    }
}

void CopyUnlessPresent(const std::filesystem::path& source, const Platform::Folder& folder, const std::string& name) {
    // A link in the file's place is replaced, as with every file of the per-user folder.
    if (folder.IdentifyFile(name)) {
        return;
    }
    // If the program's own copy cannot be read, nothing is written and start-up goes on; the
    // settings then come from the defaults passed to the Ini_Get calls.
    if (const auto bytes = Platform::ReadFile(source)) {
        folder.ReplaceFile(name, *bytes);
    }
}

}  // namespace

void ShowAlreadyRunning() {
    const Orvane::CLocalization& texts = Orvane::CLocalization::Instance();
    Platform::ShowMessageBox(texts.GetString("ALREADY_RUNNING"), texts.GetString("WARNING"),
                             Platform::MessageKind::Warning);
}

// The placeholders are filled in after the text is chosen, so a translation may put them in any
// order. For the folder D:/Game and ENOENT, the built-in text typically ends in "No such file or
// directory".
void ShowFolderProblem(const std::string& folder, int error) {
    const Orvane::CLocalization& texts = Orvane::CLocalization::Instance();
    std::string text = texts.HasString(kFolderProblemKey) ? texts.GetString(kFolderProblemKey) : kFolderProblem;
    boost::algorithm::replace_all(text, "{folder}", folder);
    boost::algorithm::replace_all(text, "{reason}", std::strerror(error));
    Platform::ShowMessageBox(text, "Error", Platform::MessageKind::Error);
}

CEngine* GetEngine() {
    return g_engine;
}

CEngine::CEngine() {
    g_engine = this;
}

CEngine::~CEngine() {
    Shutdown();
    g_engine = nullptr;
}

// On false, what was already made stays in place until Shutdown, which copes with a start that
// stopped halfway.
bool CEngine::Initialize() {
    if (!HoldUserFolder()) {
        return false;
    }
    // Held from the start, so that what the audio device logs finds the one 2D engine.
    m_hge.emplace();
    OpenAudio();
    Log::Instance().SetFile(*m_userFolder, "Log.html");
    Log::Instance().StartSession();
    // The lock was tried before the log had a file, so the result was kept in m_unlocked until it
    // could be written.
    if (m_unlocked) {
        ReportUnlocked(m_settings.userFolder);
    }
    InstallCallbacks();
    OpenUserFiles();

    const std::string product = "Production name: " + m_settings.title + " ( version: " + m_settings.version + " )";
    Log::Instance().Info(product);
    GetHGE().System_Log(product);

    // Has to come after OpenUserFiles, as it reads the settings file, and before System_Initiate,
    // which creates the window from these states.
    ApplySettings();
    if (!GetHGE().System_Initiate()) {
        ReportError("Error HGE creating.");
        return false;
    }
    ReportProgress("HGE is created.");

    ConfigureAudio();
    if (!AttachResourcePack()) {
        return false;
    }
    LoadResourceScript();
    m_entityManager = std::make_unique<EntityManager>();
    ReportProgress("EntityManager is created.");
    return true;
}

// Returns true if the game may go on, with or without a lock. In the other cases the player has
// already been told why, so the caller only needs to stop.
bool CEngine::HoldUserFolder() {
    using enum Platform::HeldFolder::Lock;
    m_userFolder.emplace(Platform::ExactPath(m_settings.userFolder), Platform::HeldFolder::Links::Followed);
    switch (m_userFolder->TakeLock()) {
        case Held:
            return true;
        case HeldElsewhere:
            ShowAlreadyRunning();
            return false;
        case Unsupported:
            // Files that cannot take a lock should not keep the player from the game.
            m_unlocked = true;
            return true;
        case Failed:
            break;
    }
    ShowFolderProblem(m_settings.userFolder, m_userFolder->GetError());
    return false;
}

// A missing device is not a failure: the manager is kept without one. The player is told in a
// message box, as neither log has its file yet; ConfigureAudio logs the outcome later.
void CEngine::OpenAudio() {
    m_audioManager = std::make_unique<AudioManager>();
    m_audioManager->SetDevice(Platform::OpenAudioDevice());
    if (!m_audioManager->GetDevice()) {
        Platform::ShowMessageBox("Sound Card not detected. The game will continue without audio.", "Warning",
                                 Platform::MessageKind::Plain);
    }
}

// The callbacks hold this object's address, so it must neither move nor go away while the 2D
// engine can still call them.
void CEngine::InstallCallbacks() {
    HGE& hge = GetHGE();
    hge.System_SetState(HGE_FRAMEFUNC, [this] { return FrameFunc(); });
    hge.System_SetState(HGE_RENDERFUNC, [this] { return RenderFunc(); });
    hge.System_SetState(HGE_GFXRESTOREFUNC, [this] { return GfxRestore(); });
    hge.System_SetState(HGE_FOCUSLOSTFUNC, [this] { return FocusLost(); });
    hge.System_SetState(HGE_FOCUSGAINFUNC, [this] { return FocusGain(); });
    hge.System_SetState(HGE_EXITFUNC, [this] { return ExitRequest(); });
}

void CEngine::OpenUserFiles() {
    // The folder comes first, because the log and settings files named below are inside it.
    GetHGE().System_SetFolder(*m_userFolder);
    // The log first, so that it can say what became of a settings file that could not be read.
    GetHGE().System_SetState(HGE_LOGFILE, m_settings.logFile);
    // The order matters: an unreadable file is moved away, the copy then fills the gap, and only
    // after that does the 2D engine get the name. Copying first would find the bad file present
    // and leave it there.
    SetAsideIfUnreadable(*m_userFolder, m_settings.configFile, Platform::IniFile::kMaxBytes);
    CopyUnlessPresent(Platform::ContentPath(m_settings.configFile), *m_userFolder, m_settings.configFile);
    GetHGE().System_SetState(HGE_INIFILE, m_settings.configFile);
    Platform::ReportRegistryTo([](std::string_view line) { Log::Instance().Warning(line); });
}

void CEngine::ApplySettings() {
    HGE& hge = GetHGE();
    hge.System_SetState(HGE_ICON, m_settings.icon);
    hge.System_SetState(HGE_TITLE, m_settings.title);
    // numeric_cast throws if the value does not fit an int, where a plain cast would quietly give
    // a wrong size.
    hge.System_SetState(HGE_SCREENWIDTH, boost::numeric_cast<int>(m_settings.screenWidth));
    hge.System_SetState(HGE_SCREENHEIGHT, boost::numeric_cast<int>(m_settings.screenHeight));
    hge.System_SetState(HGE_WINDOWED, hge.Ini_GetInt(kSystemSection, "Windowed", 0) != 0);
    // SysCursor = 0, also the default, hides the system's cursor, and that is what lets
    // RenderCursorSprite draw the game's own.
    hge.System_SetState(HGE_HIDEMOUSE, hge.Ini_GetInt(kSystemSection, "SysCursor", 0) == 0);
    hge.System_SetState(HGE_FPS, boost::numeric_cast<int>(m_settings.framesPerSecond));
    hge.System_SetState(HGE_SHOWSPLASH, false);
    // Sound goes through AudioManager and its own device, so the 2D engine's sound stays off.
    hge.System_SetState(HGE_USESOUND, false);
}

void CEngine::ConfigureAudio() {
    ReportProgress("AudioManager is created.");
    if (!m_audioManager->GetDevice()) {
        return ReportWarning("Audio device is NOT created.");
    }
    m_audioManager->SetSoundVolume(GetHGE().Ini_GetFloat(kSystemSection, "SoundVolume", kDefaultSoundVolume));
    m_audioManager->SetMusicVolume(GetHGE().Ini_GetFloat(kSystemSection, "MusicVolume", kDefaultMusicVolume));
    ReportProgress("Audio device is created.");
}

// Having no pack configured counts as success; a pack that is named but cannot be attached ends
// the start-up.
bool CEngine::AttachResourcePack() {
    if (m_settings.resourcePack.empty() ||
        GetHGE().Resource_AttachPack(m_settings.resourcePack, m_settings.packPassword)) {
        return true;
    }
    ReportError("Error ResPack attaching.");
    return false;
}

// Nothing here stops the start-up. Without a script m_resourceScript stays null, and no cursor
// sprite is drawn.
void CEngine::LoadResourceScript() {
    if (m_settings.resourceScript.empty()) {
        return ReportWarning("Resource file is not used.");
    }
    m_resourceScript = std::make_unique<hgeResourceManager>(m_settings.resourceScript);
    ReportProgress("ResourceManager is created. Resource file: " + m_settings.resourceScript);
    if (m_resourceScript->Precache(kStartUpResourceGroup)) {
        ReportProgress("Init resource group is loaded.");
    } else {
        ReportWarning("Init resource group is NOT loaded.");
    }
}

// Needs an Initialize that returned true, since FrameFunc uses the managers without checking them.
// System_Start returns when the main loop ends.
void CEngine::Run() {
    if (m_hge) {
        GetHGE().Random_Seed(0);
        GetHGE().System_Start();
    }
}

bool CEngine::FrameFunc() {
    BeginFrame();
    // The time scale slows or speeds up entities, audio and the game alike: at 0.5, a frame of
    // 0.02 s counts as 0.01 s.
    const float dt = GetHGE().Timer_GetDelta() * m_timeScale;
    // Read once, before any update, so that the cursor sprite is later drawn where this frame's
    // updates saw the mouse.
    m_mouse = Orvane::GetMousePosition();
    m_entityManager->Update(dt);
    m_audioManager->Update(dt);
    Update(dt);
    // True tells the 2D engine to leave its main loop.
    return m_quit;
}

bool CEngine::RenderFunc() {
    HGE& hge = GetHGE();
    hge.Gfx_BeginScene();
    hge.Gfx_Clear(m_settings.clearColor);
    // Later drawing covers earlier drawing at the same depth, so the game's own Render comes after
    // the entities and the cursor comes last.
    m_entityManager->Render();
    Render();
    RenderCursorSprite();
    hge.Gfx_EndScene();
    return false;
}

void CEngine::RenderCursorSprite() {
    // Drawn only while the system's cursor is hidden, so that two cursors do not show at once, and
    // only while the mouse is over the window.
    if (!m_drawsCursor || !m_resourceScript || !GetHGE().System_GetState(HGE_HIDEMOUSE) ||
        !GetHGE().Input_IsMouseOver()) {
        return;
    }
    if (const auto sprite = m_resourceScript->GetSprite(m_cursorSprite)) {
        sprite->Render(m_mouse.x, m_mouse.y);
    }
}

// The point is the centre of the frame, and thickness grows outwards one unit at a time. With x =
// 100, width 10 and thickness 2, the sides are at 95 and 105, then at 94 and 106. A thickness of 0
// or less draws nothing.
void CEngine::DrawRectFrame(float x, float y, float width, float height, int thickness, Platform::Color color) const {
    HGE& hge = GetHGE();
    for (int i = 0; i < thickness; ++i) {
        const float halfWidth = width / 2 + static_cast<float>(i);
        const float halfHeight = height / 2 + static_cast<float>(i);
        const float left = x - halfWidth, right = x + halfWidth;
        const float top = y - halfHeight, bottom = y + halfHeight;
        hge.Gfx_RenderLine(left - 1, top, right, top, color, kLineDepth);
        hge.Gfx_RenderLine(left, bottom, right, bottom, color, kLineDepth);
        hge.Gfx_RenderLine(left, top, left, bottom, color, kLineDepth);
        hge.Gfx_RenderLine(right, top, right, bottom, color, kLineDepth);
    }
}

void CEngine::Shutdown() {
    // The flag is set before any work, so the destructor's call after an explicit Shutdown, or a
    // call made from within one, does nothing.
    if (std::exchange(m_shutDown, true)) {
        return;
    }
    // Entities go while the scripts can still run; closing the Lua VM may then leave or make
    // others, which EndScene deletes.
    if (m_entityManager) {
        m_entityManager->DeleteAll();
    }
    if (Orvane::CSingleton<Orvane::LuaVM>::Exists()) {
        Orvane::LuaVM::Instance().Close();
    }
    ReleaseInterface();
    if (m_hge) {
        EndScene();
        EndAudio();
        EndResources();
        EndPlatform();
    }
    // The registry's reports go to the log, so they are cut off before the singletons are
    // destroyed.
    Platform::ReportRegistryTo({});
    Orvane::DestroySingletons();
    LetGoOfUserFolder();
    // Let go last, as the steps above still log through the 2D engine and reset its files.
    m_hge.reset();
}

void CEngine::EndScene() {
    // What is left is what scripts owned, or made in their last calls.
    while (m_entityManager && !m_entityManager->IsEmpty()) {
        // Repeated because deleting entities can make new ones. The manager is null if Initialize
        // stopped before making it.
        m_entityManager->DeleteAll();
    }
    m_entityManager.reset();
    ReportDestroyed("EntityManager", CCountBase::GetLiveCount());
}

void CEngine::EndAudio() {
    m_audioManager.reset();
    ReportDestroyed("AudioManager", CTrack::GetLiveCount());
}

// Runs before EndPlatform, so that resources are released while the 2D engine that they were
// loaded through is still running.
void CEngine::EndResources() {
    if (Orvane::CResourceManager::Exists()) {
        Orvane::CResourceManager::Instance().Clear();
    }
    if (m_resourceScript) {
        m_resourceScript->Purge();
        m_resourceScript.reset();
        ReportProgress("ResourceManager is destroyed.");
    }
}

void CEngine::LetGoOfUserFolder() {
    // The 2D engine may outlive this object, and with it the folder that its files are inside.
    if (m_hge) {
        GetHGE().System_SetState(HGE_LOGFILE, "");
        GetHGE().System_SetState(HGE_INIFILE, "");
        GetHGE().System_SetFolder(Platform::Folder::Plain());
    }
}

void CEngine::EndPlatform() {
    GetHGE().System_Shutdown();
    // Can still be logged, because m_hge keeps the 2D engine object alive after System_Shutdown.
    ReportProgress("HGE is destroyed.");
}

}  // namespace QuorFramework
