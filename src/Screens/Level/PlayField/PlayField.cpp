/*
 * Runs the scene of a level between the mouse and the level's script. Each frame Update first
 * settles which object is under the mouse, then lets the script update, then reports clicks on
 * that object and advances the timer. Objects enter through CreateObject and leave through
 * RemoveObjectByName, which keep the level's register, the entity tree and m_objects in step.
 * Handlers called through Tell may change the field while a method is still running, so several
 * methods put their state in order before they call.
 */
#include "src/Screens/Level/PlayField/PlayField.h"

#include <algorithm>
#include <utility>

#include "engine/core/app/Console.h"
#include "engine/core/app/Engine.h"
#include "engine/core/log/Log.h"
#include "engine/core/script/LuaVM.h"
#include "engine/media/audio/AudioManager.h"
#include "engine/media/audio/SoundEntity.h"
#include "src/Base/GameManager/GameManager.h"
#include "src/Screens/Level/Inventory.h"
#include "src/Screens/Level/Panel.h"

using namespace Orvane;
using QuorFramework::GetEngine;

namespace {

constexpr float kHintZ = 120;

// The count must be at least 1. Random_Int includes both ends, hence the - 1: a count of 3 gives
// 0, 1 or 2.
size_t RandomIndex(size_t count) {
    return static_cast<size_t>(hgeRef()->Random_Int(0, static_cast<int>(count) - 1));
}

/// An object that is only faded by an ancestor is out of sight; one that a script made transparent still counts.
bool CanBeHinted(const CGameObject& object) {
    // An own opacity of 0 passes without a look at the screen opacity. An own opacity of 1 with a
    // screen opacity of 0 fails.
    return object.IsVisible() && (object.GetOpacity() <= 0 || object.GetScrOpacity() != 0);
}

}  // namespace

CPlayField::CPlayField(CLevelScreen* level) : m_level(level) {
    GetManager().AddEntity(this);
    LuaVM::Instance().SetGlobal("play_field", this);
    m_hint = new Hint;
    m_hint->Hide();
    m_hint->AttachTo(this);
    m_hint->SetZ(kHintZ);
}

void CPlayField::OnDeleting() {
    CGameManager::Instance().SavePlayers();
}

void CPlayField::Stop() {
    CEntity::Stop();
    ForEachSound(&CEntity::Stop);
}

void CPlayField::Go() {
    CEntity::Go();
    ForEachSound(&CEntity::Go);
}

void CPlayField::ForEachSound(void (CEntity::*operation)()) const {
    for (CEntity* child : GetChildren()) {
        if (dynamic_cast<CSoundEntity*>(child)) {
            (child->*operation)();
        }
    }
}

CGameObject* CPlayField::CreateObject(const std::string& name, CGameObject::Animation animation, float x, float y,
                                      float z, float degrees, float scaleX, float scaleY) {
    // The existing object comes back as it is: the animation, position and scale passed in are
    // dropped.
    if (CGameObject* existing = GetObject(name)) {
        Log::Instance().Error(
            "Trying to create object with dublicating name, \t\t\t\t\t\t reference to existing object returned instead "
            "- " +
            name);
        return existing;
    }
    auto* object =
        new CGameObject(name, std::move(animation), x, y, z, CGameObject::ToRadians(degrees), scaleX, scaleY);
    if (m_level) {
        m_level->AddObject(*object);
    }
    object->AttachTo(this);
    m_objects.Add(*object);
    return object;
}

void CPlayField::RemoveObjectByName(const std::string& name) {
    CGameObject* object = GetObject(name);
    if (!object) {
        return;
    }
    // The handle is emptied before the script hears of it, so a handler that removes the same
    // object again causes no second leave.
    if (object == m_underMouse) {
        m_underMouse = nullptr;
        Tell("OnObjectMouseLeave", object);
    }
    if (m_level) {
        m_level->UnregisterObject(*object);
    }
    object->Detach();
    m_objects.Remove(*object);
}

void CPlayField::DeleteObject(const std::string& name) {
    // The pointer is taken first, because after the removal the name no longer leads to the
    // object.
    if (CGameObject* object = GetObject(name)) {
        RemoveObjectByName(name);
        object->Destroy();
    }
}

CGameObject* CPlayField::FindObjectByPos(hgeVector point) const {
    return FindObjectsAtPoint({point.x, point.y}, m_objects, m_ignored);
}

void CPlayField::IgnoreTaskObjectsOnTestPoint(const CTask& task) {
    m_ignored.insert(task.GetObjects().begin(), task.GetObjects().end());
}

void CPlayField::DoNotIgnoreTaskObjectsOnTestPoint(const CTask& task) {
    // Names ignored singly and names ignored through a task share one set without a count, so this
    // also frees a task object that IgnoreOnTestPoint had added.
    std::erase_if(m_ignored, [&](const std::string& name) { return task.HasObject(name); });
}

void CPlayField::Update(float dt) {
    UpdateObjectUnderMouse();
    // In every frame, and so twice in the first. Level scripts rely on this.
    if (m_underMouse) {
        Tell("OnObjectMouseEnter", m_underMouse);
    }
    Tell("OnUpdate", dt);

    const hgeRef hge;
    // These are two separate tests, so a press and a release within one frame are both reported,
    // the press first.
    if (hge->Input_KeyDown(HGEK_LBUTTON)) {
        OnLeftButton(true);
    }
    if (hge->Input_KeyUp(HGEK_LBUTTON)) {
        OnLeftButton(false);
    }
    if (!m_timer.IsPaused()) {
        m_timer.Update(dt);
    }
}

void CPlayField::UpdateObjectUnderMouse() {
    const hgeVector mouse(GetEngine()->GetMouse().x, GetEngine()->GetMouse().y);
    // Sent in each call, even when the mouse has not moved; the two positions are then equal.
    Tell("OnMouseMove", m_lastMouse, mouse);

    CGameObject* found = IsCovered() ? nullptr : FindObjectByPos(mouse);
    if (found != m_underMouse) {
        // During both calls below m_underMouse is null. If the enter handler takes the new object
        // off the field, RemoveObjectByName therefore sends no leave for it.
        if (CGameObject* previous = std::exchange(m_underMouse, nullptr)) {
            Tell("OnObjectMouseLeave", previous);
        }
        if (found) {
            Tell("OnObjectMouseEnter", found);
        }
        if (found && s_tracksObjectUnderMouse) {
            ConsolePrint("Obj under mouse:" + found->GetName());
        }
        // The script may have taken it off the field meanwhile.
        m_underMouse = m_objects.Contains(found) ? found : nullptr;
    }
    m_lastMouse = mouse;
}

bool CPlayField::IsCovered() const {
    const CPanel* panel = m_level ? m_level->GetPanel() : nullptr;
    if (panel && panel->GetObjectUnderMouse()) {
        return true;
    }
    const CGameObject* item = GetInventory() ? GetInventory()->GetObjectUnderMouse() : nullptr;
    // With no tool in the hand, any inventory item under the mouse covers the field. With the tool
    // "key" in the hand, the item "key" covers it and the item "rope" does not.
    return item && (m_tool.empty() || item->GetName() == m_tool);
}

void CPlayField::OnLeftButton(bool down) {
    if (!down) {
        // A release is told even with nothing under the mouse, so the script's handler must expect
        // an empty object. A press needs an object.
        return Tell("OnObjectMouseUp", m_underMouse);
    }
    if (!m_underMouse) {
        return;
    }
    // m_underMouse is known to be set here, so two empty handles cannot match. The target is kept
    // after the hint is cleared, and ChooseHintObject still avoids it next time.
    if (m_hint && m_underMouse.Get() == m_hintTarget.Get()) {
        m_hint->Clear();
    }
    // The pause holds back only a plain click; a tool in the hand is applied regardless.
    if (!m_tool.empty()) {
        Tell("OnToolApply", m_tool, m_underMouse);
    } else if (!IsPaused()) {
        Tell("OnObjectMouseDown", m_underMouse);
    }
}

void CPlayField::OnObjectFound(CGameObject& object) {
    // The script would hear twice of one find; the level screen warns of it.
    if (m_level && m_level->WasFoundAlready(object.GetName())) {
        return m_level->OnObjectFound(object);
    }
    // A copy, for the lookup after the script and the level have had their turn. If one of them
    // has already removed the object, RemoveObjectByName finds nothing under the name and returns.
    const std::string name = object.GetName();
    Tell("OnObjectMouseLeave", object);
    Tell("OnObjectFound", object);
    if (m_level) {
        m_level->OnObjectFound(object);
    }
    RemoveObjectByName(name);
}

void CPlayField::OnToolFound(const std::string& name, CGameObject& tool, CGameObject* icon) {
    // The tool goes into its slot before the script is told, so that on a direct call the handler
    // already finds it in the inventory.
    if (CInventory* inventory = GetInventory()) {
        inventory->AddTool(name, tool, icon);
        inventory->MoveToolToFreeSlot(name, 0);
    }
    // The lambda holds a handle and not the reference, because it may run only later, when Update
    // advances the timer.
    const auto tell = [this, found = Handle(&tool)] { Tell("OnToolFound", found); };
    // A level that restores its tools while it loads has no script object yet.
    if (m_level && m_level->GetScriptObject().IsNil()) {
        m_timer.Add(tell, 0);
    } else {
        tell();
    }
}

CGameObject* CPlayField::FindTool(const std::string& name) const {
    return GetInventory() && !name.empty() ? GetInventory()->FindTool(name) : nullptr;
}

void CPlayField::SetTool(const std::string& name) {
    const std::string previous = std::exchange(m_tool, name);
    // Dropping takes back the one layer that taking added: a tool on layer 5 rises to 6 and
    // returns to 5. The script gets no OnSetTool for a drop.
    if (name.empty()) {
        if (CGameObject* dropped = FindTool(previous)) {
            dropped->SetLayer(dropped->GetLayer() - 1);
        }
        return;
    }
    if (CGameObject* tool = FindTool(name)) {
        tool->SetLayer(tool->GetLayer() + 1);
        tool->Detach();
        tool->TieTo(*m_level.Get());
    }
    Tell("OnSetTool", name);
}

void CPlayField::ChooseHintObject() {
    std::vector<CGameObject*> candidates = FindHintCandidates();
    if (candidates.empty()) {
        return;
    }
    size_t chosen = candidates.size() == 1 ? 0 : RandomIndex(candidates.size());
    // Striking out the last target and drawing again keeps the others equally likely. With A, B
    // and C, and A hinted at last, B comes up at once in 1 case of 3, and after A is struck out in
    // half of another third: 1/2 in all. A lone candidate is taken even if it was the last target.
    if (candidates.size() > 1 && candidates[chosen] == m_hintTarget) {
        candidates.erase(candidates.begin() + static_cast<ptrdiff_t>(chosen));
        chosen = RandomIndex(candidates.size());
    }
    m_hintTarget = candidates[chosen];
    if (m_hint) {
        m_hint->ShowOn(*candidates[chosen]);
    }
    GetEngine()->GetAudioManager().PlaySound("hint", false);
}

/// The objects that the script names are hinted at only once no other is left.
std::vector<CGameObject*> CPlayField::FindHintCandidates() const {
    std::vector<CGameObject*> candidates;
    for (CGameObject* object : m_objects) {
        if (m_level && m_level->IsTaskObject(object->GetName()) && CanBeHinted(*object)) {
            candidates.push_back(object);
        }
    }

    const auto names = std::make_shared<std::vector<std::string>>();
    CallScriptFunction("GetAdditionalHintObjects", names);
    // What the script names is taken out even if it belongs to a task, and returns only through
    // the fallback below.
    std::erase_if(candidates, [&](const CGameObject* object) {
        return std::find(names->begin(), names->end(), object->GetName()) != names->end();
    });
    if (candidates.empty()) {
        // No check of task or visibility is made here, so the script answers for what it names.
        // Names that are not on the field give null and are erased afterwards.
        for (const std::string& name : *names) {
            candidates.push_back(GetObject(name));
        }
        std::erase(candidates, nullptr);
    }
    return candidates;
}
