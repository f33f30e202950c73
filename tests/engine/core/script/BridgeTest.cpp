/*
 * Binds a few small C++ classes to Lua and checks how the bridge maps objects to script values,
 * picks overloads, reports mistakes and follows object lifetimes. g_lamp is owned by the program
 * alone, g_size is shared with scripts, and plain Size and Wick values belong to Lua, so the three
 * kinds of ownership can be told apart. While the program holds an object, a pin in the Lua
 * registry keeps its value and the fields that scripts set on it. The later tests use the debug
 * library to disturb finalisers, pins and registry entries, then check that the bridge still works
 * or raises a script error.
 */
#include <stdexcept>

#include "engine/core/script/LuaVM.h"
#include "engine/core/script/Module.h"
#include "tests/support/TestEngine.h"

namespace {

using testing::HasSubstr;

struct Named : virtual Orvane::Trackable {
    std::string GetName() const { return name; }
    std::string name = "lamp";
};

struct Lit : virtual Orvane::Trackable {
    bool IsLit() const { return lit; }
    bool lit = true;
};

// Named and Lit are separate parts of a Lamp at different addresses, joined by one virtual
// Trackable. The bridge has to see pointers to either part as the same object.
struct Lamp : Named, Lit {
    std::string Fill(int drops) { return "drops " + std::to_string(drops); }
    std::string Fill(const std::string& oil) { return "oil " + oil; }
    std::string Fill(const Named* from, bool all) { return (from ? from->name : "nobody") + (all ? " all" : " some"); }
    void Break() { throw std::runtime_error("the glass cracks"); }
};

// Left out of BindLamp on purpose of the tests' g_lamp: the object's real class is unknown to the
// bridge, which must fall back on Lamp, the most derived class that is bound.
struct UnboundLamp : Lamp {};

struct Size {
    explicit Size(float w) : width(w) {}
    float width;
};

/// Calls back into scripts while it reads itself.
struct Wick {
    // Reads length after the script has run, so the object must outlive the call even if the
    // script finalises it meanwhile.
    int Light(const std::string& action) const {
        Script::Object::CallGlobal(Orvane::LuaVM::Instance().GetBridge(), action);
        return length;
    }
    int length = 3;
};

std::unique_ptr<Lamp> g_lamp;
std::shared_ptr<Size> g_size;

void BindLamp(Script::Module& module) {
    using Script::Form;
    module.Class<Named>("Named").Method("GetName", &Named::GetName);
    module.Class<Lit>("Lit").Method("IsLit", &Lit::IsLit);
    // The bases are bound first and then named here, which lets a Lamp value call GetName and
    // IsLit. The three Fill forms share one name and are told apart by the arguments of the call.
    module.Class<Lamp, Named, Lit>("Lamp")
        .Method("Fill", Form<int>(&Lamp::Fill))
        .Method("Fill", Form<const std::string&>(&Lamp::Fill))
        .Method("Fill", Form<const Named*, bool>(&Lamp::Fill))
        .Method("Break", &Lamp::Break);
    module.Class<Size>("Size")
        .Constructor<float>()
        .Property("width", &Size::width)
        .ReadOnlyProperty("double", [](const Size& size) { return size.width * 2; })
        .Operator(Script::Operation::Negate, [](const Size& size) { return Size(-size.width); })
        .Operator(Script::Operation::Equal, [](const Size& a, const Size& b) { return a.width == b.width; });
    module.Class<Wick>("Wick").Constructor<>().Method("Light", &Wick::Light);
    // AsNamed and AsLit hand out one object through two different bases. The function "Lamp"
    // shares its name with a class that has no constructor, and calling it must reach the
    // function.
    module.Function("AsNamed", []() -> Named* { return g_lamp.get(); })
        .Function("AsLit", []() -> Lit* { return g_lamp.get(); })
        .Function("Lamp", [] { return "the global"; })
        .Function("Keep", [](std::shared_ptr<Size> size) { g_size = std::move(size); })
        .Function("Kept", [] { return g_size; })
        .Function("Integers", [](int a, unsigned b) { return std::to_string(a) + " " + std::to_string(b); });
}

struct BridgeTest : Testing::TestEngine {
    BridgeTest() {
        Start();
        // Created before binding and held in a global, since the bound functions capture nothing
        // and read it at each call.
        g_lamp = std::make_unique<UnboundLamp>();
        Orvane::LuaVM::Instance().Bind(&BindLamp);
        // Takes the pin that keeps a value while the program holds its object out of the registry.
        Lua(R"(
            function Unpin(value)
                local registry = debug.getregistry()
                for key, entry in pairs(registry) do
                    if entry == value then registry[key] = nil end
                end
            end
        )");
    }
    // The globals would outlast the test, so they are emptied here, before the base class takes
    // the engine down.
    ~BridgeTest() override {
        g_lamp.reset();
        g_size.reset();
    }
};

TEST_F(BridgeTest, AnObjectIsOneValueOfItsMostDerivedClassAndKeepsItsFields) {
    // The table has weak keys, so its entry survives the collection only if the value itself does.
    // No script variable holds the value; the pin alone keeps it and its colour field.
    Lua("AsNamed().colour = 'amber'; seen = setmetatable({[AsLit()] = true}, {__mode = 'k'}); collectgarbage()");

    EXPECT_EQ(Eval("AsNamed() == AsLit(), seen[AsNamed()], AsLit().colour"), "true true amber");
    EXPECT_EQ(Eval("AsLit():GetName(), AsNamed():IsLit(), Lamp()"), "lamp true the global");
    g_lamp.reset();
    EXPECT_EQ(Eval("AsNamed()"), "nil");
}

TEST_F(BridgeTest, ArgumentsChooseTheForm) {
    // A number is cut to an int, 2.9 to 2, while the string '2' goes to the string form although
    // Lua could convert it. Nil is accepted for a pointer but not for the boolean.
    EXPECT_EQ(Eval("AsLit():Fill(2.9)"), "drops 2");
    EXPECT_EQ(Eval("AsLit():Fill('2')"), "oil 2");
    EXPECT_EQ(Eval("AsLit():Fill(AsLit(), true), AsLit():Fill(nil, false)"), "lamp all nobody some");
    EXPECT_EQ(Eval("coroutine.wrap(function() return AsLit():Fill(1) end)()"), "drops 1");
    // Numbers outside the range have fixed results: 1e300 is held at the largest int, -1 wraps to
    // 4294967295, and NaN gives 0.
    EXPECT_EQ(Eval("Integers(1e300, -1), Integers(0/0, 0xFF000000)"), "2147483647 4294967295 0 4278190080");
}

TEST_F(BridgeTest, EveryMistakeIsAScriptErrorThatNamesTheMethod) {
    Lua("lamp = AsLit()");
    const std::pair<const char*, const char*> cases[] = {
        {"lamp:Fill(true)",
         "test:1: Lamp:Fill: expected (number) or (string) or (Named or nil, boolean), got (boolean)"},
        {"lamp:GetName(1)", "Named:GetName: expected (), got (number)"},
        {"lamp.GetName()", "Named:GetName: called on no value"},
        {"lamp.GetName(Size(1))", "Named:GetName: called on Size"},
        {"lamp.GetName(io.stdout)", "Named:GetName: called on userdata"},
        {"lamp:Break()", "Lamp:Break: the glass cracks"},
        {"Keep(nil)", "Keep: expected (Size), got (nil)"},
        {"Size(1).double = 4", "Size.double is read only"},
        {"Size(1).width = 'wide'", "Size.width: expected"},
    };
    for (const auto& [code, message] : cases) {
        EXPECT_THAT(ErrorOf(code), HasSubstr(message));
    }

    // The script variable outlives the object. The message names the class that declares the
    // method, Lit, and the class of the deleted value, Lamp.
    g_lamp.reset();
    EXPECT_THAT(ErrorOf("lamp:IsLit()"), HasSubstr("Lit:IsLit: called on deleted Lamp"));
}

TEST_F(BridgeTest, ValuesHaveConstructorsPropertiesAndOperators) {
    // Writing a name that is no property, such as label, stores a field on that one value.
    Lua("size = Size(3); size.width = size.width + 1; size.label = 'wide'");

    EXPECT_EQ(Eval("size.double, (-size).width, size == Size(4), size == Size(5), size.label"), "8 -4 true false wide");
}

TEST_F(BridgeTest, ASharedObjectKeepsItsFieldsWhileTheProgramHasItAndGoesWithItsLastOwner) {
    // After Keep the program's share is the only one left, and the label must survive two
    // collections with it.
    Lua("local size = Size(3); size.label = 'wide'; Keep(size); size = nil; collectgarbage(); collectgarbage()");
    EXPECT_EQ(Eval("Kept().label"), "wide");

    // A weak_ptr watches the first Size without owning it. Ten new ones take its place in turn; if
    // a pin outlived the program's share, the value would keep the first object alive and it would
    // not expire.
    const std::weak_ptr<Size> first = g_size;
    Lua("for i = 1, 10 do local size = Size(i); size.label = i; Keep(size) end; collectgarbage()");
    EXPECT_TRUE(first.expired());
}

TEST_F(BridgeTest, TheDebugLibraryCannotForgeOrFreeAnObject) {
    // Covers forged values, finalisers called by hand and swapped metatables. Calling __gc on the
    // lamp changes nothing, as the program owns it, while the script-owned Size is gone
    // afterwards. A sprite given Size's metatable must not be read as a Size. The finaliser of
    // kept, a global, runs when the Lua state closes and then calls back into the bridge.
    Lua(R"(
        local lamp, size = AsLit(), Size(1)
        local forged = newproxy()
        debug.setmetatable(forged, debug.getmetatable(lamp))
        assert(not pcall(forged.GetName, forged))

        debug.getmetatable(lamp).__gc(lamp)
        assert(lamp:GetName() == "lamp")
        debug.getmetatable(size).__gc(size)
        assert(not pcall(function() return size.width end))

        local sprite, other = CreateSprite(), Size(2)
        debug.setmetatable(sprite, debug.getmetatable(other))
        assert(sprite.width == nil)
        debug.setmetatable(other, nil)
        debug.setmetatable(AsLit(), nil)
        sprite, other = nil, nil
        collectgarbage()
        collectgarbage()
        assert(not pcall(function() return AsNamed():GetName() end))

        kept = newproxy(true)
        getmetatable(kept).__gc = function() CreateAutoRegisterEntity() end
    )");
    // The lamp's value lost its metatable above, and deleting the object must cope with that.
    g_lamp.reset();
    EXPECT_EQ(Eval("AsNamed()"), "nil");
}

// Taking the pin out of the registry lets the value be collected while the program still has the object, which must
// then find no trace of it.
TEST_F(BridgeTest, AValueCollectedBehindItsPinLeavesNoDanglingRecord) {
    Lua(R"(
        local lamp = AsLit()
        Unpin(lamp)
        lamp = nil
        collectgarbage()
        collectgarbage()
        assert(AsLit():IsLit())
    )");
    // By now the object has had two values, the first of them collected. Its deletion has to deal
    // with the second alone.
    g_lamp.reset();
    EXPECT_THAT(ErrorOf("AsLit():IsLit()"), HasSubstr("nil"));
}

TEST_F(BridgeTest, ACallAfterTheLastCalledValueWasCollectedTouchesNothingOfIt) {
    // The new Size may be given the memory of the collected one, so nothing remembered from the
    // earlier access may be taken as true for it.
    Lua(R"(
        local first = Size(1)
        assert(first.width == 1)
        first = nil
        collectgarbage()
        collectgarbage()
        assert(Size(2).width == 2)
    )");
    EXPECT_EQ(Eval("Size(3).width"), "3");
}

}  // namespace

// What a hostile script can do with the debug library: each case ends in a touch of freed memory unless the bridge
// keeps what a record's life depends on out of the script's reach, or checks it where it reads it.
TEST_F(BridgeTest, ASharedValueCollectedBehindItsPinLeavesNoRecordToReview) {
    // root still owns the child element after the child's value was collected. The twenty further
    // elements, each with a field of its own, make the bridge work on its records again, where the
    // child's must no longer be found. The count of 21 is the child plus those twenty.
    Lua(R"(
        local root, child = XMLElement("root"), XMLElement("child")
        root:AddElement(child)
        child.mark = 1
        Unpin(child)
        child = nil
        collectgarbage()
        collectgarbage()
        for i = 1, 20 do
            local more = XMLElement("more")
            root:AddElement(more)
            more.mark = i
        end
        assert(root:GetElements():size() == 21)
    )");
}

TEST_F(BridgeTest, AClassThatLostItsFinaliserLeavesNoRecordBehind) {
    // Without __gc in the metatable a value vanishes with no notice to the bridge. The first half
    // does this to a Vector that Lua owns, the second to a text attached to a sprite, which the
    // engine goes on using after its value is collected.
    Lua(R"(
        rawset(debug.getmetatable(Vector(1, 2)), "__gc", nil)
        local v = Vector(3, 4)
        assert(v:Length() == 5)
        v = nil
        collectgarbage()
        collectgarbage()
        assert(Vector(5, 12):Length() == 13)

        parent = CreateSprite()
        local text = CTextEntity("")
        text:AttachTo(parent)
        rawset(debug.getmetatable(text), "__gc", nil)
        Unpin(text)
        text = nil
        collectgarbage()
        collectgarbage()
        parent:Destroy()
    )");
    // The destroyed parent and its attached text are dealt with in the passes that follow, which
    // must not reach for the collected value.
    Step();
    Step();
}

TEST_F(BridgeTest, AReplacedTableOfTheBridgeIsAScriptErrorAtMost) {
    // Replaces the registry's weak-valued tables with a number. The calls below may succeed or
    // raise an error, so their results are not compared; what counts is that they return.
    Lua(R"(
        local registry = debug.getregistry()
        for key, entry in pairs(registry) do
            if type(entry) == "table" and getmetatable(entry) and getmetatable(entry).__mode == "v" then
                registry[key] = 7
            end
        end
    )");
    ErrorOf("local v = Vector(1, 2); return v:Length()");
    ErrorOf("return CreateSprite()");
    TakeScriptErrors();
}

TEST_F(BridgeTest, AnObjectWhoseFinaliserAScriptCalledReadsAsDeletedByItsClass) {
    Lua(R"(
        text, size, vector = CTextEntity("words"), Size(2), Vector(3, 4)
        for _, value in ipairs({text, size, vector}) do
            debug.getmetatable(value).__gc(value)
        end
    )");
    // Calls, property reads, writes of plain fields and use as an argument take different ways
    // through the bridge, and each has to recognise the deleted value and name its class.
    const std::pair<const char*, const char*> cases[] = {
        {"text:GetText()", "CTextEntity:GetText: called on deleted CTextEntity"},
        {"vector:Length()", "Vector:Length: called on deleted Vector"},
        {"return size.width", "deleted Size"},
        {"size.width = 1", "deleted Size"},
        {"vector.label = 1", "deleted Vector"},
        {"Keep(size)", "Keep: expected (Size), got (deleted Size)"},
    };
    for (const auto& [code, message] : cases) {
        EXPECT_THAT(ErrorOf(code), HasSubstr(message)) << code;
    }
    EXPECT_THAT(Eval("tostring(text), tostring(vector)"),
                testing::MatchesRegex("deleted CTextEntity: 0x.* deleted Vector: 0x.*"));
    // Lua itself answers == for one and the same value, so no bound operator is given the deleted
    // vector.
    EXPECT_EQ(Eval("vector == vector, rawequal(size, size)"), "true true");
}

// Lua's own references keep their list of free slots at `debug.getregistry()[0]`, where a script can write.
TEST_F(BridgeTest, AFreeListOfReferencesThatAScriptReplacedTouchesNoPinOrReference) {
    // Puts each of 17 values at the head of the free list: slots that may be in use, numbers out
    // of range, fractions and values of other types. "self" stands for a slot that points to
    // itself, which would be handed out again and again. The 40 rounds after each one create,
    // keep, destroy and call objects, so a pin stored in a wrongly chosen slot would show as a
    // lost label or a failed call.
    Lua(R"(
        local registry = debug.getregistry()
        local bad = {-1, 0, 1, 2, 3, 4, 5, 6, 7, 2^31, 2^31 - 1, 2^40, 0.5, -0.5, "3", {}, "self"}
        for _, value in ipairs(bad) do
            if value == "self" then
                value = #registry + 1
                registry[value] = value
            end
            registry[0] = value
            for round = 1, 40 do
                local size = Size(round)
                size.label = round
                Keep(size)
                local text = CTextEntity("words")
                text.label = round
                CreateSprite():Destroy()
                Wick():Light("collectgarbage")
                assert(Kept().label == round and AsLit():IsLit() and AsNamed():GetName() == "lamp")
            end
        end
        collectgarbage()
        collectgarbage()
    )");
    // The list is still damaged from the last value, and new objects must go on working.
    Lua("for round = 1, 40 do local size = Size(round); size.label = round; Keep(size); assert(Kept().width == round) "
        "end");
    EXPECT_EQ(Eval("AsLit():Fill(2)"), "drops 2");
}

TEST_F(BridgeTest, AnObjectWhoseFinaliserAScriptCallsDuringACallOnItLastsTheCall) {
    // Burn runs inside Light and takes away what held the Wick: its finaliser is called, the last
    // variable cleared and a collection forced. The object has to last until Light has read its
    // length of 3.
    Lua(R"(
        local wick = Wick()
        function Burn()
            debug.getmetatable(wick).__gc(wick)
            wick = nil
            collectgarbage()
        end
        assert(wick:Light("Burn") == 3)
    )");
}

TEST_F(BridgeTest, NoLightUserdataThatAScriptFindsCanBeRunAsAProtectedCall) {
    // A key of a weak-valued registry table supplies the light userdata. Bound methods must not
    // expose their upvalues, where it could be put. The hook then gathers functions called during
    // Light that are not found among the globals or their tables, and each is called with the
    // light userdata and with nil. An error inside pcall is an acceptable end; the program has to
    // keep running.
    Lua(R"(
        local light
        for _, entry in pairs(debug.getregistry()) do
            if type(entry) == "table" and getmetatable(entry) and getmetatable(entry).__mode == "v" then
                light = next(entry)
            end
        end
        assert(type(light) == "userdata")

        assert(debug.getupvalue(Named.GetName, 1) == nil and debug.setupvalue(Lit.IsLit, 1, light) == nil)

        local known = {}
        for _, library in pairs(_G) do
            if type(library) == "table" then
                for _, value in pairs(library) do known[value] = true end
            end
            known[library] = true
        end
        local caught = {}
        debug.sethook(function()
            local called = debug.getinfo(2, "f").func
            if not known[called] then caught[called] = true end
        end, "c")
        function Flicker() end
        Wick():Light("Flicker")
        debug.sethook()
        for called in pairs(caught) do
            pcall(called, light)
            pcall(called, nil)
        end
    )");
}
