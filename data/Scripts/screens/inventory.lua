-- Inventory: the tray of tools beside the panel, and the pause button of a level.
--
-- The program runs this file again for every level's inventory and then calls "InventoryOnSceneLoad", so it
-- only defines functions. The program keeps the tools and moves them into the tray's sockets; the script
-- shows the tray while it holds a tool, and lets the player take a tool up and put it back.
-- A tool that is taken follows the mouse; the level decides in "OnToolApply" what it does where it is used.

Inventory = {}

local kTray = {file = "data/Panel/tray.png", x = 134, y = 569, z = 1}
local kToolsAnchor = {x = 34, y = 664}
local kPauseButton = {x = 996, y = 626}
local kTrayFadeSeconds = 0.3
local kOpacityChannel = 4
local kPutBackSeconds = 0.3
-- The tool hangs below and right of the mouse, so that the point of the mouse stays on the scene.
local kHeldToolGap = 6
-- Above the panel. Taking a tool up raises it by one layer, and putting it back lowers it by one.
local kHeldToolLayer = 11

local inventory = nil
local tray = nil
local trayShown = false
local layerBeforeTaken = 0
-- The taken tool leaves the level's tree of entities while it follows the mouse, so the level's end would
-- leave it behind.
local heldTool = nil

local function FadeTray(shown)
    trayShown = shown
    local fade = CreateAnimationEffector()
    fade:AttachTo(tray)
    fade:SetKey(kOpacityChannel, 0, tray:GetOpacity())
    fade:SetKey(kOpacityChannel, kTrayFadeSeconds, shown and 1 or 0)
    fade:Play()
end

function InventoryOnSceneLoad(self)
    inventory = self
    inventory:SetLayer(9)
    local offset = inventory:GetPos()

    tray = inventory:CreateObject("tray", CreateAnimationByTextureName(kTray.file), kTray.x, kTray.y, kTray.z, 0, 1, 1)
    tray:SetOpacity(0)
    trayShown = false

    local anchor = CreateAutoRegisterEntity()
    anchor:AttachTo(inventory)
    anchor:SetXY(kToolsAnchor.x, kToolsAnchor.y)
    anchor:SetZ(kTray.z + 1)
    inventory:SetToolsAnchor(anchor)
    inventory:SetToolsVisible(true, 0)

    local pause = CreateButton("ButtonPauseUp", "ButtonPauseOver", "ButtonPauseDown", "Pause", inventory)
    pause:AttachTo(inventory)
    pause:SetXY(kPauseButton.x - offset.x, kPauseButton.y - offset.y)
    pause:SetZ(kTray.z + 2)
end

local function HeldTool()
    local name = play_field:GetTool()
    if name == "" then
        return nil
    end
    return name, inventory:GetToolInfo(name)
end

function InventoryOnUpdate(_)
    local holdsTools = not inventory:HasTools()
    if holdsTools ~= trayShown then
        FadeTray(holdsTools)
    end
    local name, info = HeldTool()
    if name then
        local mouse = GetMousePos()
        local picture = info.m_tool:GetAnimation()
        info.m_tool:SetXY(mouse.x + picture:GetWidth() / 2 + kHeldToolGap,
                          mouse.y + picture:GetHeight() / 2 + kHeldToolGap)
    end
end

-- Takes the tool up from its socket: the tool itself follows the mouse, and its icon leaves the tray.
function Inventory.Take(name)
    local info = inventory:GetToolInfo(name)
    PlaySound("tool_pick_up")
    layerBeforeTaken = info.m_tool:GetLayer()
    info.m_tool:SetLayer(kHeldToolLayer - 1)
    play_field:SetTool(name)
    heldTool = info.m_tool
    info.m_tool:SetVisible(true)
    info.m_tool:SetOpacity(1)
    if info.m_icon then
        info.m_icon:SetVisible(false)
    end
end

-- Puts the held tool back into its socket.
function Inventory.PutBack()
    local name, info = HeldTool()
    if name then
        play_field:SetTool("")
        heldTool = nil
        info.m_tool:SetLayer(layerBeforeTaken)
        inventory:MoveToolToFreeSlot(name, kPutBackSeconds)
    end
end

-- The held tool is used up: it leaves the inventory and the scene.
function Inventory.UseUp()
    local name, info = HeldTool()
    if not name then
        return
    end
    play_field:SetTool("")
    heldTool = nil
    inventory:RemoveTool(name)
    if info.m_icon then
        inventory:DeleteObject(info.m_icon:GetName())
    end
    inventory:DeleteObject(name)
end

-- The level ends: a tool that the player holds goes with it.
function Inventory.DropHeld()
    if heldTool then
        heldTool:Destroy()
        heldTool = nil
    end
end

function Inventory.IsHolding(name)
    return play_field:GetTool() == name
end

function InventoryOnObjectMouseDown(object)
    if not inventory:IsTool(object) or inventory:IsToolLocked(object) then
        return
    end
    local name = inventory:GetToolName(object)
    if Inventory.IsHolding(name) then
        Inventory.PutBack()
    elseif not HeldTool() then
        Inventory.Take(name)
    end
end

function InventoryOnButtonPress(_) end
