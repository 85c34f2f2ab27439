// Frame cost of the engine core: many behaviours with empty updates, and many pending calls
// by name waiting in the schedule.
#include <benchmark/benchmark.h>

#include <memory>

#include "platform/engine/core/Engine.h"
#include "platform/engine/core/Log.h"
#include "platform/engine/core/Scene.h"
#include "platform/engine/core/SceneObject.h"

namespace {

// The update body is empty on purpose: with no work in it, the frame time shows what the engine
// spends on reaching each behaviour.
class Idle : public engine::Behaviour {
    PRIMAL_COMPONENT(Idle)
  public:
    void update() override {}
};

class Caller : public engine::Behaviour {
    PRIMAL_COMPONENT(Caller)
  public:
    // invoke looks Ping up by text, so the name bound here has to match the "Ping" string passed
    // in the benchmarks below.
    static void bindMethods(engine::MethodTable& t) { PRIMAL_BIND(t, Caller, Ping); }
    void Ping() { ++pings; }
    int pings = 0;
};

void FrameWithEmptyBehaviours(benchmark::State& state) {
    engine::Log::setEchoToStderr(false);
    auto engine = std::make_unique<engine::Engine>();
    auto& scene = engine->scenes().activeScene();
    for (int i = 0; i < state.range(0); ++i) scene.createObject("o").addComponent<Idle>();
    // One untimed step comes first, so work done only on the first frame stays out of the
    // measurement.
    engine->step(1.0f / 60.0f);
    for (auto _ : state) engine->step(1.0f / 60.0f);
    // One item is one behaviour in one frame: 100 iterations with 10000 behaviours count as
    // 1,000,000 items.
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(FrameWithEmptyBehaviours)->Arg(10000)->Unit(benchmark::kMicrosecond);

void FrameWithPendingCalls(benchmark::State& state) {
    engine::Log::setEchoToStderr(false);
    auto engine = std::make_unique<engine::Engine>();
    auto& scene = engine->scenes().activeScene();
    auto& c = scene.createObject("caller").addComponent<Caller>();
    // Far in the future: the cost measured is that of carrying them, frame after frame.
    for (int i = 0; i < state.range(0); ++i) c.invoke("Ping", 1.0e6f + static_cast<float>(i));
    // The earliest call waits 1,000,000 simulated seconds. At 1/60 s a step that is about 60
    // million iterations away, so no call comes due during the run.
    engine->step(1.0f / 60.0f);
    for (auto _ : state) engine->step(1.0f / 60.0f);
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(FrameWithPendingCalls)->Arg(10000)->Unit(benchmark::kMicrosecond);

void ScheduleAndFireCalls(benchmark::State& state) {
    engine::Log::setEchoToStderr(false);
    auto engine = std::make_unique<engine::Engine>();
    auto& c = engine->scenes().activeScene().createObject("caller").addComponent<Caller>();
    for (auto _ : state) {
        // Scheduling sits inside the timed loop, so an iteration pays for 10000 invokes as well as
        // the step after them.
        for (int i = 0; i < state.range(0); ++i) c.invoke("Ping", 0.0f);
        engine->step(1.0f / 60.0f);
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(ScheduleAndFireCalls)->Arg(10000)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
