-- The Lamplighter's Workshop: twelve things to find among the clutter. Nothing else happens here.
--
-- `lights` are the particle effects of data/ParticleSystem that stand at the painted lamps and flames.
-- Each task is a line on the panel: `key` is its text for one object, `plural` its text after a count,
-- and `objects` the pictures of data/Levels/workshop that count for it (see art/scenes/workshop.svg).

local kWorkshop = {
    name = "workshop",
    lights = {
        {effect = "Sparks", x = 930, y = 500},
        {effect = "Sparks", x = 635, y = 318},
        {effect = "Dust", x = 320, y = 140},
        {effect = "Dust", x = 785, y = 110},
        {effect = "Dust", x = 68, y = 460},
    },
    tasks = {
        {key = "TASK_ACORN", plural = "TASK_ACORNS", objects = {"acorn_1", "acorn_2", "acorn_3"}},
        {key = "TASK_BELL", objects = {"bell"}},
        {key = "TASK_CANDLE", plural = "TASK_CANDLES", objects = {"candle_1", "candle_2"}},
        {key = "TASK_FEATHER", objects = {"feather"}},
        {key = "TASK_GLASSES", objects = {"glasses"}},
        {key = "TASK_HORSESHOE", objects = {"horseshoe"}},
        {key = "TASK_KEY", objects = {"key"}},
        {key = "TASK_MOTH", plural = "TASK_MOTHS", objects = {"moth_1", "moth_2", "moth_3"}},
        {key = "TASK_MOUSE", plural = "TASK_MICE", objects = {"mouse_1", "mouse_2"}},
        {key = "TASK_POCKET_WATCH", objects = {"pocket_watch"}},
        {key = "TASK_SCISSORS", objects = {"scissors"}},
        {key = "TASK_TEACUP", objects = {"teacup"}},
    },
}

-- The program calls the function named after the level for its script object.
function workshop(_)
    return Scene.New(kWorkshop)
end
