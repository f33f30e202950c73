#include <benchmark/benchmark.h>

#include <algorithm>
#include <vector>

#include "bench/Harness.h"
#include "engine/scene/EntityManager.h"

namespace Bench {
namespace {

/// Makes that many entities, destroys them all and lets the manager sweep them in one update.
void CreateAndDestroy(benchmark::State& state) {
    Engine& engine = Engine::Instance();
    const auto count = static_cast<size_t>(state.range(0));
    std::vector<QuorFramework::CEntity*> entities(count);
    for (auto _ : state) {
        for (auto& entity : entities) {
            entity = QuorFramework::CreateManaged<QuorFramework::CEntity>();
        }
        engine.Entities().Update(0);
        for (auto* entity : entities) {
            entity->Destroy();
        }
        engine.Entities().Update(0);
    }
}

/// A crowd of children with a focus each, in the worst order for a list that is searched or closed up at each
/// entity, swept in one update after their parent is destroyed.
void Sweep(benchmark::State& state) {
    Engine& engine = Engine::Instance();
    const auto count = static_cast<size_t>(state.range(0));
    std::vector<QuorFramework::CEntity*> crowd(count);
    for (auto _ : state) {
        state.PauseTiming();
        auto* parent = QuorFramework::CreateManaged<QuorFramework::CEntity>();
        for (auto& child : crowd) {
            child = QuorFramework::CreateManaged<QuorFramework::CEntity>();
            child->AttachTo(parent);
        }
        std::for_each(crowd.rbegin(), crowd.rend(), [&](auto* child) { engine.Entities().SetFocusTo(child); });
        engine.Entities().Update(0);
        parent->Destroy();
        state.ResumeTiming();
        engine.Entities().Update(0);
    }
}

}  // namespace

BENCHMARK(Sweep)->Name("Sweep")->Arg(5000)->Arg(40000)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(CreateAndDestroy)->Name("Entities")->Arg(2000)->Arg(20000)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace Bench
