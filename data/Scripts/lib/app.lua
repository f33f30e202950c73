-- The program's own callbacks: focus, window mode, system messages and the buttons' mouse-over.

-- A level pauses when the window loses the focus, so that nothing runs on while the player is away.
function AppFocusLost()
    local level = Levels.Current()
    if level and GM:GetCurrentScreen() == level then
        level:ButtonPress("Pause")
    end
end

function AppFocusGain()
end

function FullScreenChange()
    Options.Refresh()
end

-- Window-mode problems that the program reports; the text comes from the string table already.
function DisplayMessage(caption, text)
    Dialogs.Notice("NOTICE_TITLE", text)
    Log(caption .. ": " .. text)
end

function ScreenButtonMouseEnter()
    PlaySound("MouseOver")
end

function ScreenButtonMouseLeave()
end
