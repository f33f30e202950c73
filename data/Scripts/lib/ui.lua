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
UI.kLayerMenu = 1
UI.kLayerDialog = 2
UI.kLayerNotice = 3
UI.kLayerOverLevel = 40000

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

-- A full-screen control under a dialog that takes the mouse from whatever lies below it.
function UI.Blocker(screen)
    local blocker = CreateTextEntityWOLocalization(UI.kFonts.text, "")
    Place(blocker, screen, 0, 0, -5)
    blocker:SetRect(0, 0, SCR_W, SCR_H)
    return blocker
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

-- A heading with the divider under it.
function UI.Heading(screen, key, x, y)
    UI.Picture(screen, "data/Interface/divider.png", x, y + 30, 1)
    return UI.Text(screen, key, x, y, {font = "heading", color = UI.kGold, z = 2})
end
