-- The game's first script. The game manager runs it while it is being made, before "APP", "GameApp" and
-- "MouseHolder" exist, so it only loads the other scripts; "StartApplication" builds the first screens.
--
-- The contract between the front end and the levels:
-- * This file loads, with dofile and in this order, data/Scripts/lib/*.lua, data/Scripts/screens/*.lua,
--   then data/Scripts/levels/levels.lua, which loads the level files. Each list is in name order.
-- * lib/flow.lua defines the table Flow: Flow.OnScreenFinished(screenName, handler),
--   Flow.LevelComplete(levelName) and Flow.ToMenu().
-- * levels/levels.lua defines the table Levels: Levels.order (level names in play order),
--   Levels.Start(levelName) and Levels.Current() (the running CLevelScreen, or nil).
-- * The current player's game state keeps the next level's name under "NextLevel"; each level keeps its
--   own progress under keys that begin with the level's name.

local kScriptFolder = "data/Scripts/"

-- Scripts get no directory listing, so the files of each folder are named here. A file added to lib/ or
-- screens/ must be added to its list. Loading a file only defines tables and functions, so the order
-- within a folder does not matter.
local kLibraries = {"app", "console", "flow", "sounds", "ui"}
local kScreens = {
    "comics", "credits", "dialogs", "ending", "ingame_menu", "intro", "inventory", "loading", "menu", "options",
    "panel", "players",
}

-- One broken file must not keep the others from loading, so each runs on its own and the failures are
-- reported together at the end.
local failures = {}

local function Load(path)
    local ok, message = pcall(dofile, kScriptFolder .. path)
    if not ok then
        failures[#failures + 1] = tostring(message)
    end
end

for _, name in ipairs(kLibraries) do
    Load("lib/" .. name .. ".lua")
end
for _, name in ipairs(kScreens) do
    Load("screens/" .. name .. ".lua")
end
Load("levels/levels.lua")

if #failures > 0 then
    error(table.concat(failures, "\n"), 0)
end
