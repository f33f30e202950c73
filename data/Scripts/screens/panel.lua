-- Panel: the bar at the foot of a level, with its task lines, the hint or skip button and the menu button.
--
-- The program runs this file again for every level's panel and then calls "PanelOnSceneLoad", so it only
-- defines functions. The program itself lays out the task lines, slides the parts between the modes and
-- recharges the hint; the script makes the parts and answers the mouse.
-- A running level (see levels/scene.lua) is told of "Skip" through Scene.Running():OnSkip().

Panel = {}

-- The values of the program's panel modes that the levels use.
Panel.kHiddenObjects = 1
Panel.kMiniGame = 3

local kFolder = "data/Panel/"
local kCaptionFont = "data/Font/items.fnt"
local kCaptionColor = "0xFFFFF1C9"
local kPlateY = 53
local kPlateZ = 5
local kCentred = 10
local kLooks = {"", "_mouse_over", "_mouse_pressed"}
-- What a press on a button that is still recharging answers, so that the player knows it was heard.
local kNotReadySound = "wrong"

-- Parents come before their children. Positions and depths of children are relative to their parent.
local kParts = {
    {name = "background", file = "background", x = 512, y = 720, z = 10},
    {name = "Shadow", file = "shadow", parent = "background", x = 0, y = -52, z = -1},
    {name = "drop_curtain", file = "drop_curtain", parent = "background", x = 0, y = 10, z = 0.5},
    -- Entering the hidden-object mode draws the cornice 6 pixels higher, which puts it where it belongs.
    {name = "cornice", file = "cornice", parent = "background", x = 0, y = -34, z = 2},
    {name = "background_comics", file = "background_comics", x = 512, y = 720, z = 15, invisible = true},
    {name = "left", file = "left", x = 102, y = 696, z = 20},
    {name = "right", file = "right", x = 925, y = 696, z = 20},
    {name = "button_l_hint", file = "button_l", x = 90, y = 698, z = 30},
    {name = "button_l_skip", file = "button_l", x = 90, y = 698, z = 30},
    {name = "button_l_inventory", file = "button_l_inventory", x = 90, y = 698, z = 30},
    {name = "hint", file = "hint", parent = "button_l_hint", x = 0, y = 0, z = 3},
    {name = "hint_mouse_over", file = "hint_mouse_over", parent = "button_l_hint", x = 0, y = 0, z = 3,
     invisible = true},
    {name = "hint_mouse_pressed", file = "hint_mouse_pressed", parent = "button_l_hint", x = 0, y = 0, z = 3,
     invisible = true},
    {name = "skip", file = "skip", parent = "button_l_skip", x = 0, y = 0, z = 3},
    {name = "skip_mouse_over", file = "skip_mouse_over", parent = "button_l_skip", x = 0, y = 0, z = 3,
     invisible = true},
    {name = "skip_mouse_pressed", file = "skip_mouse_pressed", parent = "button_l_skip", x = 0, y = 0, z = 3,
     invisible = true},
    {name = "timer_back1", file = "timer_back1", parent = "button_l_hint", x = 0, y = 0, z = 1},
    {name = "timer_back2", file = "timer_back2", parent = "timer_back1", x = 0, y = 0, z = 1.5},
    {name = "timer_filled", file = "timer_filled", parent = "button_l_hint", x = 0, y = 0, z = 4},
    {name = "button_r", file = "button_r_up", x = 934, y = 698, z = 30},
    {name = "button_down_l", file = "button_down", x = 90, y = 752, z = 40},
    {name = "button_down_r", file = "button_down", x = 934, y = 752, z = 40},
}

-- Parts that only decorate: the mouse goes through them to what lies beneath. The looks of a button are among
-- them, so that the button's frame takes the whole press: a look that changes under the mouse would otherwise
-- count as leaving the button between its press and its release.
local kIgnoredParts = {"Shadow", "timer_back1", "timer_back2", "timer_filled", "hint", "hint_mouse_over",
    "hint_mouse_pressed", "skip", "skip_mouse_over", "skip_mouse_pressed"}

-- The round buttons that the levels use, with the parts that belong to each and the key of its name plate.
-- The inventory's button belongs to a lowered panel, which no level shows.
local kButtons = {
    hint = {frame = "button_l_hint", plate = "PANEL_HINT", looks = true},
    skip = {frame = "button_l_skip", plate = "PANEL_SKIP", looks = true},
    menu = {frame = "button_r", plate = "PANEL_MENU"},
}

local panel = nil
local buttonOfPart = {}
local pressed = nil

local function Picture(file)
    return CreateAnimationByTextureName(kFolder .. file .. ".png")
end

local function AddPart(part)
    local object = panel:CreateObject(part.name, Picture(part.file), part.x, part.y, part.z, 0, 1, 1)
    if part.parent then
        object:AttachTo(panel:GetObject(part.parent))
    end
    if part.invisible then
        object:SetVisible(false)
    end
end

local function AddPlate(frame, key)
    local plate = CreateTextEntity(kCaptionFont, key)
    plate:AttachTo(panel:GetObject(frame))
    plate:SetXY(0, kPlateY)
    plate:SetZ(kPlateZ)
    plate:SetTextAlignment(kCentred)
    plate:SetColor(kCaptionColor)
end

local function ShowLook(button, look)
    if not kButtons[button].looks then
        return
    end
    for _, suffix in ipairs(kLooks) do
        panel:GetObject(button .. suffix):SetVisible(suffix == look)
    end
end

-- A button answers only while it can be used: the hint and the skip recharge after each use.
local function IsReady(button)
    if button == "hint" or button == "skip" then
        return panel:IsHintEnabled()
    end
    return true
end

local kActions = {
    hint = function()
        panel:ButtonPress("Hint")
    end,
    skip = function()
        PlaySound("OnButtonPress")
        local running = Scene.Running()
        if running then
            running:OnSkip()
        end
    end,
    menu = function()
        PlaySound("OnButtonPress")
        StartIngameMenu()
    end,
}

function PanelOnSceneLoad(self)
    panel = self
    pressed = nil
    buttonOfPart = {}
    panel:SetLayer(10)
    for _, part in ipairs(kParts) do
        AddPart(part)
    end
    for _, name in ipairs(kIgnoredParts) do
        panel:IgnoreOnTestPoint(name)
    end
    for button, parts in pairs(kButtons) do
        buttonOfPart[parts.frame] = button
        if parts.looks then
            for _, suffix in ipairs(kLooks) do
                buttonOfPart[button .. suffix] = button
            end
        end
        AddPlate(parts.frame, parts.plate)
    end
end

function PanelOnUpdate(_) end

-- The mini-game's mode hides the cornice, and the hidden-object mode does not show it again.
function PanelOnModeChanged(self)
    if self:GetMode() == Panel.kHiddenObjects then
        self:GetObject("cornice"):Show()
    end
end

function PanelOnObjectMouseEnter(object)
    local button = buttonOfPart[object:GetName()]
    if button and IsReady(button) then
        ShowLook(button, "_mouse_over")
        PlaySound("MouseOver")
        GetGameApp():SetCustomCursor("CursorActive")
    end
end

function PanelOnObjectMouseLeave(object)
    local button = buttonOfPart[object:GetName()]
    if button then
        pressed = nil
        if IsReady(button) then
            ShowLook(button, "")
        end
        GetGameApp():SetCustomCursor("CursorDefault")
    end
end

function PanelOnObjectMouseDown(object)
    local button = buttonOfPart[object:GetName()]
    if not button then
        return
    end
    if IsReady(button) then
        pressed = button
        ShowLook(button, "_mouse_pressed")
    else
        PlaySound(kNotReadySound)
    end
end

function PanelOnObjectMouseUp(object)
    local button = buttonOfPart[object:GetName()]
    if button and button == pressed then
        pressed = nil
        ShowLook(button, "")
        kActions[button]()
    end
end
