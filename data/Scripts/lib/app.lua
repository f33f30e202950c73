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
    -- The program's texts break their lines for a message box; the dialog wraps them itself.
    Dialogs.Notice("WARNING", (string.gsub(text, "\n", " ")))
    Log(caption .. ": " .. text)
end

function ScreenButtonMouseEnter()
    PlaySound("MouseOver")
end

function ScreenButtonMouseLeave()
end
