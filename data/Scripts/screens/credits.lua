-- Credits: the program's scrolling credits inside the large dialog. Any of its buttons closes them.
-- They come over the main menu or after the ending, and bring their own background for the latter.

Credits = {}

local kScrollSpeed = 45
-- The free inside of the large dialog, less the room for the button.
local kClipX, kClipY, kClipWidth, kClipHeight = 250, 136, 524, 440

-- onClose runs once the credits are closed.
function Credits.Show(onClose)
    local screen = CreateCreditsScreen()
    screen:SetLayer(UI.kLayerDialog)
    screen:SetRect(kClipX, kClipY, kClipWidth, kClipHeight)
    screen:SetSpeed(kScrollSpeed)
    screen:SetCyclic(true)
    UI.Blocker(screen)
    UI.Picture(screen, "data/Pictures/menu.jpg", SCR_W / 2, SCR_H / 2, -3)
    UI.Picture(screen, "data/Interface/dialog_large.png", 512, 374, -2)
    -- A click closes the credits as it goes down; the action is for the key, which must close them too.
    local back = UI.Button(screen, "small", "CreditsBack", "BUTTON_BACK", 512, 612, function(button)
        screen:ButtonPress(button:GetName())
    end)
    back:SetKeyEquivalent(UI.kKeyEscape)
    Flow.OnScreenFinished("credits", function()
        if onClose then
            onClose()
        end
    end)
    Flow.Show(screen)
end
