-- Levels: the game's hidden-object scenes, in the order they are played.
--
-- The contract with the front end:
-- * GameInit.lua loads this file after data/Scripts/lib/*.lua and data/Scripts/screens/*.lua; it loads the
--   level files in turn.
-- * Levels.order lists the level names in play order; Levels.Start(levelName) starts one ("load_level" with
--   the level's name and script), or goes back to the main menu if its script fails; Levels.Current() is the
--   running CLevelScreen, or nil.
-- * A won level calls Flow.LevelComplete(levelName); the in-game menu calls the level's ExitToMenu, then
--   Flow.ToMenu().
-- * Each level keeps its progress in the player's game state under keys that begin with its name.

Levels = {}

local kFolder = "data/Scripts/levels/"

Levels.order = {"workshop", "loft"}

local function ScriptOf(levelName)
    return kFolder .. levelName .. ".lua"
end

dofile(kFolder .. "scene.lua")
dofile(kFolder .. "lens.lua")
for _, name in ipairs(Levels.order) do
    dofile(ScriptOf(name))
end

function Levels.Start(levelName)
    load_level(levelName, ScriptOf(levelName))
    -- A level whose script failed (the log says why) never tells that it runs, and could neither be played
    -- nor left.
    local level = GM:GetCurrentScreen()
    if Levels.Current() ~= level then
        level:DestroySelf()
        Flow.ToMenu()
    end
end

function Levels.Current()
    local scene = Scene.Running()
    return scene and scene.level
end
