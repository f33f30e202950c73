-- MainMenu: the title, a greeting for the current player, and the five large buttons.
-- A first start, with no player yet, goes straight on to making one.

MainMenu = {}

local kButtonX = 220
local kFirstButtonY = 360
local kButtonStep = 70
local kGreetingY = 290
-- The greeting keeps this far from the screen's left edge, and as far to the right of the buttons' middle.
local kGreetingWidth = 2 * (kButtonX - 20)

local menu = nil
local greeting = nil

local function PlayerName()
    local player = GM:GetCurrPlayer()
    return player and player.name
end

function MainMenu.Refresh()
    if greeting then
        local name = PlayerName()
        greeting:SetText(name and Dialogs.Format("MENU_GREETING", name) or "")
        -- A long name makes it smaller, never wider than its room. The width is measured at the text's own scale.
        greeting:SetScale(1)
        local width = greeting:GetWidth()
        greeting:SetScale(width > kGreetingWidth and kGreetingWidth / width or 1)
    end
end

function MainMenu.Close()
    if menu then
        menu:ScreenDestroy()
        menu = nil
        greeting = nil
    end
end

-- Without a player, Play makes one first and then plays on.
local function Play()
    if not PlayerName() then
        Players.New(function()
            MainMenu.Refresh()
            Play()
        end)
        return
    end
    MainMenu.Close()
    Flow.Play()
end

local function Exit()
    GetGameApp():PerformExit()
end

local kButtons = {
    {name = "Play", title = "MENU_PLAY", action = Play},
    {name = "Players", title = "MENU_PLAYERS", action = function() Players.Show(MainMenu.Refresh) end},
    {name = "Options", title = "MENU_OPTIONS", action = function() Options.Show(UI.kLayerDialog) end},
    {name = "Credits", title = "MENU_CREDITS", action = function() Credits.Show() end},
    {name = "Exit", title = "MENU_EXIT", action = Exit},
}

-- A damaged players' file costs the players it held; the player is told once, at the start.
local function NoticeOfDamage(andThen)
    local problem = GM.last_players_load_result_
    if problem == "" then
        andThen()
        return
    end
    GM.last_players_load_result_ = ""
    local key = problem == "profiles list corrupted" and "NOTICE_PLAYERS_DAMAGED" or "NOTICE_PLAYER_DAMAGED"
    local name = string.match(problem, "^profile corrupted:(.*)$") or ""
    Dialogs.Notice("NOTICE_TITLE", Dialogs.Format(key, name), andThen)
end

function MainMenu.Show()
    MainMenu.Close()
    menu = CreateMenuScreen("MainMenu")
    UI.Picture(menu, "data/Pictures/menu.jpg", SCR_W / 2, SCR_H / 2, 0)
    UI.Picture(menu, "data/Pictures/title.png", 290, 130, 1)
    greeting = UI.PlainText(menu, "", kButtonX, kGreetingY, {font = "name", color = UI.kGold, z = 2})
    for index, button in ipairs(kButtons) do
        UI.Button(menu, "large", button.name, button.title, kButtonX, kFirstButtonY + (index - 1) * kButtonStep,
            button.action)
    end
    MainMenu.Refresh()
    Sounds.PlayMusic("menu")
    Flow.Show(menu)
    NoticeOfDamage(function()
        if not PlayerName() then
            Players.New(MainMenu.Refresh)
        end
    end)
end
