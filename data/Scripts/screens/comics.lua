-- Comics: the story so far, on one page of four pictures. A key or a click after the captions are in
-- turns the page.

Comics = {}

local kPageSeconds = 3600
local kCaptionWidth, kCaptionHeight = 440, 66
local kCaptions = {
    {key = "COMICS_1", x = 268, y = 318},
    {key = "COMICS_2", x = 756, y = 318},
    {key = "COMICS_3", x = 268, y = 672},
    {key = "COMICS_4", x = 756, y = 672},
}
local kCaptionDelay = 0.6
-- The prompt comes when a key or a click starts to count, once the captions are in.
local kPromptDelay = (#kCaptions + 1) * kCaptionDelay

-- onDone runs when the page is turned.
function Comics.Show(onDone)
    local screen = CreateMovieScreen("Comics")
    screen:SetDuration(kPageSeconds)
    UI.Picture(screen, "data/Pictures/comics.jpg", SCR_W / 2, SCR_H / 2, 0)
    for index, caption in ipairs(kCaptions) do
        local text = UI.TextBox(screen, caption.key, caption.x, caption.y, kCaptionWidth, kCaptionHeight,
            {font = "paper", color = UI.kInk, z = 2})
        UI.FadeIn(text, index * kCaptionDelay)
    end
    local prompt = UI.Text(screen, "COMICS_CONTINUE", 512, 736, {font = "small", color = UI.kInk, z = 2})
    UI.FadeIn(prompt, kPromptDelay)
    UI.SkipOnlyAfter(screen, kPromptDelay)
    Flow.OnScreenFinished("Comics", onDone)
    screen:Show()
    Flow.Show(screen)
end
