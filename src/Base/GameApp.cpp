/*
 * Drives the game from start to exit: the constructor fills in the settings, Initialize brings up
 * the engine, the player roster and then the scripts, and each Update moves the external link, the
 * waiting cursor and the global timer on before the base class does its part. m_initialized
 * divides the two phases: before it is set, focus changes, window mode changes and system messages
 * are not passed to the scripts. Cursors are made on first use and kept by name. An exit request
 * and a link that falls due both go through PerformExit, which also saves the players.
 */
#include "src/Base/GameApp.h"

#include <optional>

#include "engine/core/app/Console.h"
#include "engine/core/resources/Localization.h"
#include "engine/core/resources/ResourceManager.h"
#include "engine/core/script/LuaVM.h"
#include "engine/core/services/Folders.h"
#include "engine/platform/resources/hgeResourceManager.h"
#include "engine/scene/MouseHolder.h"
#include "src/Base/GameManager/GameManager.h"
#include "src/Base/bindings/Bindings.h"

using Orvane::CLocalization;
using Orvane::LuaVM;

namespace {

constexpr int kIcon = 101;
constexpr float kSecondsBeforeSuspending = 1;
constexpr int kCannotSwitchCode = 57;
constexpr int kOtherMessageCode = -1;
constexpr const char* kDefaultCursor = "CursorDefault";

// An empty optional means that the font keeps the value it was loaded with.
struct FontSettings {
    const char* file;
    std::optional<Platform::Color> color;
    std::optional<float> tracking;
    std::optional<float> spacing;
};

constexpr float kTightTracking = -8;
constexpr FontSettings kFonts[] = {
    {"data/Font/options.fnt", Platform::kWhite, kTightTracking, {}},
    {"data/Font/items.fnt", Platform::kWhite, kTightTracking, {}},
    {"data/Font/default.fnt", Platform::kWhite, kTightTracking, {}},
    {"data/Font/comics.fnt", Platform::kWhite, kTightTracking, 0.5f},
    {"data/Font/player_name.fnt", {}, kTightTracking, {}},
    {"data/Font/ingame_menu.fnt", {}, kTightTracking, {}},
    {"data/Font/main.fnt", {}, {}, {}},
};

constexpr std::pair<std::string_view, hgeSystemCursor> kSystemCursors[] = {
    {"CursorActive", hgeSystemCursor::Hand},
    {"CursorGlass", hgeSystemCursor::Glass},
    {"CursorDoorLeft", hgeSystemCursor::DoorLeft},
    {"CursorDoorRight", hgeSystemCursor::DoorRight},
    {"CursorDoorUp", hgeSystemCursor::DoorUp},
    {"CursorDoorDown", hgeSystemCursor::DoorDown},
    {"CursorDoorRightUp", hgeSystemCursor::DoorRightUp},
    {"CursorDoorRightDown", hgeSystemCursor::DoorRightDown},
    {"CursorDoorLeftUp", hgeSystemCursor::DoorLeftUp},
    {"CursorDoorLeftDown", hgeSystemCursor::DoorLeftDown},
};

// A name outside the table gets the arrow: "CursorGlass" gives Glass, while "CursorDefault" is not
// listed and so gives Arrow.
hgeSystemCursor FindSystemCursor(std::string_view name) {
    for (const auto& [known, cursor] : kSystemCursors) {
        if (known == name) {
            return cursor;
        }
    }
    return hgeSystemCursor::Arrow;
}

// Writes a font's own value back where a row gives none: comics.fnt becomes white with tracking -8
// and spacing 0.5, while main.fnt keeps all three of its values.
void LoadFonts() {
    for (const FontSettings& settings : kFonts) {
        hgeFont& font = *Orvane::CResourceManager::Instance().GetFont(settings.file, true).Get();
        font.SetColor(settings.color.value_or(font.GetColor()));
        font.SetTracking(settings.tracking.value_or(font.GetTracking()));
        font.SetSpacing(settings.spacing.value_or(font.GetSpacing()));
    }
}

void ToggleConsole() {
    Orvane::CConsole& console = Orvane::CConsole::Instance();
    if (console.IsVisible()) {
        console.Close();
    } else {
        console.Open();
    }
}

}  // namespace

GameApp* GetGameApp() {
    return dynamic_cast<GameApp*>(QuorFramework::GetEngine());
}

GameApp::GameApp() {
    m_settings.screenWidth = kScreenWidth;
    m_settings.screenHeight = kScreenHeight;
    m_settings.userFolder = Orvane::FindSaveFolder("Fenwold Studio\\Lanternfold 2\\", ".");
    LuaVM::Instance().SetGlobal("SCR_W", kScreenWidth);
    LuaVM::Instance().SetGlobal("SCR_H", kScreenHeight);
    m_settings.icon = kIcon;
    m_settings.title = "Lanternfold 2";
    m_settings.version = "build 14Apr2011";
    m_settings.resourceScript = "data\\Resource\\main.res";
}

GameApp::~GameApp() {
    // Instance would create a missing manager and run its first script in the middle of the
    // shutdown, so its existence is asked first.
    if (CGameManager::Exists()) {
        CGameManager::Instance().DetachScreens();
    }
    Shutdown();
}

void GameApp::ReleaseInterface() {
    m_cursors.clear();
    m_externalLink.reset();
    CApplication::ReleaseInterface();
}

bool GameApp::Initialize() {
    CLocalization::Instance().LoadStringTable("data\\text\\english.txt");
    if (!CApplication::Initialize()) {
        return false;
    }
    SetCursorMode(Orvane::ECursorDisplayMode::Software);

    // Comes before the uses of Instance below, which would otherwise create the manager and run
    // the first script with no folder held.
    if (!CGameManager::Start("data\\users.xml")) {
        return false;
    }
    CGameManager::Instance().LoadPlayers();
    // From here on window events call script functions, so the flag waits until the players are
    // loaded.
    m_initialized = true;

    LuaVM& scripts = LuaVM::Instance();
    scripts.Bind(&BindGameApp);
    scripts.SetGlobal("APP", this);
    Orvane::CConsole::Instance();
    scripts.SetGlobal("MouseHolder", &CMouseHolder::Instance());
    LoadFonts();
    scripts.CallFunction("PreloadSounds");

    SetDontSuspend(true);
    GetHGE().System_SetState(HGE_TEXTURECLAMP, false);
    SetDrawsCursor(false);
    SetCustomCursor(kDefaultCursor);
    scripts.CallFunction("StartApplication");
    return true;
}

void GameApp::BeginFrame() {
    Orvane::CConsole& console = Orvane::CConsole::Instance();
    const bool toggles = GetHGE().Input_KeyDown(HGEK_GRAVE);
    // Taken before it toggles: the frame that closes the console is still its own.
    if (toggles || console.IsOpen()) {
        console.TakeKeyboard();
    }
    if (toggles) {
        ToggleConsole();
    }
}

bool GameApp::Update(float dt) {
    UpdateExternalLink(dt);
    UpdatePendingCursor(dt);
    // A paused timer gets no time at all, so its calls wait with their remaining delay, while the
    // cursor and the link above go on.
    if (Timer& timer = CGameManager::Instance().GetTimer(); !timer.IsPaused()) {
        timer.Update(dt);
    }
    return CApplication::Update(dt);
}

void GameApp::UpdateExternalLink(float dt) {
    if (!m_externalLink) {
        return;
    }
    m_externalLink->Update(dt);
    if (m_externalLink->IsDue()) {
        PerformExit();
    }
}

// An empty name means that nothing is waiting. With a delay of 0.5 and steps of 0.2 the rest is
// 0.3, 0.1, then -0.1, so the cursor changes in the third update.
void GameApp::UpdatePendingCursor(float dt) {
    if (m_pendingCursor.empty()) {
        return;
    }
    m_pendingCursorDelay -= dt;
    if (m_pendingCursorDelay <= 0) {
        // The exchange empties the name as it hands it on, so the change is made once.
        SetCustomCursor(std::exchange(m_pendingCursor, {}));
    }
}

bool GameApp::Render() {
    RenderElements();
    return false;
}

bool GameApp::FocusLost() {
    CApplication::FocusLost();
    if (m_initialized) {
        LuaVM::Instance().CallFunction("AppFocusLost");
        // The game runs on for a moment, so that the scripts can show that it is paused.
        SetDontSuspend(true);
        // Counts on the global timer, so time in which that timer is paused does not bring the
        // suspension closer.
        CGameManager::Instance().GetTimer().Add([] { GetGameApp()->SetDontSuspend(false); }, kSecondsBeforeSuspending);
    }
    return false;
}

bool GameApp::FocusGain() {
    CApplication::FocusGain();
    if (m_initialized) {
        LuaVM::Instance().CallFunction("AppFocusGain");
    }
    return false;
}

bool GameApp::ExitRequest() {
    PerformExit();
    return true;
}

void GameApp::ShowSystemMessage(const std::string& caption, const std::string& text) {
    if (!m_initialized) {
        return CApplication::ShowSystemMessage(caption, text);
    }
    // The message carries no kind of its own, so it is recognised by comparing it with the
    // localized string: a match sends 57 to the script, any other text -1.
    const bool cannotSwitch = text == CLocalization::Instance().GetString("CANNOT_SWITCH_WINDOWED");
    Orvane::CallScriptFunction("DisplayMessage", caption, text, cannotSwitch ? kCannotSwitchCode : kOtherMessageCode);
}

void GameApp::FullScreenChange() {
    if (m_initialized) {
        LuaVM::Instance().CallFunction("FullScreenChange");
    }
    CApplication::FullScreenChange();
    if (SPlayer* player = CGameManager::Instance().GetCurrPlayer()) {
        player->preferences.fullScreen = IsFullScreen();
    }
}

void GameApp::PerformExit() {
    RequestQuit();
    StoreWindowMode(IsFullScreen());
    CGameManager::Instance().SavePlayers();
}

// Asking again for the cursor that is already set changes nothing. One made earlier is reused from
// m_cursors, so its animation is not started anew.
void GameApp::SetCustomCursor(const std::string& name) {
    if (GetCursor() && GetCursor()->name == name) {
        return;
    }
    std::shared_ptr<Orvane::CCursor>& cursor = m_cursors[name];
    if (!cursor) {
        cursor = MakeCursor(name);
    }
    SetCursor(cursor);
}

void GameApp::SetCustomCursor(const std::string& name, float delay) {
    m_pendingCursor = name;
    m_pendingCursorDelay = delay;
}

// Fills in both forms, the animation and the system cursor, as the display mode can change while
// the cursor is kept in m_cursors.
std::shared_ptr<Orvane::CCursor> GameApp::MakeCursor(const std::string& name) const {
    auto cursor = std::make_shared<Orvane::CCursor>();
    cursor->name = name;
    cursor->animation = GetResourceScript()->GetAnimation(name);
    cursor->systemCursor = FindSystemCursor(name);
    cursor->showBesideArrow = name != kDefaultCursor;
    if (cursor->animation) {
        cursor->animation->Play();
    }
    return cursor;
}
