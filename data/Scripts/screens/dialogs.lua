-- Dialogs: a notice with one button and a question with two, on the small dialog picture.
-- Each takes the mouse from the screens below it while it is open.

Dialogs = {}

local kCentreX = 512
local kHeadingY = 300
local kTextY = 386
local kButtonsY = 470
local kLeftX = 420
local kRightX = 604
local kTextWidth, kTextHeight = 420, 96

local function Open(name, headingKey, text)
    local screen = UI.Screen(name, UI.kLayerNotice)
    UI.Blocker(screen)
    UI.Picture(screen, "data/Interface/dialog_small.png", kCentreX, 374, 0)
    UI.Heading(screen, headingKey, kCentreX, kHeadingY)
    UI.TextBox(screen, text, kCentreX, kTextY, kTextWidth, kTextHeight, {plain = true, z = 2})
    UI.Open(screen)
    return screen
end

local function Close(screen, andThen)
    UI.Close(screen)
    if andThen then
        andThen()
    end
end

-- A text that the player acknowledges, by OK, Return or Escape. The text is shown as it stands.
function Dialogs.Notice(headingKey, text, onClose)
    local screen = Open("Notice", headingKey, text)
    local function Acknowledge()
        -- Return and Escape may come in one frame.
        if not screen.closing then
            Close(screen, onClose)
        end
    end
    local ok = UI.Button(screen, "small", "NoticeOK", "BUTTON_OK", kCentreX, kButtonsY, Acknowledge)
    ok:SetKeyEquivalent(UI.kKeyEnter)
    UI.KeyButton(screen, "NoticeEscape", UI.kKeyEscape, Acknowledge)
    return screen
end

-- A question answered by yes or no; only a yes calls onYes.
function Dialogs.Confirm(headingKey, text, onYes)
    local screen = Open("Question", headingKey, text)
    UI.Button(screen, "small", "QuestionYes", "BUTTON_YES", kLeftX, kButtonsY, function()
        Close(screen, onYes)
    end)
    local no = UI.Button(screen, "small", "QuestionNo", "BUTTON_NO", kRightX, kButtonsY, function()
        Close(screen)
    end)
    no:SetKeyEquivalent(UI.kKeyEscape)
    return screen
end

-- A text of the table with "{name}" in it replaced by a text that is shown as it stands.
function Dialogs.Format(key, name)
    return (string.gsub(GetString(key), "{name}", function()
        return name
    end))
end
