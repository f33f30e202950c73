#include "engine/core/script/LuaVM.h"

#include "engine/core/app/Console.h"
#include "tests/support/TestEngine.h"

namespace Orvane {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

struct LuaVMTest : Testing::TestEngine {
    LuaVMTest() { Start(); }
    LuaVM& vm = LuaVM::Instance();
};

TEST_F(LuaVMTest, AnErrorGivesOneRowAndOneConsoleLineAndLeavesTheStackAlone) {
    Write("broken.lua", "end");
    Lua("function Fails() error('no oil') end; function Overflows() return 1 + Overflows() end");
    const std::pair<std::function<void()>, const char*> cases[] = {
        {[&] { vm.RunFile("broken.lua"); }, "broken.lua:1: '<eof>' expected"},
        {[&] { vm.RunFile("missing.lua"); }, "cannot open missing.lua"},
        {[&] { EXPECT_FALSE(vm.LoadFile("broken.lua")); }, "broken.lua:1:"},
        {[&] { vm.RunString("Nothing()"); }, "[string \"Nothing()\"]:1:"},
        {[&] { vm.RunString("error({})"); }, "table"},
        {MakeScriptCall("Missing"), "attempt to call a nil value"},
        {MakeScriptCall("Overflows"), "stack overflow"},
        {[&] { EXPECT_TRUE(CallScriptFunction("Fails", 1, "two").IsNil()); }, "no oil"},
        {[&] { CallScriptFunction("type", 1).CallMethod("Missing"); }, "method 'Missing'"},
    };
    CConsole& console = CConsole::Instance();
    for (const auto& [fail, message] : cases) {
        console.Close();
        const size_t lines = console.GetOutput().size();

        fail();

        EXPECT_THAT(TakeScriptErrors(), ElementsAre(HasSubstr(message)));
        ASSERT_EQ(console.GetOutput().size(), lines + 1);
        EXPECT_THAT(console.GetOutput().front(), HasSubstr(message));
        EXPECT_TRUE(console.IsVisible() && !console.IsSuspended());
        EXPECT_EQ(lua_gettop(vm.GetState()), 0);
    }
}

TEST_F(LuaVMTest, ANumberRaisedAsTheErrorReadsAsLuaWritesIt) {
    const std::pair<const char*, const char*> cases[] = {{"123456789", "123456789"}, {"0.1", "0.1"},
                                                         {"-1e300", "-1e+300"},      {"2^53", "9.007199254741e+15"},
                                                         {"-1/0", "-inf"},           {"-0", "-0"}};
    for (const auto& [number, text] : cases) {
        vm.RunString(std::string("error(") + number + ", 0)");
        EXPECT_THAT(TakeScriptErrors(), ElementsAre(std::string("Lua error: ") + text)) << number;
        EXPECT_EQ(Eval("tostring(" + std::string(number) + ")"), text);
    }
}

TEST_F(LuaVMTest, ScriptsAreNamedAsOtherContentIs) {
    Write("data/Scripts/Inner.lua", "return 'inner'");
    Write("data/Scripts/Outer.lua", R"(note(dofile("DATA\\scripts\\inner.lua"), debug.getinfo(1).source))");

    vm.RunFile("data\\scripts\\outer.lua");
    ASSERT_TRUE(vm.LoadFile("data/scripts/inner.lua"));

    EXPECT_THAT(TakeNotes(), ElementsAre("inner @data/Scripts/Outer.lua"));
    EXPECT_TRUE(lua_isfunction(vm.GetState(), -1));
}

TEST_F(LuaVMTest, AQueuedEntryRunsOnceAtTheNextUse) {
    int runs = 0;
    ScriptBindingRegistry::Instance().Add([&] { vm.SetGlobal("Runs", ++runs); });
    EXPECT_EQ(runs, 0);

    EXPECT_EQ(Eval("Runs"), "1");
    EXPECT_EQ(Eval("Runs"), "1");
}

TEST_F(LuaVMTest, UnpackRefusesARangeThatOverflowsAndOtherwiseWorksAsLuasOwn) {
    EXPECT_EQ(Eval("unpack({1, 2, 3})"), "1 2 3");
    EXPECT_EQ(Eval("unpack({1, 2, 3}, 2)"), "2 3");
    EXPECT_EQ(Eval("unpack({1, 2, 3}, 2.9, 4)"), "2 3 nil");
    EXPECT_EQ(Eval("select('#', unpack({1, 2, 3}, 3, 1))"), "0");
    for (const char* range : {"-2^31", "-2^31, 0", "1-2^31, 2", "1, 2^31", "-1e308, 1e308", "0/0, 5"}) {
        EXPECT_THAT(ErrorOf(std::string("unpack({}, ") + range + ")"), HasSubstr("too many results to unpack"))
            << range;
    }
}

// Native functions trust the values in their own frames, which Lua's debug library would let a callback replace.
TEST_F(LuaVMTest, OnlyTheValuesOfScriptFunctionsCanBeChanged) {
    Lua(R"(
        local function Spoil(a, b)
            pcall(debug.setlocal, 3, 1, 0)
            return a < b
        end
        local t = {3, 1, 2}
        table.sort(t, Spoil)
        assert(table.concat(t, " ") == "1 2 3")

        local x = 1
        assert(debug.setlocal(1, 3, 2) == "x" and x == 2)
        local co = coroutine.create(function() local y = 1; coroutine.yield(); return y end)
        coroutine.resume(co)
        debug.setlocal(co, 1, 1, 7)
        assert(select(2, coroutine.resume(co)) == 7)
    )");
    EXPECT_THAT(ErrorOf("debug.setlocal(0, 1, 5)"), HasSubstr("cannot change the values of a native function"));
}

// Lua's check of a precompiled chunk is not sound: this one, from the published ways in, reads an object's address
// as a number, the first step to reading and writing any memory.
TEST_F(LuaVMTest, NoBinaryChunkIsLoadedWhereverCodeIsLoaded) {
    Lua(R"(
        dumped = string.dump(function() return "ran" end)
        forged = string.dump(function(x) for i = x, x, 0 do return i end end):gsub("\96%z%z\128", "\22\0\0\128")
        local file = io.open("chunk.luac", "wb")
        file:write(dumped)
        file:close()
        package.path = "?.luac"
    )");
    const char* loads[] = {
        "assert(loadstring(dumped))",
        "assert(loadstring(forged))",
        "assert(loadstring(dumped, 'named'))",
        "local given; assert(load(function() if not given then given = true; return dumped end end))",
        "assert(loadfile('chunk.luac'))",
        "dofile('chunk.luac')",
        "require('chunk')",
    };
    for (const char* load : loads) {
        EXPECT_THAT(ErrorOf(load), HasSubstr("binary chunks are refused: scripts are loaded as text")) << load;
    }

    vm.RunFile("chunk.luac");
    vm.RunString(Read("chunk.luac"));
    EXPECT_FALSE(vm.LoadFile("chunk.luac"));
    EXPECT_THAT(TakeScriptErrors(), ElementsAre(HasSubstr("chunk.luac: binary chunks are refused"),
                                                HasSubstr("[string \"...\"]: binary chunks are refused"),
                                                HasSubstr("chunk.luac: binary chunks are refused")));
    EXPECT_EQ(lua_gettop(vm.GetState()), 0);
}

TEST_F(LuaVMTest, TextLoadsAsLuaLoadsIt) {
    Write("hashed.lua", "#!/usr/bin/lua\nreturn debug.getinfo(1, 'l').currentline, ...");
    Write("module.lua", "return {name = ...}");
    EXPECT_EQ(Eval("loadstring('return 1 + 1')(), dofile('hashed.lua'), loadfile('hashed.lua')(7)"), "2 2 2 7");
    EXPECT_EQ(Eval("select(2, loadstring('return +', 'named'))"), "[string \"named\"]:1: unexpected symbol near '+'");
    EXPECT_EQ(Eval("load(coroutine.wrap(function() coroutine.yield('return ') coroutine.yield('3') end))()"), "3");
    Lua("package.path = '?.lua'");
    EXPECT_EQ(Eval("require('module').name"), "module");
    EXPECT_THAT(ErrorOf("require('absent')"), HasSubstr("no file 'absent.lua'"));
    EXPECT_THAT(ErrorOf("assert(loadfile('absent.lua'))"), HasSubstr("cannot open absent.lua"));
    EXPECT_THAT(ErrorOf("assert(load(function() return {} end))"), HasSubstr("reader function must return a string"));
}

// A runaway script, such as one that doubles a string, stops at the bound and gets Lua's own error.
TEST_F(LuaVMTest, AScriptsMemoryEndsAtItsBoundWithAnErrorThatItCanCatch) {
    Lua(R"(
        local longest = 0
        local fine, message = pcall(function()
            local text = "x"
            while true do
                text = text .. text
                longest = #text
            end
        end)
        assert(not fine and message == "not enough memory", message)
        assert(longest < 2^30, longest)
        assert(longest >= 2^27, longest)
    )");
    EXPECT_EQ(Eval("#string.rep('x', 2^20)"), "1048576");
}

TEST_F(LuaVMTest, PastTheBoundEveryKindOfAllocationFailsAndTheGarbageGoes) {
    Script::State& state = *vm.GetBridge();
    EXPECT_EQ(Script::State::kMemoryBound, size_t{1} << 30);
    EXPECT_EQ(state.GetMemoryBound(), Script::State::kMemoryBound);
    state.SetMemoryBound(state.GetMemoryUsed() + (size_t{8} << 20));
    const char* runaways[] = {
        "local text = 'x' while true do text = text .. text end",
        "string.rep('x', 2^30)",
        "local t = {} for i = 1, 1e9 do t[i] = i end",
        "local t = {} for i = 1, 1e9 do t[{}] = i end",
        "local kept = {} for i = 1, 1e9 do kept[i] = coroutine.create(function() end) end",
        "local kept = {} for i = 1, 1e9 do kept[i] = Vector(i, i) end",
    };
    for (const char* runaway : runaways) {
        EXPECT_EQ(Eval(std::string("select(2, pcall(function() ") + runaway + " end))"), "not enough memory")
            << runaway;
        EXPECT_LE(state.GetMemoryUsed(), state.GetMemoryBound());
        EXPECT_EQ(Eval("#string.rep('x', 2^20)"), "1048576") << runaway;
    }

    vm.RunString(runaways[0]);
    EXPECT_THAT(TakeScriptErrors(), ElementsAre("Lua error: not enough memory"));
    state.SetMemoryBound(Script::State::kMemoryBound);
}

// What a script's finaliser takes as the state closes is bounded as anything else a script takes.
TEST_F(LuaVMTest, TheFinalisersThatTheClosingRunsHaveTheBoundToo) {
    Script::State& state = *vm.GetBridge();
    state.SetMemoryBound(state.GetMemoryUsed() + (size_t{8} << 20));
    Lua(R"(
        kept = newproxy(true)
        getmetatable(kept).__gc = function()
            local taken = {}
            local fine = pcall(function() for i = 1, 64 do taken[i] = string.rep("x", 2^20) .. i end end)
            local file = io.open("closed.txt", "w")
            file:write(tostring(fine))
            file:close()
        end
    )");
    vm.Close();
    EXPECT_EQ(Read("closed.txt"), "false");
}

TEST_F(LuaVMTest, AValueMayOutliveTheState) {
    const Script::Object object = CallScriptFunction("tostring", 5);
    EXPECT_EQ(object.AsString(), "5");
    EXPECT_EQ(object.AsNumber(), std::nullopt);

    Quit();

    EXPECT_TRUE(object.CallMethod("len").IsNil());
}

}  // namespace
}  // namespace Orvane
