-- Lens: the small puzzle of the Great Lantern's lens. Three rings turn an eighth of a turn clockwise at each
-- click; the lens is set when every ring's mark points to the top. The panel's skip button sets it at once
-- once it has recharged.
--
-- It lies over the scene on the same play field, so the scene's own objects must be out of the hit test
-- while it runs. The scene is told when the lens is set through the function given to Lens.Start.

Lens = {}

local kFolder = "data/Levels/lens/"
local kSteps = 8
local kStepAngle = 2 * math.pi / kSteps
local kTurnSeconds = 0.25
local kBoardZ = 50
local kSetPause = 1.2
local kAngleChannel = 3

-- From the outside in, each with the number of steps it starts away from the top.
local kRings = {
    {name = "ring_outer", start = 3, z = kBoardZ + 1},
    {name = "ring_middle", start = 6, z = kBoardZ + 2},
    {name = "ring_inner", start = 2, z = kBoardZ + 3},
}

local lens = nil

local function Turn(object, from, to)
    local onFirstTurn = lens.onFirstTurn
    lens.onFirstTurn = nil
    if onFirstTurn then
        onFirstTurn()
    end
    local turn = CreateAnimationEffector()
    turn:AttachTo(object)
    turn:SetKey(kAngleChannel, 0, from)
    turn:SetKey(kAngleChannel, kTurnSeconds, to)
    turn:Play()
end

-- Starts the puzzle. `onSet` is called once the lens is set and the player has seen it, `onFirstTurn` when a
-- ring first turns, by a click or a skip.
function Lens.Start(onSet, onFirstTurn)
    local layout = dofile(kFolder .. "layout.lua")
    lens = {onSet = onSet, onFirstTurn = onFirstTurn, rings = {}, set = false}
    lens.board = play_field:CreateObject("lens_board", CreateAnimationByTextureName(kFolder .. "background.jpg"),
                                         512, 384, kBoardZ, 0, 1, 1)
    play_field:IgnoreOnTestPoint("lens_board")
    for _, ring in ipairs(kRings) do
        local place = layout[ring.name]
        local object = play_field:CreateObject(ring.name, CreateAnimationByTextureName(kFolder .. ring.name .. ".png"),
                                               place.x, place.y, ring.z, ring.start * kStepAngle * 180 / math.pi, 1, 1)
        lens.rings[ring.name] = {object = object, step = ring.start, ready = true}
    end
    Log("Lens started")
end

function Lens.IsRunning()
    return lens ~= nil
end

local function IsSet()
    for _, ring in pairs(lens.rings) do
        if ring.step % kSteps ~= 0 then
            return false
        end
    end
    return true
end

local function OnSet()
    lens.set = true
    PlaySound("success")
    Log("Lens set")
    Timer("LensFinish", kSetPause, play_field:GetTimer())
end

function LensFinish()
    local onSet = lens.onSet
    play_field:DeleteObject("lens_board")
    for name in pairs(lens.rings) do
        play_field:DeleteObject(name)
    end
    lens = nil
    onSet()
end

function LensRingReady(name)
    local ring = lens and lens.rings[name]
    if ring then
        ring.ready = true
        Log("Lens " .. name .. " at " .. ring.step % kSteps)
    end
end

-- A click on a ring turns it. Returns whether the object was part of the lens.
function Lens.OnClick(object)
    local ring = lens and lens.rings[object:GetName()]
    if not ring then
        return false
    end
    if ring.ready and not lens.set then
        ring.ready = false
        PlaySound("ring_turn")
        Turn(ring.object, ring.step * kStepAngle, (ring.step + 1) * kStepAngle)
        ring.step = ring.step + 1
        TimerDoString("LensRingReady('" .. object:GetName() .. "')", kTurnSeconds, play_field:GetTimer())
        if IsSet() then
            OnSet()
        end
    end
    return true
end

-- Every ring turns on to the top at once.
function Lens.Skip()
    if not lens or lens.set then
        return
    end
    for _, ring in pairs(lens.rings) do
        local target = math.ceil(ring.step / kSteps) * kSteps
        if target ~= ring.step then
            Turn(ring.object, ring.step * kStepAngle, target * kStepAngle)
            ring.step = target
        end
    end
    OnSet()
end
