#include <benchmark/benchmark.h>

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

}  // namespace

BENCHMARK(CreateAndDestroy)->Name("Entities")->Arg(2000)->Arg(20000)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace Bench
