/*
 * Runs a level from loading to its end and carries each found object to the panel. The constructor
 * builds the inventory, panel and play field before it runs the level's script. A find passes from
 * OnObjectFound, which starts the flight and its timers, to OnObjectAddToPanel, which settles the
 * task and asks CheckAllItemsFound. The tasks' remaining objects and m_inFlightCount decide
 * together when everything is done. Flights and arrivals are timed separately, so a loss of focus
 * has to halt both.
 */
#include "src/Screens/Level/LevelScreen.h"

#include <algorithm>

#include "engine/core/log/Log.h"
#include "engine/core/script/LuaVM.h"
#include "src/Base/GameManager/GameManager.h"
#include "src/Screens/Level/Flight.h"
#include "src/Screens/Level/Inventory.h"
#include "src/Screens/Level/Panel.h"
#include "src/Screens/Level/PlayField/PlayField.h"
#include "src/Screens/Level/Tween.h"
#include "src/Screens/MenuScreen.h"
#include "src/Screens/PauseScreen.h"

using namespace Orvane;

namespace {

constexpr float kPauseLayer = 50000;
constexpr float kHeightAboveCornice = 10;
constexpr float kFadeSeconds = 0.3f;
constexpr float kMenuStartOpacity = 0.2f;

}  // namespace

void LoadLevel(const std::string& name, const std::string& scriptPath) {
    auto* level = new CLevelScreen(name, scriptPath);
    // The level becomes the current screen before its script hears "OnLoaded", so a handler that
    // looks up the current screen finds this level.
    CGameManager::Instance().SetCurrentScreen(level);
    level->Tell("OnLoaded");
}

CLevelScreen::CLevelScreen(const std::string& name, const std::string& scriptPath)
    : CGameScreen(name), m_scriptObject(*LuaVM::Instance().GetBridge()) {
    m_inventory = new CInventory(this);
    m_inventory->AttachTo(this);
    m_panel = new CPanel(this);
    m_panel->AttachTo(this);
    m_playField = new CPlayField(this);
    m_playField->SetName(scriptPath);
    m_playField->AttachTo(this);

    LuaVM::Instance().RunFile(scriptPath);
    // Until this call returns, m_scriptObject is nil, so a Tell made while the script or this
    // function runs is dropped.
    m_scriptObject = CallScriptFunction(name, name);
    if (m_scriptObject.IsNil()) {
        Log::Instance().Warning("The level " + name + " has no script object, so its script is asked nothing.");
    }
    m_panel->FillTaskList();
    CGameManager::Instance().SavePlayers();
}

void CLevelScreen::OnDeleting() {
    // The script hears of the end first, while the level's parts can still be asked for.
    Tell("OnDestroy");
    CGameScreen::OnDeleting();
    // Once more, for whatever has been attached since the level was destroyed.
    Destroy();
    for (CEntity* stray : m_strays) {
        stray->Destroy();
    }
}

void CLevelScreen::DestroySelf() {
    Destroy();
    if (m_playField) {
        for (CGameObject* object : m_playField->GetObjects()) {
            object->ResetParticleSystem();
        }
    }
    // Found objects have left the play field, so the loop above does not reach them. Opacity 0
    // hides each one at once, wherever it is in its flight or fade.
    for (CGameObject* object : m_found) {
        object->SetOpacity(0);
        object->ResetParticleSystem();
        object->Destroy();
    }
}

void CLevelScreen::ExitToMenu() {
    auto* menu = new CMenuScreen("MenuScreen");
    menu->ScreenShow();
    menu->SetOpacity(kMenuStartOpacity);
    DestroySelf();
    if (m_playField) {
        m_playField->Stop();
    }
}

void CLevelScreen::Update(float dt) {
    CGameScreen::Update(dt);
    const hgeRef hge;
    // The cheat tells the script directly: no task is marked as found and m_inFlightCount keeps
    // its value, so HasTaskObjects may still be true in the handler.
    if (hge->Input_KeyDown(HGEK_F10) && hge->Ini_GetInt("System", "CheatsEnabled", 0) != 0) {
        Tell("OnAllItemsFound");
    }
}

void CLevelScreen::OnFocusLost() {
    if (m_playField) {
        m_playField->Stop();
    }
    for (CEntity* screen : std::initializer_list<CEntity*>{m_panel, m_inventory}) {
        if (screen) {
            screen->OnFocusLost();
            screen->Stop();
        }
    }
    for (CGameObject* object : m_found) {
        object->Stop();
    }
    // The arrival in OnObjectFound is a timer of its own and does not watch the flight. If it ran
    // on while the objects stand still, they would fade before they reach their line.
    GetTimer().Pause();
    CGameScreen::OnFocusLost();
}

void CLevelScreen::OnFocusGained() {
    CGameScreen::OnFocusGained();
    GetTimer().Continue();
    for (CEntity* part : std::initializer_list<CEntity*>{m_playField, m_panel, m_inventory}) {
        if (part) {
            part->Go();
        }
    }
    for (CGameObject* object : m_found) {
        object->Go();
    }
}

void CLevelScreen::OnButtonPress(const std::string& name) {
    if (name == "Pause") {
        Pause();
    } else {
        Tell("OnButtonPress", name);
    }
}

void CLevelScreen::Pause() {
    auto* pause = new CPauseScreen(this);
    pause->SetLayer(kPauseLayer);
    // The pause screen is not attached to the level, so it is listed as a stray and destroyed in
    // OnDeleting.
    EndWithLevel(pause);
    GetManager().SetFocusTo(pause);
}

void CLevelScreen::OnQuestionAnswerAlt(const std::string& answer, int /*value*/) {
    if (answer == "Resume") {
        Go();
    }
}

void CLevelScreen::AddTask(const CTask& task) {
    // The map points at the stored copy, not at the argument. A deque leaves its elements in place
    // when it grows at the end, so these pointers outlast later calls.
    CTask& copy = m_tasks.emplace_back(task);
    for (const std::string& name : copy.GetObjects()) {
        m_taskByObject[name] = &copy;
    }
}

CTask* CLevelScreen::GetTask(const std::string& objectName) const {
    const auto found = m_taskByObject.find(objectName);
    return found == m_taskByObject.end() ? nullptr : found->second;
}

bool CLevelScreen::HasTask(const std::string& singularKey) const {
    return std::any_of(m_tasks.begin(), m_tasks.end(),
                       [&](const CTask& task) { return task.GetTextSingular() == singularKey; });
}

bool CLevelScreen::HasTaskObjects() const {
    return std::any_of(m_tasks.begin(), m_tasks.end(), [](const CTask& task) { return task.GetNumberOfObjects() > 0; });
}

void CLevelScreen::RemoveTasksActiveStates(const std::string& prefix) const {
    if (const auto player = CGameManager::Instance().GetCurrPlayer()) {
        for (const CTask& task : m_tasks) {
            // For a level "Attic", a task "KEY" and the prefix "Old", this removes the value
            // "Attic(KEY)" from the state "OldTaskIsActive".
            player->m_gameState.RemoveState(prefix + "TaskIsActive", GetName() + "(" + task.GetTextSingular() + ")");
        }
    }
}

bool CLevelScreen::WasFoundAlready(const std::string& objectName) const {
    const CTask* task = GetTask(objectName);
    // The map keeps a name after its task has given it up, so a mapped name that the task no
    // longer has was found. A name of no task gives false.
    return task && !task->HasObject(objectName);
}

void CLevelScreen::OnObjectFound(CGameObject& object) {
    const std::string name = object.GetName();
    if (!IsTaskObject(name) || WasFoundAlready(name)) {
        Log::Instance().Warning((IsTaskObject(name) ? "Object was found already: " : "Object belongs to no task: ") +
                                name);
        // The play field lets go of it all the same, so it ends with the level.
        object.TieTo(*this);
        if (!IsTaskObject(name)) {
            // With no line to fly to, it goes where it stands, as a found object goes at its line.
            FadeAway(object);
        }
        return;
    }
    CTask& task = *GetTask(name);
    task.OnObjectFound(name);

    RaiseAbovePanel(object);
    StartFlight(object, m_panel ? m_panel->GetTaskTextPos(task.GetTextSingular()) : hgeVector());
    // A script may destroy the object before either timer fires, so both hold a handle, and the
    // name is copied for the arrival.
    const Handle<CGameObject> flying = &object;
    const auto addTrail = [flying] {
        if (flying) {
            flying->AddParticleSystem("data/ParticleSystem/ObjectMoveTail.psi", "ZoneHighlightParticle", true);
        }
    };
    GetTimer().Add(addTrail, kPulseSeconds);
    GetTimer().Add([this, flying, name, &task] { OnObjectAddToPanel(flying, name, task); }, kArrivalSeconds);
    ++m_inFlightCount;
    m_found.Add(&object);
    object.TieTo(*this);

    if (!HasTaskObjects()) {
        // This is told as the last flight starts, "OnAllItemsFound" only once nothing is in
        // flight. With two objects flying, the first arrival takes the count from 2 to 1 and stays
        // silent; the second reaches 0.
        Tell("OnLastItemFound", name);
    }
}

void CLevelScreen::RaiseAbovePanel(CGameObject& object) const {
    if (!m_panel) {
        return;
    }
    if (const CGameObject* background = m_panel->GetObject("background")) {
        object.SetLayer(background->GetLayer());
    }
    if (const CGameObject* cornice = m_panel->GetObject("cornice")) {
        object.SetZ(cornice->GetScrZ() + kHeightAboveCornice);
    }
}

void CLevelScreen::OnObjectAddToPanel(CGameObject* object, const std::string& name, CTask& task) {
    task.RemoveObjectInFlight(name);
    if (m_panel) {
        m_panel->UpdateTaskLine(task);
    }
    Log::Instance().Debug("Object added to panel: " + name);
    --m_inFlightCount;
    if (object) {
        FadeAway(*object);
    }
    Tell("OnObjectReachPanel", object);

    // The panel is tested again because the script has just run and may have destroyed it. The
    // button is hidden before the script hears "OnAllItemsFound".
    if (m_panel && m_inFlightCount == 0 && !HasTaskObjects()) {
        m_panel->HideBackButton();
    }
    CheckAllItemsFound();
}

void CLevelScreen::FadeAway(CGameObject& object) {
    // The fade starts from the present opacity, so an object that is already half transparent does
    // not flash up.
    Tween(object, Channel::Opacity, object.GetOpacity(), 0, kFadeSeconds);
    // The trail goes with the object: it would otherwise burn on over the task line for the rest of the level.
    const auto destroy = [fading = Handle(&object)] {
        if (fading) {
            fading->ResetParticleSystem();
            fading->Destroy();
        }
    };
    GetTimer().Add(destroy, kFadeSeconds);
}

void CLevelScreen::CheckAllItemsFound() const {
    if (m_inFlightCount == 0 && !HasTaskObjects()) {
        Tell("OnAllItemsFound");
    }
}
