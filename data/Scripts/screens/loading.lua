-- Loading: the load screen before each level, with its progress bar in the picture's groove and a
-- line of advice. The program fills the bar and waits for a key.

Loading = {}

local kBarX, kBarY, kBarWidth, kBarHeight = 252, 628, 520, 44
local kBarMarginX, kBarMarginY = 32, 12
local kTips = {"LOADING_TIP_1", "LOADING_TIP_2", "LOADING_TIP_3"}

local kTitleY = 64
local kTipY, kTipWidth, kTipHeight = 136, 640, 80

local tipIndex = 0

-- The title of the level is the text of "LOADING_" and the level's name in capitals. onDone runs when the
-- player has pressed a key.
function Loading.Show(levelName, onDone)
    Sounds.StopMusic()
    local screen = CreateLoadScreen("Loading")
    UI.Picture(screen, "data/Pictures/loading.jpg", SCR_W / 2, SCR_H / 2, 0)
    local bar = CreateProgressBar()
    bar:SetBackgroundTexture("data/Interface/progress_frame.png")
    bar:SetProgressTexture("data/Interface/progress_fill.png")
    bar:SetXY(kBarX, kBarY)
    bar:SetRect(kBarX, kBarY, kBarWidth, kBarHeight)
    bar:SetHorizontalMargin(kBarMarginX)
    bar:SetVerticalMargin(kBarMarginY)
    bar:SetZ(2)
    screen:SetProgressBar(bar)
    tipIndex = tipIndex % #kTips + 1
    UI.Text(screen, "LOADING_" .. string.upper(levelName), 512, kTitleY, {font = "heading", color = UI.kGold, z = 2})
    UI.TextBox(screen, kTips[tipIndex], 512, kTipY, kTipWidth, kTipHeight, {font = "small", z = 2})
    Flow.OnScreenFinished("Loading", onDone)
    screen:Show()
    Flow.Show(screen)
end
