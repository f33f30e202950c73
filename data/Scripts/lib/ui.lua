-- UI: the few pieces that every front-end screen is built from, in the game's one style.
-- Positions are centres on the 1024 by 768 screen; art/README.md gives the size of every picture.

UI = {}

UI.kCream = "0xFFFFF1C9"
UI.kGold = "0xFFFFD477"
UI.kInk = "0xFF3A2414"
UI.kWhite = "0xFFFFFFFF"
UI.kDimmed = "0xFF9C8F78"

UI.kFonts = {
    heading = "data/Font/default.fnt",
    large = "data/Font/ingame_menu.fnt",
    name = "data/Font/player_name.fnt",
    small = "data/Font/options.fnt",
    text = "data/Font/main.fnt",
    paper = "data/Font/comics.fnt",
}

UI.kAlignLeft = 0
UI.kAlignCentre = 2
UI.kAlignMiddle = 8

UI.kKeyEnter = 13
UI.kKeyEscape = 27

-- Screens stand on layers: what is opened over another screen gets a higher one and so takes the mouse.
-- The main menu stands on layer 1.
UI.kLayerDialog = 2
UI.kLayerNotice = 3
UI.kLayerOverLevel = 40000

local kShadeSize = 8
local kOpacityChannel = 4
local kFadeInSeconds = 0.5

local kButtonLooks = {
    large = {"ButtonLargeUp", "ButtonLargeOver", "ButtonLargeDown", "large"},
    small = {"ButtonSmallUp", "ButtonSmallOver", "ButtonSmallDown", "small"},
    scrollUp = {"ButtonScrollUpUp", "ButtonScrollUpOver", "ButtonScrollUpDown"},
    scrollDown = {"ButtonScrollDownUp", "ButtonScrollDownOver", "ButtonScrollDownDown"},
}

local function Place(entity, parent, x, y, z)
    entity:AttachTo(parent)
    entity:SetXY(x, y)
    entity:SetZ(z or 1)
    return entity
end

-- A picture of its own file, centred at (x, y).
function UI.Picture(screen, file, x, y, z)
    return Place(screen:CreateAnimation(file), screen, x, y, z)
end

-- A text from the string table. Options: font (a key of kFonts), color, align, z.
function UI.Text(parent, key, x, y, options)
    options = options or {}
    local text = CreateTextEntity(UI.kFonts[options.font or "text"], key)
    text:SetColor(options.color or UI.kCream)
    text:SetTextAlignment(options.align or UI.kAlignCentre)
    return Place(text, parent, x, y, options.z)
end

-- A text that is shown as it stands, such as a player's name.
function UI.PlainText(parent, text, x, y, options)
    local entity = UI.Text(parent, "", x, y, options)
    entity:SetText(text)
    return entity
end

-- The height of a line of each font, which places the text of a box.
local kLineHeights = {heading = 48, large = 44, name = 42, small = 36, text = 32, paper = 23}

-- Lines of text wrapped and centred in a box of the given size, centred at (x, y). Options as for UI.Text,
-- and plain = true for a text that is shown as it stands.
function UI.TextBox(parent, text, x, y, width, height, options)
    options = options or {}
    options.align = options.align or UI.kAlignCentre + UI.kAlignMiddle
    local font = options.font or "text"
    -- The box is drawn from half a line above the point that it is given.
    local top = y - height / 2 + kLineHeights[font] / 2
    local Make = options.plain and UI.PlainText or UI.Text
    local entity = Make(parent, text, x, top, options)
    entity:SetBorderSize(width, height)
    return entity
end

-- Calls onClick(button) when the control is clicked or its key equivalent pressed.
function UI.OnClick(control, onClick)
    control:SetAction("OnClick", {
        OnClick = function(_, clicked)
            onClick(clicked)
        end,
    })
end

-- A button of one of the looks above, titled by a string-table key. The screen hears its mouse-enter.
function UI.Button(screen, look, name, titleKey, x, y, onClick)
    local sprites = kButtonLooks[look]
    local button = CreateButton(sprites[1], sprites[2], sprites[3], name, screen)
    Place(button, screen, x, y, 5)
    if titleKey then
        local caption = button:GetCaption()
        caption:SetFont(UI.kFonts[sprites[4]])
        caption:SetColor(UI.kCream)
        caption:SetHighlightColor(UI.kWhite)
        button:SetTitle(GetString(titleKey))
    end
    button:SetActionSound("OnButtonPress")
    button:DisableIfHidden(true)
    UI.OnClick(button, onClick)
    return button
end

-- A button that is never shown, so never clicked, and that only its key presses: a second key for a dialog.
function UI.KeyButton(screen, name, key, onPress)
    local sprites = kButtonLooks.small
    local button = CreateButton(sprites[1], sprites[2], sprites[3], name, screen)
    Place(button, screen, 0, 0)
    button:SetVisible(false)
    button:SetKeyEquivalent(key)
    button:SetActionSound("OnButtonPress")
    UI.OnClick(button, onPress)
    return button
end

-- Dims what lies below a dialog: a plain cell of the dialog picture, stretched over the screen and tinted.
function UI.Dimmer(screen)
    local shade = screen:CreateAnimationByRef("Shade")
    shade:SetColor("0xA0000000")
    shade:SetScaleXY(SCR_W / kShadeSize, SCR_H / kShadeSize)
    shade:SetXY(0, 0)
    shade:SetZ(-20)
    return shade
end

-- A full-screen control under a dialog that takes the mouse from whatever lies below it, which it dims.
function UI.Blocker(screen)
    UI.Dimmer(screen)
    local blocker = CreateTextEntityWOLocalization(UI.kFonts.text, "")
    Place(blocker, screen, 0, 0, -5)
    blocker:SetRect(0, 0, SCR_W, SCR_H)
    return blocker
end

-- Makes a dialog current over the current screen, whose controls stand still (keys included) until
-- UI.Close closes the dialog.
function UI.Open(dialog)
    local below = GM:GetCurrentScreen()
    -- A dialog that is fading out is still current; the one that opens in its place goes over its own below.
    while below and below.closing do
        below = below.screenBelow
    end
    if below then
        below:StopChildren()
    end
    dialog.screenBelow = below
    if below and dialog:GetLayer() <= below:GetLayer() then
        dialog:SetLayer(below:GetLayer() + 1)
    end
    Flow.Show(dialog)
end

function UI.Close(dialog)
    local below = dialog.screenBelow
    dialog.closing = true
    dialog:ScreenDestroy()
    if below then
        below:ActivateChildren()
    end
end

-- A screen for a dialog or a page over others: it fades in, and finishing it is reported.
function UI.Screen(name, layer)
    local screen = CreateScreen()
    screen:SetName(name)
    screen:SetLayer(layer)
    screen:SetOpacity(0)
    screen:ScreenShow()
    return screen
end

-- Holds an entity's opacity at `from` for `after` seconds, then takes it to `to` over `seconds`.
function UI.Fade(entity, from, to, after, seconds)
    local fade = CreateAnimationEffector()
    fade:AttachTo(entity)
    fade:SetKey(kOpacityChannel, 0, from)
    fade:SetKey(kOpacityChannel, after, from)
    fade:SetKey(kOpacityChannel, after + seconds, to)
    fade:Play()
end

-- Fades an entity in after `delay` seconds.
function UI.FadeIn(entity, delay)
    entity:SetOpacity(0)
    UI.Fade(entity, 0, 1, delay, kFadeInSeconds)
end

-- Movie screens that wait before a key or a click counts, by name, until their own timers let them go on.
local waiting = {}

function UI.AllowSkip(name)
    -- A later screen of the same name may have let it go already.
    if waiting[name] then
        waiting[name]:SetTerminatesOnAnyKey(true)
        waiting[name] = nil
    end
end

-- A movie screen that no key or click skips for its first `seconds`: a key on its way as it opened, or the
-- second click of a double-click that opened it, must not skip it at once.
function UI.SkipOnlyAfter(screen, seconds)
    screen:SetTerminatesOnAnyKey(false)
    waiting[screen:GetName()] = screen
    -- The screen's own timer dies with it, and so does the call.
    TimerDoString("UI.AllowSkip('" .. screen:GetName() .. "')", seconds, screen:GetTimer())
end

-- A heading with the divider under it.
function UI.Heading(screen, key, x, y)
    UI.Picture(screen, "data/Interface/divider.png", x, y + 30, 1)
    return UI.Text(screen, key, x, y, {font = "heading", color = UI.kGold, z = 2})
end
