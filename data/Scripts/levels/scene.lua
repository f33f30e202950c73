-- Scene: what every hidden-object level shares. A level is a table that names it (and so its folder of
-- pictures, data/Levels/<name>) and its tasks; Scene.New makes the level's script object from it.
--
-- A level with more to it than finding (see loft.lua) makes a class of its own over Scene and overrides
-- the "On" methods below; most do nothing unless a level says otherwise, since the program calls them all.
--
-- What the player has found is kept in the current player's game state under the level's name followed
-- by kFoundKey, one value a name, and saved at once, so that a quit in the middle keeps it.

Scene = {}
Scene.__index = Scene

local kFoundKey = "Found"
-- The panel keeps the hint's recharge here; a level that starts again goes on with it.
local kHintTimerKey = "HintTimer"
local kObjectZ = 1
local kBackgroundZ = 0
-- Over the painted room and under the objects, which it must not hide.
local kLightZ = 0.5
local kLightSprite = "GlowParticle"
local kHintAboveTarget = 100
local kSuccessPause = 2.5
local kMessageSeconds = 4
local kMessageFadeSeconds = 1
local kMessageFont = "data/Font/main.fnt"
local kMessageColor = "0xFFFFF1C9"
local kMessageY = 40
-- Above whatever the play field shows, a mini-game included.
local kMessageLayer = 20
local kMessageZ = 500
local kCentred = 10

local running = nil

-- The scene that is being played, or nil.
function Scene.Running()
    return running
end

local function GameState()
    local player = GetGameManager():GetCurrPlayer()
    return player and player.m_gameState
end

local function Picture(path)
    return CreateAnimationByTextureName(path)
end

-- Makes the script object of a level described by `description` (see workshop.lua), as an object of
-- `class` (Scene when nil). It builds the scene at once: the program lays out the task lines next.
function Scene.New(description, class)
    local self = setmetatable({}, class or Scene)
    self.name = description.name
    self.folder = "data/Levels/" .. description.name .. "/"
    self.description = description
    self.level = play_field:GetLevelScreen()
    self.panel = self.level:GetPanel()
    self.inventory = self.level:GetInventory()
    self.found = self:LoadFound()
    self:Build()
    return self
end

function Scene:StateName(key)
    return self.name .. key
end

-- The saved value of one of this level's keys, or nil.
function Scene:LoadValue(key)
    local state = GameState()
    local name = self:StateName(key)
    if state and state:HasState(name) then
        return state:GetState(name):Get(0)
    end
    return nil
end

function Scene:SaveValue(key, value)
    local state = GameState()
    if state then
        state:SetState(self:StateName(key), value)
        GetGameManager():SavePlayers()
    end
end

function Scene:LoadFound()
    local found = {}
    local state = GameState()
    local name = self:StateName(kFoundKey)
    if state and state:HasState(name) then
        local record = state:GetState(name)
        for index = 0, record:GetSize() - 1 do
            found[record:Get(index)] = true
        end
    end
    return found
end

function Scene:SaveFound(objectName)
    self.found[objectName] = true
    local state = GameState()
    if state then
        state:AddState(self:StateName(kFoundKey), objectName)
        GetGameManager():SavePlayers()
    end
end

-- The level is won: nothing of it needs keeping.
function Scene:ForgetProgress()
    local state = GameState()
    if state then
        state:RemoveAllWithPrefix(self.name)
    end
end

function Scene:Build()
    self.background = play_field:CreateObject("background", Picture(self.folder .. "background.jpg"), 512, 384,
                                              kBackgroundZ, 0, 1, 1)
    play_field:IgnoreOnTestPoint("background")
    local layout = dofile(self.folder .. "layout.lua")
    self.layout = layout
    for name, place in pairs(layout) do
        if not self.found[name] and self:IsInScene(name) then
            play_field:CreateObject(name, Picture(self.folder .. name .. ".png"), place.x, place.y, kObjectZ, 0, 1, 1)
        end
    end
    for _, light in ipairs(self.description.lights or {}) do
        local effect = CreateParticleSystemEntity("data/ParticleSystem/" .. light.effect .. ".psi", kLightSprite)
        effect:AttachTo(play_field)
        effect:SetXY(light.x, light.y)
        effect:SetZ(kLightZ)
    end
    for _, line in ipairs(self.description.tasks) do
        local task = line.plural and CTask(line.key, line.plural) or CTask(line.key)
        for _, name in ipairs(line.objects) do
            if not self.found[name] then
                task:AddObject(name)
            end
        end
        self.level:AddTask(task)
    end
end

-- Whether a picture of the level's folder belongs on the play field when the level starts.
function Scene:IsInScene(_)
    return true
end

-- A short line of text, at the top of the screen unless `y` says otherwise, which fades after a while. One
-- that `stays` tells what to do next: it stays until the next line, or until Scene:Hush.
function Scene:Say(key, y, stays)
    self:Hush()
    local message = CreateTextEntity(kMessageFont, key)
    message:AttachTo(self.level)
    message:SetLayer(kMessageLayer)
    message:SetZ(kMessageZ)
    message:SetXY(512, y or kMessageY)
    message:SetTextAlignment(kCentred)
    message:SetColor(kMessageColor)
    if not stays then
        UI.Fade(message, 1, 0, kMessageSeconds, kMessageFadeSeconds)
    end
    self.message = message
end

-- The line of text goes, if there is one.
function Scene:Hush()
    if self.message then
        self.message:Destroy()
        self.message = nil
    end
end

-- A shower of stars where something went well.
function Scene:Celebrate(object)
    object:AddParticleSystem("data/ParticleSystem/Burst.psi", "HintNewParticle", true)
end

-- The level is won: a moment to see it (`pause` seconds, or kSuccessPause), then the game goes on.
function Scene:Complete(pause)
    if self.completing then
        return
    end
    self.completing = true
    Log("Level " .. self.name .. " won")
    PlaySound("success")
    self:Celebrate(self.background)
    Timer("SceneFinishRunning", pause or kSuccessPause, self.level:GetTimer())
end

-- The progress is forgotten only now: a quit while the won scene shows wins it again at the next start.
function SceneFinishRunning()
    if running then
        running:ForgetProgress()
        Flow.LevelComplete(running.name)
    end
end

-- Names of objects that the hint may show once no task object is left.
function Scene:HintObjects()
    return {}
end

function Scene:OnSkip() end

-- A click on an object of no task.
function Scene:OnPropClicked(_) end

-- Whether a click on the named object does something, which the cursor shows. Never for a task's object,
-- which the player must find unaided.
function Scene:Beckons(_)
    return false
end

-- The play field says that the mouse is on an object in every update, so the cursor changes only when
-- what it shows does.
function Scene:ShowBeckoning(beckons)
    if beckons ~= self.beckoning then
        self.beckoning = beckons
        GetGameApp():SetCustomCursor(beckons and "CursorActive" or "CursorDefault")
    end
end

function Scene:OnLoaded()
    running = self
    Log("Level " .. self.name .. " started")
    self.panel:SetMode(Panel.kHiddenObjects)
    self:RestoreHintTimer()
    Sounds.PlayMusic("level")
    self.beckoning = false
    GetGameApp():SetCustomCursor("CursorDefault")
    if not self.level:HasTaskObjects() then
        self:OnTasksDone()
    end
end

function Scene:RestoreHintTimer()
    local state = GameState()
    local seconds = state and state:HasState(kHintTimerKey) and tonumber(state:GetState(kHintTimerKey):Get(0))
    if seconds and seconds > 0 then
        self.panel:SetDelayTimer(math.min(seconds, GetStartHintTimer()))
    end
end

function Scene:OnDestroy()
    Inventory.DropHeld()
    -- The field says nothing of the mouse leaving as the level goes.
    self:ShowBeckoning(false)
    if running == self then
        running = nil
    end
end

function Scene:OnObjectMouseDown(object)
    local name = object:GetName()
    if self.level:IsTaskObject(name) then
        PlaySound("found")
        self:SaveFound(name)
        play_field:OnObjectFound(object)
    else
        self:OnPropClicked(object)
    end
end

function Scene:OnObjectReachPanel(_)
    PlaySound("reach_panel")
end

function Scene:OnAllItemsFound()
    self:OnTasksDone()
end

-- Every task line is struck through.
function Scene:OnTasksDone()
    self:Complete()
end

function Scene:OnToolApply(_, _)
    PlaySound("wrong")
    Inventory.PutBack()
end

-- A click on nothing while a tool is held puts it back, but not the click that took it up.
function Scene:OnObjectMouseUp(object)
    if play_field:GetTool() ~= "" and self.toolTakenBefore and not object then
        Inventory.PutBack()
    end
    -- Held after this click, so that the next click on the tray takes it up again after a put-back.
    self.toolTakenBefore = play_field:GetTool() ~= ""
end

function Scene:OnObjectMouseEnter(object)
    self:ShowBeckoning(self:Beckons(object:GetName()))
end

function Scene:OnObjectMouseLeave(_)
    self:ShowBeckoning(false)
end

function Scene:OnClose() end
function Scene:OnButtonPress(_) end
function Scene:OnLastItemFound(_) end
function Scene:OnMouseMove(_, _) end
function Scene:OnUpdate(_) end
function Scene:OnObjectFound(_) end
function Scene:OnSetTool(_) end
function Scene:OnToolFound(_) end

-- The hint stands above the object that it shows.
function GetHintZ(target)
    return target:GetScrZ() + kHintAboveTarget
end

function GetAdditionalHintObjects(names)
    if running then
        for _, name in ipairs(running:HintObjects()) do
            names:push_back(name)
        end
    end
end
