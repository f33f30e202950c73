-- Sounds: every sound and music track of the game, loaded once at the start ("PreloadSounds").
-- The files are balanced among themselves, so all are loaded at volume 1.

Sounds = {}

-- Sound names that the program or the scripts play, and their files in data/Sound.
local kSounds = {
    MouseOver = "over",
    BtnOver = "over",
    OnButtonPress = "press",
    BtnPress = "press",
    hint = "hint",
    OnTitleLetterAppear = "letter",
    found = "found",
    reach_panel = "reach_panel",
    tool_pick_up = "tool_pick_up",
    tool_apply = "tool_apply",
    wrong = "wrong",
    ring_turn = "ring_turn",
    success = "success",
}

-- Music loops in data/Music, named after their files.
local kMusic = {"menu", "level", "ending"}

function PreloadSounds()
    for name, file in pairs(kSounds) do
        LoadSound(name, "data/Sound/" .. file .. ".ogg")
    end
    for _, name in ipairs(kMusic) do
        LoadMusic(name, "data/Music/" .. name .. ".ogg")
    end
end

-- Plays one music loop, fading out whatever else plays. Asking for the loop that already plays changes nothing.
function Sounds.PlayMusic(name)
    if GetCurrentMusicTrackName() ~= name then
        PlayMusic(name, true)
    end
end

function Sounds.StopMusic()
    local name = GetCurrentMusicTrackName()
    if name ~= "" then
        StopMusic(name, true)
    end
end
