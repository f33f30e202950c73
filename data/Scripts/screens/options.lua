-- Options: both volumes, full screen and the game's own cursor. Changes apply at once and are kept
-- in the current player's preferences.

Options = {}

local kCentreX = 512
local kLabelX = 300
local kControlX = 590
local kFirstRowY = 270
local kRowStep = 84
local kSliderWidth = 280
local kSliderHeight = 32
local kKnobSize = 32
local kCheckSize = 40

local shown = nil
local fullScreenBox = nil

local function Label(screen, key, row)
    UI.Text(screen, key, kLabelX, kFirstRowY + row * kRowStep, {font = "large", align = UI.kAlignLeft, z = 2})
end

-- Centres a control on its row, in the column of the controls, and makes that its clickable rectangle.
local function Place(control, screen, row, width, height)
    local left, top = kControlX - width / 2, kFirstRowY + row * kRowStep - height / 2
    control:AttachTo(screen)
    control:SetZ(2)
    control:SetXY(left, top)
    control:SetRect(left, top, width, height)
    return control
end

-- A continuous slider acts while it is dragged, the other once it is let go.
local function Slider(screen, row, value, continuous, onChange)
    local slider = Place(CreateSlider(), screen, row, kSliderWidth, kSliderHeight)
    slider:SetBackgroundTexture("data/Interface/slider_bar.png")
    slider:SetKnobTexture("data/Interface/slider_knob.png")
    slider:SetKnobSize(kKnobSize)
    slider:SetContinuous(continuous)
    slider:SetValue(value)
    UI.OnClick(slider, function()
        onChange(slider:GetValue())
    end)
    return slider
end

local function CheckBox(screen, row, checked, onChange)
    local box = Place(CreateCheckBox(), screen, row, kCheckSize, kCheckSize)
    box:SetOnTexture("data/Interface/check_on.png")
    box:SetOffTexture("data/Interface/check_off.png")
    box:SetState(checked and 1 or 0)
    box:SetActionSound("OnButtonPress")
    UI.OnClick(box, function()
        onChange(box:GetState() ~= 0)
    end)
    return box
end

-- The window mode can change behind the dialog's back (Alt+Enter, or a refused switch).
function Options.Refresh()
    if fullScreenBox then
        fullScreenBox:SetState(GetGameApp():IsFullScreen() and 1 or 0)
    end
end

-- Closes the options without a word to what opened them, for a level started from elsewhere (the console).
function Options.Close()
    if shown then
        shown:ScreenDestroy()
        shown, fullScreenBox = nil, nil
    end
end

-- Opens the options over whatever is shown, on the given layer; onClose runs when it is closed.
function Options.Show(layer, onClose)
    local screen = UI.Screen("Options", layer)
    shown = screen
    UI.Blocker(screen)
    UI.Picture(screen, "data/Interface/dialog_large.png", kCentreX, 374, 0)
    UI.Heading(screen, "OPTIONS_TITLE", kCentreX, 152)

    Label(screen, "OPTIONS_MUSIC", 0)
    Slider(screen, 0, GM:GetMusicVolume(), true, function(value) GM:SetMusicVolume(value) end)
    Label(screen, "OPTIONS_SOUND", 1)
    -- The music plays on while it is set; a sound is played to try the new volume of the sounds.
    Slider(screen, 1, GM:GetSoundVolume(), false, function(value)
        GM:SetSoundVolume(value)
        PlaySound("OnButtonPress")
    end)
    Label(screen, "OPTIONS_FULL_SCREEN", 2)
    fullScreenBox = CheckBox(screen, 2, GetGameApp():IsFullScreen(), function(on)
        GM:SetFullScreen(on)
        Options.Refresh()
    end)
    Label(screen, "OPTIONS_CURSOR", 3)
    CheckBox(screen, 3, GM:GetShowCustomCursor(), function(on) GM:SetShowCustomCursor(on) end)

    local ok = UI.Button(screen, "small", "OptionsOK", "BUTTON_OK", kCentreX, 612, function()
        shown, fullScreenBox = nil, nil
        GM:SavePlayers()
        UI.Close(screen)
        if onClose then
            onClose()
        end
    end)
    ok:SetKeyEquivalent(UI.kKeyEscape)
    UI.Open(screen)
end
