/*
 * Times a Lua loop that calls SetXY on two kinds of object, one from CreateSprite and one from
 * NewBarePoint, so that the cost of the two bindings can be compared. Both benchmarks go through
 * Prepare, which leaves the loops and their objects as globals in the one Lua state. After that,
 * an iteration is a single CallFunction, so the cost of entering Lua is spread over 100000 calls.
 */
#include <benchmark/benchmark.h>

#include "bench/Harness.h"
#include "engine/core/script/LuaVM.h"

namespace Bench {
namespace {

// The object is held in a local, which keeps a global lookup out of each turn of the loop. One
// millisecond per iteration thus means about 10 nanoseconds per SetXY, the loop itself included.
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
    // The library may run a benchmark function several times, and both functions share this flag,
    // so the scripts and objects are made once.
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
