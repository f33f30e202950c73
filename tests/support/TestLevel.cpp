/*
 * Writes a small playable level into the sandbox as scripts, pictures and texts, and runs the real
 * game on it. The start-up script sends callbacks through Heard, which notes them and then calls a
 * hook; the panel, inventory and level scripts build their parts first and call their hooks after.
 * SetUp writes the data before the game starts, and Level is of use only once the level has been
 * loaded.
 */
#include "tests/support/TestLevel.h"

#include "src/Base/GameManager/GameManager.h"
#include "src/Screens/Level/LevelScreen.h"
#include "tests/support/Images.h"

namespace Testing {
namespace {

constexpr int kObjectSize = 40;
constexpr int kNumberedTasks = 13;

constexpr const char* kResources = R"(
Sprite ZoneHighlightParticle {
  texture = data/Levels/part.png
}
Sprite HintNewParticle {
  texture = data/Levels/part.png
}
)";

// Describe makes notes easy to compare: a number such as 100.0 becomes "100", an entity its name,
// and a point "3,4". The parentheses around select cut its result to one value, as it would
// otherwise give every argument from i on. Heard returns what the hook returns, so a hook can also
// supply a callback's result. GetAdditionalHintObjects goes to its hook without a note.
constexpr const char* kGameInit = R"(
hooks = {}

local function Describe(value)
    if type(value) == "number" then return string.format("%g", value) end
    if type(value) ~= "userdata" then return value end
    return value.GetName and value:GetName() or value.x and value.x .. "," .. value.y
end

local everyFrame = {OnMouseMove = true, OnUpdate = true, OnObjectMouseEnter = true, PanelOnUpdate = true,
                    InventoryOnUpdate = true}

function Hook(name, ...)
    if hooks[name] then return hooks[name](...) end
end

function Heard(name, ...)
    if note and (verbose or not everyFrame[name]) then
        local words = {}
        for i = 1, select("#", ...) do words[i] = tostring(Describe((select(i, ...)))) end
        note(name, unpack(words))
    end
    return Hook(name, ...)
end

for name in string.gmatch([[
    PanelOnUpdate PanelOnObjectMouseEnter PanelOnObjectMouseLeave PanelOnObjectMouseDown PanelOnObjectMouseUp
    StartIngameMenu InventoryOnUpdate InventoryOnObjectMouseDown InventoryOnButtonPress GetHintZ]], "%w+") do
    _G[name] = function(...) return Heard(name, ...) end
end
function PanelOnModeChanged(self) Heard("PanelOnModeChanged", self:GetMode()) end
function GetAdditionalHintObjects(names) Hook("GetAdditionalHintObjects", names) end

function Picture(name) return CreateAnimationByTextureName("data/Levels/" .. name .. ".png") end
)";

// A parent has to be added before its parts, because Add looks it up by name in the panel. The
// names of the looks are joined: "hint" gives hint, hint_mouse_over and hint_mouse_pressed, each
// attached to button_l_hint.
constexpr const char* kPanel = R"(
function PanelOnSceneLoad(self)
    panel = self
    local function Add(name, x, y, z, parent)
        local part = panel:CreateObject(name, Picture("part"), x, y, z, 0, 1, 1)
        if parent then part:AttachTo(panel:GetObject(parent)) end
    end
    panel:SetLayer(10)
    Add("background", 512, 720, 1)
    Add("background_comics", 512, 740, 2)
    Add("cornice", 512, 680, 5)
    Add("Shadow", 512, 660, 0)
    Add("drop_curtain", 450, 720, 3)
    Add("left", 20, 660, 1)
    Add("button_l_inventory", 60, 700, 10)
    Add("button_l_hint", 100, 700, 10)
    Add("button_l_skip", 140, 700, 10)
    Add("button_down_l", 180, 740, 10)
    Add("button_r", 920, 700, 10)
    Add("right", 1000, 660, 1)
    Add("button_down_r", 840, 740, 10)
    for _, name in ipairs{"timer_back1", "timer_back2", "timer_filled"} do Add(name, 0, 40, 0, "button_l_hint") end
    for _, button in ipairs{"hint", "skip"} do
        for _, look in ipairs{"", "_mouse_over", "_mouse_pressed"} do
            Add(button .. look, 0, -40, 1, "button_l_" .. button)
        end
    end
    Hook("PanelOnSceneLoad")
end
)";

// The global withoutAnchor is read while the scene loads, so it has to be set before. The anchor
// entity is made either way.
constexpr const char* kInventory = R"(
function InventoryOnSceneLoad(self)
    inventory = self
    inventory:SetLayer(20)
    anchor = CreateAutoRegisterEntity()
    anchor:AttachTo(inventory)
    anchor:SetXY(100, 400)
    if not withoutAnchor then inventory:SetToolsAnchor(anchor) end
    inventory:SetToolsVisible(true, 0)
    Hook("InventoryOnSceneLoad")
end
)";

// AddObject also stores the object in a global of its name, on which the comparison with hammer
// relies. The metatable answers for a callback that the script table lacks with a function that
// drops self and notes the rest. OnObjectMouseDown is written out because it acts: a click on
// coin1 reports a find, while one on chest is just noted.
constexpr const char* kLevel = R"(
function AddObject(name, x, y)
    _G[name] = play_field:CreateObject(name, Picture("object"), x, y, 1, 0, 1, 1)
    return _G[name]
end

function AddTask(singular, plural, objects)
    local task = CTask(singular, plural)
    for _, name in ipairs(objects) do task:AddObject(name) end
    level:AddTask(task)
end

function Attic()
    level = play_field:GetLevelScreen()
    AddObject("key", 100, 100)
    AddObject("coin1", 200, 100)
    AddObject("coin2", 300, 100)
    AddObject("hammer", 500, 100)
    AddObject("hammer_icon", 500, 100):SetVisible(false)
    AddObject("chest", 600, 300)
    if not withoutTasks then
        AddTask("KEY", "", {"key"})
        AddTask("COIN", "COINS", {"coin1", "coin2"})
    end

    local script = setmetatable({}, {__index = function(_, name)
        return function(_, ...) Heard(name, ...) end
    end})
    function script:OnObjectMouseDown(object)
        Heard("OnObjectMouseDown", object)
        if object == hammer then
            play_field:OnToolFound("hammer", hammer, hammer_icon)
        elseif level:IsTaskObject(object:GetName()) then
            play_field:OnObjectFound(object)
        end
    end
    Hook("Attic")
    return script
end
)";

std::string MakeStrings() {
    std::string table = "[HGESTRINGTABLE]\n";
    // The text goes in unescaped, so it must not hold a quotation mark. COIN and coin give the
    // line COIN = "coin".
    const auto add = [&](const std::string& key, const std::string& text) { table += key + " = \"" + text + "\"\n"; };
    add("BACK", "Back");
    add("PAUSE", "Pause");
    add("KEY", "key");
    add("COIN", "coin");
    add("COINS", "coins");
    add("EMPTY", "");
    for (int letters = 1; letters <= kNumberedTasks; ++letters) {
        add("T" + std::to_string(letters), std::string(letters, 'x'));
    }
    return table;
}

Platform::Color PaintObject(int x, int y) {
    // Half of 40 is 20, so pixels 0 to 19 in both directions are transparent: (19, 19) is, (20,
    // 19) is not.
    return x < kObjectSize / 2 && y < kObjectSize / 2 ? 0 : Platform::kWhite;
}

}  // namespace

void WriteTestLevel(const Sandbox& sandbox) {
    sandbox.Write("data/Resource/main.res", kResources);
    sandbox.Write("data/text/english.txt", MakeStrings());
    sandbox.Write("data/Scripts/GameInit.lua", kIdleCallbacks + kGameInit);
    sandbox.Write("data/Scripts/screens/panel.lua", kPanel);
    sandbox.Write("data/Scripts/screens/inventory.lua", kInventory);
    sandbox.Write("data/Levels/attic.lua", kLevel);
    sandbox.Write("data/Levels/object.png", MakePng(kObjectSize, kObjectSize, &PaintObject));
    sandbox.Write("data/Levels/part.png", MakePng(20, 20, Platform::kWhite));
    sandbox.Write("data/ParticleSystem/ObjectMoveTail.psi", "emission = 40\n");
    sandbox.Write("data/ParticleSystem/HintNew.psi", "emission = 40\n");
    // Keeps the resources, strings and GameInit.lua written above, and so adds just the fonts that
    // are missing.
    WriteMinimalData(sandbox);
}

void TestLevel::SetUp() {
    WriteTestLevel(*this);
    StartGame();
    Step();
}

void TestLevel::LoadLevel() {
    Lua(kLoadTestLevel);
    Step();
    Step();
    // Drops the notes of loading, so that a test's first TakeNotes starts after it. Script errors
    // are not taken here and still fail the test.
    TakeNotes();
}

CLevelScreen& TestLevel::Level() const {
    // The cast is to a reference, so it throws std::bad_cast if another kind of screen is current.
    return dynamic_cast<CLevelScreen&>(*CGameManager::Instance().GetCurrentScreen());
}

void TestLevel::AddPlayer(const std::string& name) {
    ASSERT_TRUE(CGameManager::Instance().AddPlayer(name));
    CGameManager::Instance().SetCurrPlayer(name, true);
    ASSERT_TRUE(CGameManager::Instance().GetCurrPlayer());
}

}  // namespace Testing
