// Cost of the engine's own work per tick, without drawing.
#include "engine/Behaviour.h"
#include "engine/Engine.h"
#include "engine/MemoryStore.h"
#include "engine/headless/HeadlessBackend.h"

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

namespace fs {
namespace {

class Spinner : public Behaviour {
public:
    void Update() override { transform().localRotation += 1.0f; }
};

class Waiter : public Behaviour {
public:
    void Start() override { StartRoutine(Loop()); }
    Routine Loop() {
        while (true)
            co_await WaitForSeconds(0.5);
    }
};

void BM_TickWith500Behaviours(benchmark::State& state) {
    Engine engine(std::make_unique<HeadlessBackend>(), std::make_unique<MemoryStore>());
    for (int i = 0; i < 500; ++i) {
        std::string name = "b"; // appended, not concatenated: GCC 12 warns falsely at -O3
        name += std::to_string(i);
        GameObject& o = engine.world().CreateObject(name);
        if (i % 5 == 0)
            o.AddComponent<Waiter>();
        else
            o.AddComponent<Spinner>();
    }
    engine.Tick();
    for (auto _ : state)
        engine.Tick();
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_TickWith500Behaviours);

// Like the game's kitchen: most behaviours sit on inactive objects (templates, closed panels)
// or have no Update, and a few objects switch on and off now and then.
void BM_TickWithMostBehavioursAsleep(benchmark::State& state) {
    Engine engine(std::make_unique<HeadlessBackend>(), std::make_unique<MemoryStore>());
    World& world = engine.world();
    GameObject& panel = world.CreateObject("panel");
    std::vector<GameObject*> blinkers;
    for (int i = 0; i < 500; ++i) {
        std::string name = "b";
        name += std::to_string(i);
        GameObject& o = world.CreateObject(name, i % 5 == 0 ? nullptr : &panel);
        o.AddComponent<Spinner>();
        if (i % 50 == 0) blinkers.push_back(&o);
    }
    panel.SetActive(false);
    engine.Tick();
    std::size_t frame = 0;
    for (auto _ : state) {
        if (++frame % 30 == 0) {
            GameObject* o = blinkers[(frame / 30) % blinkers.size()];
            o->SetActive(!o->activeSelf());
        }
        engine.Tick();
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_TickWithMostBehavioursAsleep);

} // namespace
} // namespace fs
