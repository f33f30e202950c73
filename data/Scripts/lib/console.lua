-- The developer console's commands: help, level NAME, lua CODE. The key left of 1 opens the console.

local kCommands = {
    {name = "help", usage = "help", about = "lists the commands"},
    {name = "level", usage = "level NAME", about = "starts a level at once; the names are in Levels.order"},
    {name = "menu", usage = "menu", about = "leaves a level for the main menu"},
    {name = "lua", usage = "lua CODE", about = "runs CODE; a value that it returns is printed"},
}

local handlers = {}

-- The console draws each printed text on one row, so a text of several lines is printed line by line; the
-- last line is returned for the console to print.
local function Lines(text)
    local lines = {}
    for line in string.gmatch(text .. "\n", "([^\n]*)\n") do
        lines[#lines + 1] = line
    end
    for index = 1, #lines - 1 do
        Console:Log(lines[index])
    end
    return lines[#lines]
end

function handlers.help()
    local lines = {}
    for _, command in ipairs(kCommands) do
        lines[#lines + 1] = command.usage .. " - " .. command.about
    end
    return table.concat(lines, "\n")
end

local function LeaveLevel()
    IngameMenu.Close()
    local level = Levels.Current()
    if level then
        level:DestroySelf()
    end
end

function handlers.level(name)
    if name == "" then
        return "levels: " .. table.concat(Levels.order, ", ")
    end
    if not Flow.IsLevel(name) then
        return "no level '" .. name .. "'; levels: " .. table.concat(Levels.order, ", ")
    end
    if not GM:GetCurrPlayer() then
        return "choose a player first"
    end
    LeaveLevel()
    Flow.CloseFrontEnd()
    Levels.Start(name)
    return "level " .. name
end

function handlers.menu()
    if not Levels.Current() then
        return "no level is running"
    end
    LeaveLevel()
    Flow.CloseFrontEnd()
    Flow.ToMenu()
    return "menu"
end

function handlers.lua(code)
    local chunk, message = loadstring(code, "console")
    if not chunk then
        -- An expression on its own is printed, as "lua 1 + 1" would lead one to expect.
        chunk = loadstring("return " .. code, "console")
        if not chunk then
            return message
        end
    end
    local function Print(ok, ...)
        if not ok then
            return tostring((...))
        end
        local texts = {}
        for index = 1, select("#", ...) do
            texts[index] = tostring((select(index, ...)))
        end
        return table.concat(texts, "\t")
    end
    return Print(pcall(chunk))
end

function RegisterConsoleCommands()
    for _, command in ipairs(kCommands) do
        Console:RegisterCommand(command.name)
    end
end

function ProcessConsoleCommand(_, line)
    local name, rest = string.match(line, "^(%S+)%s*(.-)$")
    local handler = handlers[name]
    if not handler then
        return "unknown command '" .. tostring(name) .. "'; try help"
    end
    return Lines(handler(rest) or "")
end

-- After "level ", Tab steps through the level names that begin with what was typed.
function GetAutocompletion(_, typed, line)
    local prefix = string.match(typed, "^level%s+(%S*)$")
    if not prefix then
        return line
    end
    local current = string.match(line, "^level%s+(%S*)$")
    local matches = {}
    for _, name in ipairs(Levels.order) do
        if string.sub(name, 1, #prefix) == prefix then
            matches[#matches + 1] = name
        end
    end
    if #matches == 0 then
        return line
    end
    local choice = matches[1]
    for index, name in ipairs(matches) do
        if name == current then
            choice = matches[index % #matches + 1]
        end
    end
    return "level " .. choice
end
