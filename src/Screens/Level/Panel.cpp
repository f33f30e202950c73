/*
 * Moves the panel's parts from mode to mode, times the recharge of hint and skip, and passes mouse
 * and key events to the panel's script. SetMode undoes Comics, updates what the mouse ignores,
 * runs the new mode's Enter method and then tells the script. Hint and skip share m_delayTimer;
 * m_inMiniGame selects the button and the full time, so it must be right before SetDelayTimer is
 * called. Update counts the delay down through SetDelayTimer, which also redraws the timer.
 */
#include "src/Screens/Level/Panel.h"

#include <algorithm>
#include <utility>

#include "engine/core/app/Mouse.h"
#include "engine/core/base/Text.h"
#include "engine/core/resources/Localization.h"
#include "engine/core/script/LuaVM.h"
#include "engine/media/audio/AudioManager.h"
#include "src/Base/GameApp.h"
#include "src/Base/GameManager/GameManager.h"
#include "src/Screens/Level/PlayField/PlayField.h"

using namespace Orvane;
using QuorFramework::GetEngine;

namespace {

constexpr float kRaisedY = 720;
constexpr float kSideSlide = 200;
constexpr float kComicsDrop = 50;
constexpr float kCorniceRise = 6;
constexpr float kCaptionZ = 3;
constexpr Point kBackCaption{2, 0};
constexpr Point kLeftCaption{-20, 23};

constexpr std::pair<const char*, float> kTimerDepths[] = {
    {"timer_back1", 1}, {"timer_back2", 1.5f}, {"timer_filled", 4}};
constexpr PanelParts::Names kLeftSide{"left", "button_l_inventory", "button_l_hint", "button_down_l"};
constexpr PanelParts::Names kBackParts{"cornice", "background_comics", "Shadow", "drop_curtain", "background"};
constexpr PanelParts::Names kRechargingButtons{"button_l_skip", "button_l_hint"};
constexpr PanelParts::Names kIgnoredInComics{"button_l_hint", "button_l_inventory", "button_l_skip", "button_r"};

struct Recharge {
    float normal;
    float expert;
};

constexpr Recharge kHintSeconds{60, 90};
constexpr Recharge kSkipSeconds{120, 180};

CGameState* FindGameState() {
    const auto player = CGameManager::Instance().GetCurrPlayer();
    // The pointer leads into the player's own record, so callers fetch it anew for each use. It is
    // null while there is no current player.
    return player ? &player->m_gameState : nullptr;
}

float ForPlayMode(Recharge seconds) {
    CGameState* state = FindGameState();
    const auto* mode = state ? state->GetState("ChosedPlayMode") : nullptr;
    // Without a player or a stored mode the normal time applies: a hint takes 60 seconds then, and
    // 90 with "Expert".
    return mode && mode->HasValue("Expert") ? seconds.expert : seconds.normal;
}

bool IsComics(EPanelMode mode) {
    return mode == EPanelMode::Comics || mode == EPanelMode::ComicsLowered;
}

/// Cuts off the top of the picture, so that the bar grows upwards from a bottom edge that stays put.
void ShowLowerPart(hgeAnimation& bar, float fractionCut) {
    const hgeVector size = QuorFramework::GetTextureSize(bar.GetTexture());
    const float height = size.y * (1 - fractionCut);
    // For a texture 80 high and a cut of 0.25, the rectangle starts at 20 and is 60 high, and the
    // hot spot's y is 60 - 40 = 20. The bottom edge lies 60 - 20 = 40 below the hot spot, just as
    // it does uncut, at 80 - 40.
    bar.SetTextureRect(bar.GetTextureRect().x, size.y * fractionCut, bar.GetTextureRect().width, height);
    bar.SetHotSpot(size.x / 2, height - size.y / 2);
}

}  // namespace

float GetStartHintTimer() {
    return ForPlayMode(kHintSeconds);
}

float GetStartMiniGameTimer() {
    return ForPlayMode(kSkipSeconds);
}

CPanel::CPanel(CLevelScreen* level) : CGameScreen(""), m_level(level) {
    LuaVM::Instance().RunFile("data/Scripts/screens/panel.lua");
    // This has to come before the captions and depths below, which look parts up by name and pass
    // over those that do not exist yet.
    CallScriptFunction("PanelOnSceneLoad", this);

    MakeCaption(CLocalization::Instance().GetString("BACK"), kBackCaption, "button_down_r");
    MakeCaption("", kLeftCaption, "left");
    m_parts.Hide({"button_down_l"});
    for (const auto& [name, z] : kTimerDepths) {
        if (CGameObject* part = m_parts.Find(name)) {
            part->SetZ(z);
        }
    }
}

void CPanel::MakeCaption(const std::string& text, Point position, const char* partName) {
    if (CGameObject* part = m_parts.Find(partName)) {
        CTextEntity* caption = CreateTextEntityWOLocalization(kPanelFont, text);
        caption->SetZ(kCaptionZ);
        caption->SetTextAlignment(HGETEXT_CENTER | HGETEXT_MIDDLE);
        caption->AttachTo(part);
        caption->SetXY(position.x, position.y);
    }
}

void CPanel::Update(float dt) {
    CGameScreen::Update(dt);
    if (m_delayTimer > 0) {
        // The clamp makes the delay end at exactly 0, which ShowReady tests for: 0.01 left and a
        // frame of 0.016 give 0, not -0.006. From then on this branch is skipped.
        SetDelayTimer(std::max(m_delayTimer - dt, 0.f));
    }
    const Point mouse = GetMousePosition();
    CallScriptFunction("PanelOnUpdate", dt);
    // The hit test follows the script's update, so it sees parts where the script has just put
    // them.
    SetObjectUnderMouse(FindObjectsAtPoint(mouse, GetObjects(), m_ignored));

    const hgeRef hge;
    if (m_underMouse && hge->Input_KeyDown(HGEK_LBUTTON)) {
        CallScriptFunction("PanelOnObjectMouseDown", m_underMouse);
    }
    // The handle is tested again, as the mouse-down handler above may have destroyed the object.
    if (m_underMouse && hge->Input_KeyUp(HGEK_LBUTTON)) {
        CallScriptFunction("PanelOnObjectMouseUp", m_underMouse);
    }
    if (hge->Input_KeyDown(HGEK_ESCAPE)) {
        CallScriptFunction("StartIngameMenu");
    }
}

void CPanel::SetObjectUnderMouse(CGameObject* object) {
    // The new object is stored before either handler runs. A previous object that has been
    // destroyed reads as null and gets no leave call.
    CGameObject* previous = std::exchange(m_underMouse, object);
    if (previous && previous != object) {
        CallScriptFunction("PanelOnObjectMouseLeave", previous);
    }
    if (object && previous != object) {
        CallScriptFunction("PanelOnObjectMouseEnter", object);
    }
}

void CPanel::OnButtonPress(const std::string& name) {
    GetEngine()->GetAudioManager().PlaySound("OnButtonPress", false);
    if (name == "Exit") {
        Stop();
    } else if (name == "Hint") {
        GiveHint();
    } else if (name == "Close" && m_level) {
        m_level->OnClose();
    }
}

void CPanel::GiveHint() {
    if (m_level && m_level->GetPlayField()) {
        m_level->GetPlayField()->ChooseHintObject();
    }
    // The delay is not checked here; ShowRecharging stops the hint button while it runs.
    SetDelayTimer(GetStartHintTimer());
}

void CPanel::OnButtonMouseEnter(const std::string& /*name*/) {
    GetEngine()->GetAudioManager().PlaySound("MouseOver", false);
}

void CPanel::OnQuestionAnswer(const std::string& answer, int /*value*/) {
    if (answer == "Resume") {
        Go();
    } else if (answer == "EXIT_TO_MENU" && m_level) {
        m_level->ScreenDestroy();
        if (CPlayField* playField = m_level->GetPlayField()) {
            playField->Stop();
        }
        GetGameApp()->SetCustomCursor("CursorDefault");
    }
}

void CPanel::SetMode(EPanelMode mode) {
    // Some Enter methods shift parts by a distance rather than to a place, so entering the same
    // mode twice would shift them twice.
    if (mode == m_mode) {
        return;
    }
    const EPanelMode previous = std::exchange(m_mode, mode);
    if (previous == EPanelMode::Comics) {
        LeaveComics();
    }
    // Between Comics and ComicsLowered the parts stay ignored. A change between two other modes
    // leaves the ignored names alone, so one that was added elsewhere survives it.
    for (const char* name : kIgnoredInComics) {
        if (IsComics(mode)) {
            IgnoreOnTestPoint(name);
        } else if (IsComics(previous)) {
            DoNotIgnoreOnTestPoint(name);
        }
    }
    EnterMode(previous);
    CallScriptFunction("PanelOnModeChanged", this);
}

void CPanel::EnterMode(EPanelMode previous) {
    switch (m_mode) {
        case EPanelMode::Lowered:
            return EnterLowered();
        case EPanelMode::Search:
            return EnterSearch();
        case EPanelMode::Comics:
            return EnterComics();
        case EPanelMode::MiniGame:
            return EnterMiniGame();
        case EPanelMode::Raised:
            return EnterRaised();
        case EPanelMode::ComicsLowered:
            return EnterComicsLowered(previous == EPanelMode::Initial);
        case EPanelMode::Initial:
            return;
    }
}

void CPanel::LeaveComics() {
    m_parts.SlideXBy(kLeftSide, kSideSlide);
    // SlideSidesOut moved these by 199, 198 and 197, so a round through Comics leaves them 1, 2
    // and 3 further left.
    m_parts.SlideXBy({"button_r", "right", "button_down_r"}, -kSideSlide);
    m_parts.Fade({"background_comics"}, 1, 0);
}

void CPanel::SlideSidesOut() {
    m_parts.SlideXBy(kLeftSide, -kSideSlide);
    // These go out a little less far than they come back. Scripts may rely on it.
    m_parts.SlideXBy({"button_r"}, kSideSlide - 1);
    m_parts.SlideXBy({"right"}, kSideSlide - 2);
    m_parts.SlideXBy({"button_down_r"}, kSideSlide - 3);
}

void CPanel::EnterComics() {
    SlideSidesOut();
    m_taskLines.SetTaskLinesShown(false);
    m_parts.Fade({"background_comics"}, 0, 1);
    m_parts.SetVisible({"background"}, false);
    // The fade alone would not bring the picture back after EnterMiniGame, which switches its
    // visibility off.
    m_parts.SetVisible({"background_comics"}, true);
    m_parts.Hide({"button_down_l", "button_down_r", "drop_curtain", "cornice"});
}

void CPanel::EnterComicsLowered(bool atOnce) {
    SlideSidesOut();
    // Only the drop is immediate when the panel starts out in this mode; the sides slide in either
    // case.
    if (atOnce) {
        m_parts.With(kBackParts, [](CGameObject& part) { part.SetY(part.GetY() + kComicsDrop); });
    } else {
        m_parts.SlideYBy(kBackParts, kComicsDrop);
    }
}

void CPanel::EnterLowered() {
    // The flag is cleared first, so that SetDelayTimer attaches the timer to the hint button. The
    // zero then discards whatever recharge was left, and the hint is ready.
    m_inMiniGame = false;
    SetDelayTimer(0);
    m_taskLines.SetTaskLinesShown(false);
    m_parts.SlideYTo({"background"}, kLoweredY);
    m_parts.SetVisible({"background"}, false);
    m_parts.Show({"button_l_inventory", "cornice"});
    m_parts.Hide({"button_l_hint", "button_l_skip", "button_down_l", "button_down_r", "drop_curtain"});
}

void CPanel::EnterSearch() {
    m_inMiniGame = false;
    m_taskLines.SetTaskLinesShown(true);
    m_parts.SlideYTo({"background"}, kRaisedY);
    m_parts.SetVisible({"background"}, true);
    m_parts.Show({"button_l_hint", "drop_curtain"});
    m_parts.Hide({"button_l_inventory", "button_l_skip", "button_down_r"});
    // Further on every entry. Scripts may rely on it.
    m_parts.With({"cornice"}, [](CGameObject& cornice) {
        // A larger y in the hot spot draws the picture higher while the cornice's own position
        // stays: 6 after the first entry, 12 after the second.
        const hgeVector hotSpot = cornice.GetAnimation()->GetHotSpot();
        cornice.GetAnimation()->SetHotSpot(hotSpot.x, hotSpot.y + kCorniceRise);
    });
}

void CPanel::EnterMiniGame() {
    // The exchange sets the flag before SetDelayTimer reads it. Only Lowered and Search clear it,
    // so going to Raised and back does not start the skip's recharge again. A delay that is still
    // running is kept and goes on as the skip's.
    if (!std::exchange(m_inMiniGame, true) && m_delayTimer <= 0) {
        SetDelayTimer(GetStartMiniGameTimer());
    }
    m_taskLines.SetTaskLinesShown(false);
    m_parts.With({"background"}, [](CGameObject& background) { background.SetY(kLoweredY); });
    m_parts.SetVisible({"background", "background_comics"}, false);
    m_parts.Show({"button_l_skip"});
    m_parts.Hide({"button_l_hint", "button_l_inventory", "button_down_l", "button_down_r", "drop_curtain", "cornice"});
}

void CPanel::EnterRaised() {
    m_parts.SlideYTo({"background"}, kRaisedY);
    m_parts.Show({"cornice"});
}

void CPanel::SetDelayTimer(float seconds) {
    CGameObject* button = m_parts.Find(m_inMiniGame ? "button_l_skip" : "button_l_hint");
    m_parts.With({"timer_back1", "timer_filled"}, [button](CGameObject& part) { part.AttachTo(button); });

    // ShowReady needs both values: the old delay tells whether the timer was ready before, and the
    // new one must already be stored when it looks.
    const bool wasReady = std::exchange(m_delayTimer, seconds) <= 0;
    if (seconds > 0) {
        // A delay left from a longer recharge shows no charge until it is within this one's time.
        const float full = m_inMiniGame ? GetStartMiniGameTimer() : GetStartHintTimer();
        // With 100 seconds left from a skip and a hint time of 60, the quotient is capped at 1 and
        // the whole bar is cut off. At 30 seconds it is 0.5, and the lower half shows.
        ShowRecharging(std::min(seconds / full, 1.f));
    } else {
        ShowReady(wasReady);
    }
    // Stored in Search mode only, so the skip's delay in a mini-game does not overwrite the
    // hint's. During a countdown this happens in every frame.
    if (CGameState* state = FindGameState(); state && m_mode == EPanelMode::Search) {
        state->SetState("HintTimer", FloatToString(seconds));
    }
}

void CPanel::ShowRecharging(float fractionLeft) {
    m_parts.Hide({"timer_filled"});
    m_parts.With({"timer_back2"}, [=](CGameObject& bar) { ShowLowerPart(*bar.GetAnimation(), fractionLeft); });
    m_parts.Stop(kRechargingButtons);
    m_parts.Show({"timer_back1", "timer_back2"});
}

void CPanel::ShowReady(bool wasReady) {
    // When a recharge has just run out, the delay is 0 and wasReady false, so only the filled
    // timer appears. A repeated zero, as EnterLowered may send, also shows the two back pictures.
    if (wasReady || m_delayTimer == 0) {
        m_parts.Show({"timer_filled"});
        m_parts.Go({"timer_filled"});
    }
    if (wasReady) {
        m_parts.Show({"timer_back1", "timer_back2"});
    }
    // Undoes the stop in ShowRecharging, for both buttons, whichever of them is in use.
    m_parts.Go(kRechargingButtons);
    m_parts.SetVisible({"skip", "hint"}, true);
    m_parts.SetVisible({"skip_mouse_over", "skip_mouse_pressed", "hint_mouse_over", "hint_mouse_pressed"}, false);
}

void CPanel::FillTaskList() {
    if (m_level) {
        m_taskLines.FillTaskList(m_level->GetTasks(), m_parts.Find("background"));
    }
}

hgeVector CPanel::GetTaskTextPos(const std::string& singularKey) {
    const CGameObject* background = m_parts.Find("background");
    // The cast gives both branches the same base type, so the reference binds to the part or the
    // panel itself and copies neither.
    const CEntity& fallback = background ? *background : static_cast<const CEntity&>(*this);
    // A task without a line still yields a target, the background's position or else the panel's,
    // so a found object has somewhere to fly.
    return m_taskLines.GetTaskTextPos(singularKey).value_or(hgeVector(fallback.GetScrX(), fallback.GetScrY()));
}
