/*
 * Keeps the player's tools in a row of slots around an anchor. AddTool takes an object over from
 * the level, MoveToolToFreeSlot gives it a slot and sends it there, and
 * OnToolMoveToInventoryFinish attaches it to the anchor and swaps in its icon. While a tool is on
 * its way it is in m_locked, and its tweens and finishing timer are in m_moves, so that EndMove
 * can call the move off. SetToolsAnchor has to come before any move, since it creates the slots.
 * Scripts are told of loading, updates, buttons and clicks.
 */
#include "src/Screens/Level/Inventory.h"

#include <algorithm>
#include <utility>

#include "engine/core/app/Engine.h"
#include "engine/core/app/Mouse.h"
#include "engine/core/base/Text.h"
#include "engine/core/log/Log.h"
#include "engine/core/script/LuaVM.h"
#include "engine/media/audio/AudioManager.h"
#include "src/Screens/Level/PlayField/PlayField.h"
#include "src/Screens/Level/Tween.h"

using namespace Orvane;
using QuorFramework::CEntity;
using QuorFramework::GetEngine;

namespace {

constexpr float kOrigin = -4;
constexpr int kSlotCount = 12;
/// In the space of the anchor's parent.
constexpr hgeVector kFirstSlot(45, 473);
// About 19.2 degrees, so the twelve slots span eleven gaps, some 211 degrees, and not a full
// circle.
constexpr float kRadiansBetweenSlots = 0.33549598f;

hgeVector Rotated(hgeVector vector, float angle) {
    vector.Rotate(angle);
    return vector;
}

// Both tweens are recorded in flights so that EndMove can destroy them before they are done.
void TweenPosition(std::vector<Handle<CEntity>>& flights, CGameObject& object, hgeVector from, hgeVector to,
                   float seconds) {
    flights.emplace_back(Tween(object, Channel::X, from.x, to.x, seconds));
    flights.emplace_back(Tween(object, Channel::Y, from.y, to.y, seconds));
}

}  // namespace

CInventory::CInventory(CLevelScreen* level) : CGameScreen(""), m_level(level) {
    SetXY(kOrigin, kOrigin);
    // Run before the call below, so that the functions it defines exist by then.
    LuaVM::Instance().RunFile("data/Scripts/screens/inventory.lua");
    CallScriptFunction("InventoryOnSceneLoad", this);
}

void CInventory::Update(float dt) {
    CGameScreen::Update(dt);
    // Looked up before the scripts are called, so a click goes to the object found in this frame.
    m_underMouse = FindObjectsAtPoint(GetMousePosition(), GetObjects(), {});
    CallScriptFunction("InventoryOnUpdate", dt);
    if (m_underMouse && hgeRef()->Input_KeyDown(HGEK_LBUTTON)) {
        CallScriptFunction("InventoryOnObjectMouseDown", m_underMouse);
    }
}

void CInventory::OnButtonPress(const std::string& name) {
    GetEngine()->GetAudioManager().PlaySound("OnButtonPress", false);
    CallScriptFunction("InventoryOnButtonPress", name);
    if (m_level && name == "Pause") {
        m_level->OnButtonPress(name);
    }
}

void CInventory::OnButtonMouseEnter(const std::string& /*name*/) {
    GetEngine()->GetAudioManager().PlaySound("MouseOver", false);
}

std::shared_ptr<CInventory::ToolInfo> CInventory::AddTool(const std::string& name, CGameObject& tool,
                                                          CGameObject* icon) {
    // Must be asked before TakeOver, which strikes the tool off the level's list.
    if (m_level && m_level->HasObject(tool.GetName())) {
        AddObject(tool);
    }
    TakeOver(tool, m_anchor, true);
    // An icon that is the tool itself has been taken over already, and a second pass would hide
    // it.
    if (icon && icon != &tool) {
        AddObject(*icon);
        TakeOver(*icon, this, false);
    }
    // Written through the shared pointer, so whoever already holds this tool's info sees the new
    // objects.
    std::shared_ptr<ToolInfo> info = GetToolInfo(name);
    *info = {&tool, icon};
    return info;
}

void CInventory::TakeOver(CGameObject& object, CEntity* parent, bool visible) {
    if (m_level) {
        m_level->UnregisterObject(object);
        // The object is about to leave the level's tree, and would otherwise not end with the
        // level.
        object.TieTo(*m_level.Get());
    }
    if (m_level && m_level->GetPlayField()) {
        m_level->GetPlayField()->IgnoreOnTestPoint(object.GetName());
    }
    object.AttachTo(parent);
    object.SetVisible(visible);
    // A tool that arrives while the tools are hidden starts out transparent, in step with
    // SetToolsVisible.
    object.SetOpacity(m_toolsVisible ? 1 : 0);
}

// Closes the gap: from the tool's slot onwards each slot is emptied and its tool moved to the
// first free one. With A, B and C in a row, removing A puts B in the first slot and C in the
// second. A name without a slot moves nothing.
void CInventory::RemoveTool(const std::string& name) {
    auto slot = std::find_if(m_slots.begin(), m_slots.end(), [&](const Slot& each) { return each.tool == name; });
    for (; slot != m_slots.end(); ++slot) {
        // The slot is emptied before the move, or the tool would leave its old slot occupied
        // behind it.
        if (const std::string tool = std::exchange(slot->tool, {}); !tool.empty() && tool != name) {
            MoveToolToFreeSlot(tool, 0);
        }
    }
    // Comes before the erasure, because EndMove needs the entry to find the object it unlocks.
    EndMove(name);
    m_tools.erase(name);
}

// Calls off a move without finishing it: the timer is removed, so the tool is neither attached nor
// swapped for its icon. Without a move under way it just unlocks the tool.
void CInventory::EndMove(const std::string& name) {
    if (const auto move = m_moves.find(name); move != m_moves.end()) {
        move->second.finish->Remove();
        for (CEntity* flight : move->second.flights) {
            // The handle is empty if the tween has already ended.
            if (flight) {
                flight->Destroy();
            }
        }
        m_moves.erase(move);
    }
    m_locked.Remove(FindTool(name));
}

// Never returns null. An unknown name gets an entry with neither tool nor icon, so asking for it
// adds it to m_tools.
std::shared_ptr<CInventory::ToolInfo> CInventory::GetToolInfo(const std::string& name) {
    std::shared_ptr<ToolInfo>& info = m_tools[name];
    if (!info) {
        info = std::make_shared<ToolInfo>(nullptr, nullptr);
    }
    return info;
}

CGameObject* CInventory::FindTool(const std::string& name) const {
    return IsTool(name) ? m_tools.at(name)->m_tool.Get() : nullptr;
}

CInventory::Tools::const_iterator CInventory::FindByObject(const CGameObject* object) const {
    return std::find_if(m_tools.begin(), m_tools.end(), [object](const auto& entry) {
        // Null must match nothing, as a tool without an icon holds a null handle that would
        // compare equal to it.
        return object && (entry.second->m_tool == object || entry.second->m_icon == object);
    });
}

std::string CInventory::GetToolName(const CGameObject* object) const {
    return IsTool(object) ? FindByObject(object)->first : "";
}

void CInventory::SetToolsAnchor(CEntity& anchor) {
    m_anchor = &anchor;
    for (int i = 0; i < kSlotCount; ++i) {
        // Slots are stored relative to where the anchor stands now, so it must be in its place
        // before this call.
        m_slots.push_back(
            {Rotated(kFirstSlot - anchor.GetPosition(), static_cast<float>(i) * kRadiansBetweenSlots), ""});
    }
}

/// With every slot taken, the tool goes onto the anchor itself.
hgeVector CInventory::TakeSlot(const std::string& name) {
    for (Slot& slot : m_slots) {
        if (slot.tool.empty() || slot.tool == name) {
            slot.tool = name;
            return slot.position;
        }
    }
    return {};
}

void CInventory::MoveToolToFreeSlot(const std::string& name, float seconds) {
    CGameObject* tool = FindTool(name);
    if (!tool || !m_anchor) {
        return;
    }
    // A move under way would carry the tool on to where it was going.
    EndMove(name);
    // Turns the slot by the anchor's present angle and shifts it into the space of the anchor's
    // parent.
    const hgeVector target = m_anchor->GetPosition() + Rotated(TakeSlot(name), m_anchor->GetAngle());
    // Zero seconds places the tool at once and finishes in the same call, as RemoveTool does when
    // it closes up the row.
    if (seconds != 0) {
        return StartMove(name, target, seconds);
    }
    tool->SetXY(target.x, target.y);
    if (CGameObject* icon = GetToolInfo(name)->m_icon) {
        icon->SetXY(target.x, target.y);
    }
    OnToolMoveToInventoryFinish(name);
}

void CInventory::StartMove(const std::string& name, hgeVector target, float seconds) {
    const auto [tool, icon] = *GetToolInfo(name);
    m_locked.Add(tool);
    Move& move = m_moves[name];
    TweenPosition(move.flights, *tool.Get(), tool->GetPosition(), target, seconds);
    // The tool starts from its own position, but the icon's start is worked out from screen
    // coordinates relative to the inventory.
    if (icon) {
        TweenPosition(move.flights, *icon.Get(), {icon->GetScrX() - GetScrX(), icon->GetScrY() - GetScrY()}, target,
                      seconds);
    }
    // The name is captured by value, as the timer fires long after this call has returned.
    move.finish = GetTimer().Add([this, name] { OnToolMoveToInventoryFinish(name); }, seconds);
}

void CInventory::OnToolMoveToInventoryFinish(const std::string& name) {
    m_moves.erase(name);
    const Handle<CGameObject> tool = FindTool(name);
    m_locked.Remove(tool);
    if (!tool || !m_anchor) {
        return;
    }
    tool->AttachTo(m_anchor);
    if (CGameObject* icon = GetToolInfo(name)->m_icon) {
        tool->SetVisible(false);
        icon->SetVisible(true);
    }

    // Undoes the sum in MoveToolToFreeSlot. With the anchor at (100, 100), turned by 90 degrees,
    // the slot (50, 0) became the target (100, 150), and here it becomes (50, 0) again.
    const hgeVector position = Rotated(tool->GetPosition() - m_anchor->GetPosition(), -m_anchor->GetAngle());
    // Holds a handle and a copy of the position, because it runs again after this call, when the
    // tool may be gone.
    const auto place = [tool, position] {
        if (tool) {
            tool->SetXY(position.x, position.y);
        }
    };
    place();
    Log::Instance().Debug("info.m_tool->GetScrPosY() = " + FloatToString(tool->GetScrY()));
    Log::Instance().Debug("info.m_tool->GetPosY() = " + FloatToString(tool->GetY()));
    // Once more in the next frame, as the move's effector may yet have a last word.
    GetTimer().Add(place, 0);
}

void CInventory::SetToolsVisible(bool visible, float seconds) {
    // Without a change of state nothing is tweened, so repeated calls do not restart the fade.
    if (std::exchange(m_toolsVisible, visible) == visible) {
        return;
    }
    const float opacity = visible ? 1 : 0;
    for (const auto& [name, info] : m_tools) {
        // A tool with an icon fades by its icon alone, since the tool itself is hidden once it has
        // arrived.
        if (CGameObject* shown = info->m_icon ? info->m_icon : info->m_tool) {
            Tween(*shown, Channel::Opacity, 1 - opacity, opacity, seconds);
        }
    }
}
