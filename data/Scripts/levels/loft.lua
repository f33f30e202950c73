-- The Lantern Loft: seven things to find; then the oil can loosens the great gear, and the lens is set.
-- Once both are done the Great Lantern lights the loft, and the game goes on to its ending.
--
-- The oil can is a tool: a click puts it into the inventory, from where the player takes it up and uses it
-- on the gear. Where it is and whether the gear turns are kept under "loftOilCan", and a set lens under
-- "loftLens".

local kLoft = {
    name = "loft",
    lights = {
        {effect = "Sparks", x = 875, y = 452},
        {effect = "Dust", x = 320, y = 375},
        {effect = "Dust", x = 512, y = 330},
        {effect = "Dust", x = 875, y = 452},
    },
    tasks = {
        {key = "TASK_APPLE", plural = "TASK_APPLES", objects = {"apple_1", "apple_2", "apple_3"}},
        {key = "TASK_COMPASS", objects = {"compass"}},
        {key = "TASK_HAMMER", objects = {"hammer"}},
        {key = "TASK_MATCHBOX", objects = {"matchbox"}},
        {key = "TASK_MITTEN", plural = "TASK_MITTENS", objects = {"mitten_1", "mitten_2"}},
        {key = "TASK_OWL", objects = {"owl"}},
        {key = "TASK_SPYGLASS", objects = {"spyglass"}},
    },
}

local kOilCanKey = "OilCan"
local kOilCanTaken = "taken"
local kOilCanUsed = "used"
-- A lens once set stays set, even when the game is left before the loft is won.
local kLensKey = "Lens"
local kLensSet = "set"
local kGearTurnSeconds = 6
local kAngleChannel = 3
local kLoop = 4
-- The panel's cornice climbs a little each time the hidden-object mode returns; this puts it back.
local kCorniceClimb = 6
-- The icon lies in the inventory beside its tray, and must stand above it.
local kIconZ = 5
local kAlmostReady = 0.001
-- Time to look at the lit loft before the ending.
local kLitPause = 5
-- Below the lens, between the panel's two buttons.
local kLensGoalY = 690

local Loft = setmetatable({}, {__index = Scene})
Loft.__index = Loft

function Loft:OilCan()
    return self:LoadValue(kOilCanKey)
end

function Loft:IsInScene(name)
    return name ~= "oil_can" or self:OilCan() == nil
end

function Loft:Beckons(name)
    return name == "oil_can" or (name == "gear" and self:OilCan() ~= kOilCanUsed)
end

-- Once every task line is struck through, oiling the gear is what is left to do, and its line stays.
function Loft:SayGearRusted()
    self:Say("LOFT_GEAR_RUSTED", nil, not self.level:HasTaskObjects())
end

function Loft:PickUpOilCan(can)
    local picture = CreateAnimationByTextureName(self.folder .. "oil_can_icon.png")
    local icon = play_field:CreateObject("oil_can_icon", picture, can:GetX(), can:GetY(), kIconZ, 0, 1, 1)
    icon:SetVisible(false)
    play_field:OnToolFound("oil_can", can, icon)
end

function Loft:TurnGear()
    local gear = play_field:GetObject("gear")
    local turn = CreateAnimationEffector()
    turn:AttachTo(gear)
    turn:SetKey(kAngleChannel, 0, 0)
    turn:SetKey(kAngleChannel, kGearTurnSeconds, 2 * math.pi)
    turn:SetMode(kLoop)
    turn:Play()
end

function Loft:OnLoaded()
    Scene.OnLoaded(self)
    local oilCan = self:OilCan()
    if oilCan == kOilCanTaken then
        local place = self.layout.oil_can
        self:PickUpOilCan(play_field:CreateObject("oil_can", CreateAnimationByTextureName(self.folder .. "oil_can.png"),
                                                  place.x, place.y, 1, 0, 1, 1))
    elseif oilCan == kOilCanUsed then
        self:TurnGear()
    end
    if self:LoadValue(kLensKey) == kLensSet then
        self:LightUp()
    end
end

function Loft:OnPropClicked(object)
    local name = object:GetName()
    if Lens.OnClick(object) then
        return
    end
    if name == "oil_can" then
        PlaySound("tool_pick_up")
        self:PickUpOilCan(object)
        self:SaveValue(kOilCanKey, kOilCanTaken)
    elseif name == "gear" and self:OilCan() ~= kOilCanUsed then
        PlaySound("wrong")
        self:SayGearRusted()
    end
end

function Loft:OnToolApply(tool, object)
    if tool ~= "oil_can" or object:GetName() ~= "gear" then
        Scene.OnToolApply(self, tool, object)
        return
    end
    PlaySound("tool_apply")
    Inventory.UseUp()
    self:SaveValue(kOilCanKey, kOilCanUsed)
    self:Celebrate(object)
    self:TurnGear()
    self:Say("LOFT_GEAR_TURNS")
    if not self.level:HasTaskObjects() then
        self:StartLens()
    end
end

function Loft:OnTasksDone()
    if self:LoadValue(kLensKey) == kLensSet then
        return
    elseif self:OilCan() == kOilCanUsed then
        self:StartLens()
    else
        self:SayGearRusted()
    end
end

function Loft:HintObjects()
    local oilCan = self:OilCan()
    if oilCan == nil then
        return {"oil_can"}
    elseif oilCan == kOilCanTaken then
        return {"gear"}
    end
    return {}
end

function Loft:StartLens()
    if Lens.IsRunning() then
        return
    end
    play_field:IgnoreOnTestPoint("gear")
    self.panel:SetMode(Panel.kMiniGame)
    self:Say("LENS_GOAL", kLensGoalY, true)
    Lens.Start(function()
        self:SaveValue(kLensKey, kLensSet)
        self:LightUp()
    end, function()
        self:Hush()
    end)
end

function Loft:OnSkip()
    Lens.Skip()
end

-- The lens is set: the Great Lantern burns, and its light fills the loft.
function Loft:LightUp()
    if self.panel:IsInMiniGame() then
        self.panel:SetMode(Panel.kHiddenObjects)
        -- The hint is ready at once, whatever is left of the skip's recharge; the first call fills its amber glass
        -- as a finished recharge would.
        self.panel:SetDelayTimer(kAlmostReady)
        self.panel:SetDelayTimer(0)
        local cornice = self.panel:GetObject("cornice"):GetAnimation()
        cornice:SetHotSpot(cornice:GetHotX(), cornice:GetHotY() - kCorniceClimb)
    end
    play_field:DeleteObject("gear")
    self.background:SetAnimation(CreateAnimationByTextureName(self.folder .. "background_lit.jpg"))
    self:Complete(kLitPause)
end

function loft(_)
    return Scene.New(kLoft, Loft)
end
