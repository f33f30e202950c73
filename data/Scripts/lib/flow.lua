-- Flow: the order of the game's screens, from the first start to the ending.
--
-- The contract with the level scripts:
-- * Flow.OnScreenFinished(screenName, handler): "ScreenDidFinish" calls handler(screen) for a finished
--   screen of that name. A screen reports its finish only when it was made current (GM:SetCurrentScreen).
-- * Flow.LevelComplete(levelName): a level calls it once it is won. The level screen is closed here, then
--   the next level's load screen follows, or the ending and the credits after the last level.
-- * Flow.ToMenu(): back to the main menu from a level. The in-game menu calls the level's ExitToMenu first.
-- * The current player's game state keeps the name of the next level to play under "NextLevel"; once the
--   last level is won it holds kGameFinished. Each level keeps its own keys, prefixed by its name.

Flow = {}

local kNextLevelKey = "NextLevel"
local kGameFinished = "-"

local finishHandlers = {}
-- The screens made current here that have not finished yet: what is open.
local unfinished = {}

function Flow.OnScreenFinished(screenName, handler)
    finishHandlers[screenName] = handler
end

function ScreenDidFinish(screen)
    unfinished[screen] = nil
    local handler = finishHandlers[screen:GetName()]
    if handler then
        handler(screen)
    end
end

-- Makes a screen current, so that its finish is reported, and returns it.
function Flow.Show(screen)
    unfinished[screen] = true
    GM:SetCurrentScreen(screen)
    return screen
end

local function GameState()
    local player = GM:GetCurrPlayer()
    return player and player.m_gameState
end

function Flow.IsLevel(name)
    for _, level in ipairs(Levels.order) do
        if level == name then
            return true
        end
    end
    return false
end

-- The level after the named one, or nil after the last.
local function LevelAfter(name)
    for index, level in ipairs(Levels.order) do
        if level == name then
            return Levels.order[index + 1]
        end
    end
    return nil
end

-- The level that "Play" starts for the current player: the one saved, or the first for a new game.
function Flow.NextLevel()
    local state = GameState()
    if state and state:HasState(kNextLevelKey) then
        local name = state:GetState(kNextLevelKey):Get(0)
        if name == kGameFinished or Flow.IsLevel(name) then
            return name
        end
    end
    return Levels.order[1]
end

local function SetNextLevel(name)
    local state = GameState()
    if state then
        state:SetState(kNextLevelKey, name)
        GM:SavePlayers()
    end
end

-- A player who has seen the ending starts again from the first level, with nothing found.
local function RestartGame()
    local state = GameState()
    if state then
        for _, level in ipairs(Levels.order) do
            state:RemoveAllWithPrefix(level)
        end
    end
    SetNextLevel(Levels.order[1])
end

-- The load screen, then the level.
function Flow.StartLevel(name)
    SetNextLevel(name)
    Loading.Show(name, function()
        Levels.Start(name)
    end)
end

-- "Play" on the main menu. A new game opens with the comics page.
function Flow.Play()
    local name = Flow.NextLevel()
    if name == kGameFinished then
        RestartGame()
        name = Levels.order[1]
    end
    local state = GameState()
    local isNewGame = name == Levels.order[1] and not (state and state:HasState(kNextLevelKey))
    if isNewGame then
        SetNextLevel(name)
        Comics.Show(function()
            Flow.StartLevel(name)
        end)
    else
        Flow.StartLevel(name)
    end
end

function Flow.LevelComplete(levelName)
    local nextLevel = LevelAfter(levelName)
    SetNextLevel(nextLevel or kGameFinished)
    local level = Levels.Current()
    if level then
        level:DestroySelf()
    end
    if nextLevel then
        Flow.StartLevel(nextLevel)
    else
        Ending.Show(function()
            Credits.Show(Flow.ToMenu)
        end)
    end
end

function Flow.ToMenu()
    MainMenu.Show()
end

-- Closes every screen that is open (the menu, its dialogs, the options, the credits, a page or a load screen),
-- for a level started from elsewhere (the console). What they would have led to is dropped with them.
function Flow.CloseFrontEnd()
    finishHandlers = {}
    MainMenu.Close()
    Options.Close()
    -- Taken out first: a screen's end may show or finish others while the loop runs.
    local open = unfinished
    unfinished = {}
    for screen in pairs(open) do
        screen:ScreenDestroy()
    end
end

-- "StartApplication": the first screens, built once the game is ready.
function StartApplication()
    Intro.Show(Flow.ToMenu)
end
