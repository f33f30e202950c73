#include <benchmark/benchmark.h>

#include "bench/Harness.h"
#include "engine/core/script/LuaVM.h"

namespace Bench {
namespace {

/// The least that a bound method can be: a hand-written C function on a plain userdata.
struct BarePoint {
    double x = 0, y = 0;
};

constexpr const char* kBarePoint = "BarePoint";

int SetBarePoint(lua_State* lua) {
    auto* point = static_cast<BarePoint*>(luaL_checkudata(lua, 1, kBarePoint));
    point->x = luaL_checknumber(lua, 2);
    point->y = luaL_checknumber(lua, 3);
    return 0;
}

int NewBarePoint(lua_State* lua) {
    new (lua_newuserdata(lua, sizeof(BarePoint))) BarePoint;
    luaL_getmetatable(lua, kBarePoint);
    lua_setmetatable(lua, -2);
    return 1;
}

void DefineBarePoint() {
    lua_State* lua = Orvane::LuaVM::Instance().GetState();
    luaL_newmetatable(lua, kBarePoint);
    lua_newtable(lua);
    lua_pushcfunction(lua, &SetBarePoint);
    lua_setfield(lua, -2, "SetXY");
    lua_setfield(lua, -2, "__index");
    lua_pop(lua, 1);
    lua_register(lua, "NewBarePoint", &NewBarePoint);
}

constexpr const char* kCalls = R"(
    local calls = 100000
    function BenchBound()
        local sprite = benchSprite
        for i = 1, calls do sprite:SetXY(i, i) end
    end
    function BenchBare()
        local point = barePoint
        for i = 1, calls do point:SetXY(i, i) end
    end
)";

void Prepare() {
    static bool prepared = false;
    if (!prepared) {
        Engine& engine = Engine::Instance();
        DefineBarePoint();
        engine.Lua(kCalls);
        engine.Lua("benchSprite = CreateSprite() barePoint = NewBarePoint()");
        prepared = true;
    }
}

void BoundCall(benchmark::State& state) {
    Prepare();
    for (auto _ : state) {
        Orvane::LuaVM::Instance().CallFunction("BenchBound");
    }
}

void HandWrittenCall(benchmark::State& state) {
    Prepare();
    for (auto _ : state) {
        Orvane::LuaVM::Instance().CallFunction("BenchBare");
    }
}

}  // namespace

BENCHMARK(BoundCall)->Name("SetXY/Bound")->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(HandWrittenCall)->Name("SetXY/HandWritten")->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace Bench
