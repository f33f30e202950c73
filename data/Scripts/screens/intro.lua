-- Intro: the studio's logo, then the short movie with its soundtrack. Any key or click skips either.

Intro = {}

local kLogoSeconds = 3.5
local kMovieSeconds = 8.2

local function ShowMovie(onDone)
    local screen = CreateMovieScreen("IntroMovie")
    screen:SetDuration(kMovieSeconds)
    screen:SetFadesOutOnEnd(true)
    local movie = CreateMovieEntity()
    movie:AttachTo(screen)
    movie:SetXY(SCR_W / 2, SCR_H / 2)
    movie:PlayMovie("data/Movies/intro.ogv", "data/Movies/intro.ogg")
    Flow.OnScreenFinished("IntroMovie", function()
        movie:StopMovie()
        onDone()
    end)
    screen:Show()
    Flow.Show(screen)
end

-- Calls onDone once both are over.
function Intro.Show(onDone)
    local logo = CreateLogoScreen("StudioLogo")
    logo:SetDuration(kLogoSeconds)
    logo:SetLogo("data/Pictures/studio_logo.jpg")
    Flow.OnScreenFinished("StudioLogo", function()
        ShowMovie(onDone)
    end)
    logo:Show()
    Flow.Show(logo)
end
