-- The in-game menu, opened by Escape in a level ("StartIngameMenu"): resume, options, or back to the
-- main menu. While it is open the level has no focus and so stands still.

IngameMenu = {}

local kCentreX = 512
local kHeadingY = 152
local kFirstButtonY = 194
local kButtonStep = 96
local kNoteY = 584

local open = nil

function IngameMenu.Close()
    if open then
        open:ScreenDestroy()
        open = nil
    end
end

local function ToMainMenu()
    IngameMenu.Close()
    local level = Levels.Current()
    if level then
        level:ExitToMenu()
    end
    Flow.ToMenu()
end

function StartIngameMenu()
    if open or not Levels.Current() then
        return
    end
    local screen = UI.Screen("IngameMenu", UI.kLayerOverLevel)
    open = screen
    UI.Blocker(screen)
    UI.Picture(screen, "data/Interface/dialog_large.png", kCentreX, 374, 0)
    UI.Heading(screen, "INGAME_TITLE", kCentreX, kHeadingY)
    local buttons = {
        {name = "IngameResume", title = "INGAME_RESUME", action = IngameMenu.Close, key = UI.kKeyEscape},
        {name = "IngameOptions", title = "INGAME_OPTIONS",
         action = function() Options.Show(UI.kLayerOverLevel + 1) end},
        {name = "IngameMainMenu", title = "INGAME_MAIN_MENU", action = ToMainMenu},
    }
    for index, button in ipairs(buttons) do
        local entity = UI.Button(screen, "large", button.name, button.title, kCentreX,
            kFirstButtonY + index * kButtonStep, button.action)
        if button.key then
            entity:SetKeyEquivalent(button.key)
        end
    end
    UI.Text(screen, "INGAME_NOTE", kCentreX, kNoteY, {color = UI.kDimmed, z = 2})
    Flow.Show(screen)
end
