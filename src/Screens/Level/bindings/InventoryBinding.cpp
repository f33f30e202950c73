/*
 * Binds the inventory and the small record that pairs a tool with its icon. The object calls, such
 * as GetObject, come from the CGameScreen base and are not repeated here.
 */
#include "engine/core/script/Module.h"
#include "src/Screens/Level/Inventory.h"
#include "src/Screens/Level/bindings/Bindings.h"

using Script::Form;
using ToolInfo = CInventory::ToolInfo;

// The record's constructor takes CGameObject pointers although BindGameObject stands later in the
// table, so it is bases that set the order there, not argument types.
void BindInventory(Script::Module& module) {
    module.Class<ToolInfo>("ToolInfo")
        .Constructor<CGameObject*, CGameObject*>()
        .Property("m_tool", &ToolInfo::m_tool)
        .Property("m_icon", &ToolInfo::m_icon);
    // IsTool is overloaded, so its bare address would be ambiguous. Form picks one overload by its
    // parameter, and both go under one script name: one takes a name, the other an object.
    module.Class<CInventory, CGameScreen>("CInventory")
        .Method("HasTools", &CInventory::HasTools)
        .Method("Update", &CInventory::Update)
        .Method("Render", &CInventory::Render)
        .Method("AddTool", &CInventory::AddTool)
        .Method("RemoveTool", &CInventory::RemoveTool)
        .Method("IsTool", Form<const std::string&>(&CInventory::IsTool))
        .Method("IsTool", Form<const CGameObject*>(&CInventory::IsTool))
        .Method("IsToolLocked", &CInventory::IsToolLocked)
        .Method("UnlockTools", &CInventory::UnlockTools)
        .Method("GetNTools", &CInventory::GetNTools)
        .Method("GetToolInfo", &CInventory::GetToolInfo)
        .Method("GetToolName", &CInventory::GetToolName)
        .Method("MoveToolToFreeSlot", &CInventory::MoveToolToFreeSlot)
        .Method("IsToolMoving", &CInventory::IsToolMoving)
        .Method("SetToolsVisible", &CInventory::SetToolsVisible)
        .Method("IsToolsVisible", &CInventory::IsToolsVisible)
        .Method("SetToolsAnchor", &CInventory::SetToolsAnchor)
        .Method("GetObjectUnderMouse", &CInventory::GetObjectUnderMouse);
}
