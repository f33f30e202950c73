-- Ending: the Great Lantern alight again, with a few words in the sky and the ending music.
-- It stays a while; a key or a click goes on to the credits, as the prompt at its foot says.

Ending = {}

local kSeconds = 40
-- A key that was on its way when the last level was won must not skip the ending at once.
local kSecondsBeforeSkip = 2
local kTextX, kTextY = 270, 130
-- Where the comics page says how to go on.
local kPromptX, kPromptY = 512, 736

-- onDone runs when the ending is over.
function Ending.Show(onDone)
    local screen = CreateMovieScreen("Ending")
    screen:SetDuration(kSeconds)
    screen:SetFadesOutOnEnd(true)
    UI.SkipOnlyAfter(screen, kSecondsBeforeSkip)
    UI.Picture(screen, "data/Pictures/ending.jpg", SCR_W / 2, SCR_H / 2, 0)
    UI.Text(screen, "ENDING_TITLE", kTextX, kTextY - 40, {font = "heading", color = UI.kGold, z = 2})
    UI.TextBox(screen, "ENDING_TEXT", kTextX, kTextY + 90, 460, 140, {z = 2})
    -- It comes when a key or a click starts to count.
    local prompt = UI.Text(screen, "ENDING_CONTINUE", kPromptX, kPromptY, {font = "small", z = 2})
    UI.FadeIn(prompt, kSecondsBeforeSkip)
    local snow = CreateParticleSystemEntity("data/ParticleSystem/Snow.psi", "SnowParticle")
    snow:AttachTo(screen)
    snow:SetXY(512, -420)
    snow:SetZ(1)
    Sounds.PlayMusic("ending")
    Flow.OnScreenFinished("Ending", onDone)
    screen:Show()
    Flow.Show(screen)
end
