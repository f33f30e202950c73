-- Calls every bound function and method at random, with right and wrong arguments. A script error is an answer;
-- only a crash, a hang or a sanitizer report is a fault. FuzzStart(seed, hostile) picks the calls, FuzzCalls(n) makes
-- them; a hostile run also reaches behind the bindings with the debug library, between the calls.

-- Those that end the program, block it or reach the desktop.
local kLeftOut = {
    Exit = true, PerformExit = true, Minimize = true, DisplayMessage = true, OpenUrlFromFile = true,
    SetSystemWallpaper = true, SetSystemScreenSaver = true, SaveResourceIntoMyDocumetsFolder = true,
    BlockExecution = true, RunFile = true, SetFullScreen = true, FullScreenChange = true,
}

-- Lua's own libraries and the test's helpers are not bindings.
local kNotBound = {TestNote = true, TestEval = true, TestErrorOf = true}
for name in string.gmatch([[
    _G coroutine debug io math os package string table assert collectgarbage dofile error gcinfo getfenv
    getmetatable ipairs load loadfile loadstring module newproxy next pairs pcall print rawequal rawget rawset
    require select setfenv setmetatable tonumber tostring type unpack xpcall]], "[%w_]+") do
    kNotBound[name] = true
end

local kMaxObjects = 64
local kLongText = string.rep("W", 5000)

local seedState = 1
local objects = {}

-- Park and Miller's generator: the same calls for a seed on every machine.
local function Random(count)
    seedState = seedState * 16807 % 2147483647
    return seedState % count + 1
end

local function Pick(list)
    return list[Random(#list)]
end

local function Keep(value)
    if type(value) ~= "userdata" then return end
    if #objects < kMaxObjects then
        objects[#objects + 1] = value
    else
        objects[Random(kMaxObjects)] = value
    end
end

local kValues = {
    function() return nil end,
    function() return true end,
    function() return false end,
    function() return 0 end,
    function() return 1 end,
    function() return -1 end,
    function() return 0.5 end,
    function() return Random(2000) - 500 end,
    function() return 0 / 0 end,
    function() return math.huge end,
    function() return -math.huge end,
    function() return 1e308 end,
    function() return -1e308 end,
    function() return 2 ^ 31 end,
    function() return 2 ^ 63 end,
    function() return -2 ^ 63 end,
    function() return "" end,
    function() return "x" end,
    function() return kLongText end,
    function() return "0xFF80FF80" end,
    function() return "0xZZ" end,
    function() return "%s%n%d" end,
    function() return "data/Levels/part.png" end,
    function() return "data/Levels/object.png" end,
    function() return "KEY" end,
    function() return "key" end,
    function() return "hammer" end,
    function() return "Ann" end,
    function() return "../../x" end,
    function() return {} end,
    function() return {1, 2, 3} end,
    function() return function() end end,
    function() return function() error("from a callback") end end,
    function() return objects[Random(#objects + 1)] end,
    function() return objects[Random(#objects + 1)] end,
    function() return objects[Random(#objects + 1)] end,
}

local function Argument()
    return Pick(kValues)()
end

local kNumbers = {0, 1, 2, 10, 100, 512, 0.5, -3, 1000}
local kEdgeNumbers = {0 / 0, math.huge, -math.huge, 1e308, -1e308, 2 ^ 31, -2 ^ 63, 1e-300}
local kTexts = {"", "x", "KEY", "COIN", "key", "hammer", "chest", "Ann", "0xFF102030", "data/Levels/part.png",
                "data/Levels/object.png", "data/Levels/attic.lua", kLongText}

-- A hostile run may have given the value any __tostring.
local function ClassOf(value)
    if type(value) ~= "userdata" then return nil end
    local named, text = pcall(tostring, value)
    return named and type(text) == "string" and string.match(text, "^([%w_]+):") or nil
end

local function ObjectOf(className)
    local fitting = {}
    for _, object in ipairs(objects) do
        if ClassOf(object) == className then fitting[#fitting + 1] = object end
    end
    return #fitting > 0 and Pick(fitting) or objects[Random(#objects + 1)]
end

local function Fitting(parameter)
    if parameter == "number" then
        return Random(8) == 1 and Pick(kEdgeNumbers) or Pick(kNumbers)
    elseif parameter == "string" then
        return Pick(kTexts)
    elseif parameter == "boolean" then
        return Random(2) == 1
    elseif parameter == "value" then
        return Argument()
    end
    local className, orNil = string.match(parameter, "^([%w_]+)( or nil)$")
    if orNil and Random(4) == 1 then return nil end
    return ObjectOf(className or parameter)
end

-- A mismatch names the forms that a function takes: "expected (number, number) or (Vector), got (string)".
local function Learn(entry, message)
    local forms = string.match(tostring(message), "expected (.-), got %(")
    if entry.forms or not forms then return end
    entry.forms = {}
    for list in string.gmatch(forms, "%(([^%)]*)%)") do
        local form = {}
        for parameter in string.gmatch(list, "[^,]+") do form[#form + 1] = string.match(parameter, "^%s*(.-)%s*$") end
        entry.forms[#entry.forms + 1] = form
    end
end

local function Arguments(entry, arguments, first)
    if entry.forms and #entry.forms > 0 and Random(5) > 1 then
        local form = Pick(entry.forms)
        for i, parameter in ipairs(form) do arguments[first + i - 1] = Fitting(parameter) end
        return first + #form - 1
    end
    local last = first + Random(5) - 2
    for i = first, last do arguments[i] = Argument() end
    return last
end

local function SortedKeys(t)
    local keys = {}
    for key in pairs(t) do
        if type(key) == "string" then keys[#keys + 1] = key end
    end
    table.sort(keys)
    return keys
end

local function IsNative(value)
    return type(value) == "function" and debug.getinfo(value, "S").what == "C"
end

local functions = {}
local methods = {}
local scriptFunctions = {}

local function Collect()
    for _, name in ipairs(SortedKeys(_G)) do
        local value = _G[name]
        if kNotBound[name] or kLeftOut[name] then
            -- neither a binding nor to be called
        elseif IsNative(value) then
            functions[#functions + 1] = {name = name, call = value}
        elseif type(value) == "function" and not string.match(name, "^Fuzz") then
            scriptFunctions[#scriptFunctions + 1] = value
        elseif type(value) == "table" then
            local class = {}
            for _, method in ipairs(SortedKeys(value)) do
                if IsNative(value[method]) and not kLeftOut[method] then
                    class[#class + 1] = {name = name .. ":" .. method, call = value[method]}
                end
            end
            local meta = getmetatable(value)
            if meta and IsNative(meta.__call) then
                functions[#functions + 1] = {name = name .. "()", call = function(...) return value(...) end}
            end
            if #class > 0 then methods[name] = class end
        elseif type(value) == "userdata" then
            Keep(value)
        end
    end
end

local function Call(entry, arguments, count)
    local results = {pcall(entry.call, unpack(arguments, 1, count))}
    if results[1] then
        for i = 2, #results do Keep(results[i]) end
    else
        Learn(entry, results[2])
    end
end

-- Mostly a method of the receiver's own class, sometimes of another; otherwise a global function.
local function CallOne()
    local receiver = objects[Random(#objects + 1)]
    local class = methods[ClassOf(receiver) or ""]
    if Random(4) > 1 and class then
        local entry = Pick(class)
        if Random(10) == 1 then
            local names = SortedKeys(methods)
            entry = Pick(methods[Pick(names)])
        end
        local arguments = {receiver}
        Call(entry, arguments, Arguments(entry, arguments, 2))
    else
        local entry = Pick(functions)
        local arguments = {}
        Call(entry, arguments, Arguments(entry, arguments, 1))
    end
end

-- What a hostile script does to the bridge's own values: its registry entries, the metatables of its objects, the
-- upvalues of its functions, the finalisers, and the collector at any moment.
local kMetaFields = {"__gc", "__index", "__newindex", "__metatable", "__tostring", "__eq"}
local registry = debug.getregistry()

local function AnyObject()
    return objects[Random(#objects + 1)]
end

local function AnyMetatable()
    local object = AnyObject()
    return object ~= nil and debug.getmetatable(object) or nil
end

local kHostileMoves = {
    function() collectgarbage() end,
    function() collectgarbage("step") end,
    function()
        local object = AnyObject()
        for key, entry in pairs(registry) do
            if entry == object then registry[key] = nil end
        end
    end,
    function()
        local keys = {}
        for key in pairs(registry) do
            if type(key) == "number" then keys[#keys + 1] = key end
        end
        table.sort(keys)
        if #keys > 0 then registry[Pick(keys)] = Argument() end
    end,
    function()
        local metatable, other = AnyMetatable(), AnyMetatable()
        if not metatable then return end
        local field = Pick(kMetaFields)
        rawset(metatable, field, Random(3) == 1 and other and rawget(other, field) or Argument())
    end,
    function()
        local object = AnyObject()
        local metatable = object ~= nil and debug.getmetatable(object)
        local finaliser = metatable and rawget(metatable, "__gc")
        if finaliser then pcall(finaliser, object) end
    end,
    function()
        local object = AnyObject()
        if object ~= nil then pcall(debug.setmetatable, object, Random(2) == 1 and AnyMetatable() or nil) end
    end,
    function()
        local object = AnyObject()
        if object ~= nil then pcall(debug.setfenv, object, {}) end
    end,
    -- Lua's debug library leaves native functions' upvalues alone, so these are the game's own scripts'.
    function()
        local chosen = Pick(scriptFunctions)
        local _, borrowed = debug.getupvalue(Pick(scriptFunctions), 1)
        debug.setupvalue(chosen, Random(3), Random(2) == 1 and borrowed or Argument())
    end,
    -- Precompiled chunks, as dumped and with a byte changed, through each loader that takes a text.
    function()
        local dumped = string.dump(Pick(scriptFunctions))
        if Random(2) == 1 then
            local at = Random(#dumped)
            dumped = dumped:sub(1, at - 1) .. string.char(Random(256) - 1) .. dumped:sub(at + 1)
        end
        local loaded = Random(2) == 1 and loadstring(dumped) or load(function()
            local piece = dumped
            dumped = nil
            return piece
        end)
        if loaded then loaded(AnyObject()) end
    end,
    -- To the bound of the script's memory, which the test sets low.
    function()
        local kept = {}
        pcall(function()
            local text = "x"
            while true do
                text = text .. text
                kept[#kept + 1] = {text}
            end
        end)
        if Random(2) == 1 then CallOne() end
    end,
    -- Lua's own list of free references lives in the registry.
    function()
        registry[0] = Pick({-1, 0, 1, 2, 7, 2 ^ 31, 0.5, "3", {}, #registry + 1, Argument()})
    end,
}

local hostile = false
local kCallsPerHostileMove = 20

function FuzzStart(seed, isHostile)
    seedState = seed % 2147483646 + 1
    hostile = isHostile or false
    Collect()
    local count = #functions
    for _, class in pairs(methods) do count = count + #class end
    return count
end

-- A finaliser that a hostile run replaced by a number is an error wherever the collector runs.
function FuzzCalls(count)
    for _ = 1, count do
        if hostile and Random(kCallsPerHostileMove) == 1 then
            pcall(Pick(kHostileMoves))
        end
        if hostile then pcall(CallOne) else CallOne() end
    end
end
