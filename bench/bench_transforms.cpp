// World matrices of boned dinosaurs: 300 models of 40 bones each, posed every frame and read
// the way a frame reads them (the renderer once per bone, the hit boxes once more).
#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>
#include <vector>

#include "platform/engine/core/Engine.h"
#include "platform/engine/core/Log.h"
#include "platform/engine/core/Scene.h"
#include "platform/engine/core/SceneObject.h"

namespace {

constexpr int kDinosaurs = 300;

// A quadruped's bone tree of 40: pelvis, 8 spine, 4 neck, 2 head, 4 legs of 4, 10 tail.
struct Herd {
    std::unique_ptr<engine::Engine> engine;
    std::vector<engine::Transform*> roots, bones;

    Herd() {
        engine::Log::setEchoToStderr(false);
        engine = std::make_unique<engine::Engine>();
        auto& scene = engine->scenes().activeScene();
        auto chain = [&](engine::SceneObject* from, int length) {
            for (int i = 0; i < length; ++i) {
                from = &scene.createObject("bone", from);
                from->transform().localPosition = {0.0f, 0.0f, -0.4f};
                bones.push_back(&from->transform());
            }
            return from;
        };
        for (int d = 0; d < kDinosaurs; ++d) {
            auto& root = scene.createObject("Dino");
            root.transform().localPosition = {static_cast<float>(d % 20) * 6.0f, 0.0f,
                                              static_cast<float>(d / 20) * 6.0f};
            roots.push_back(&root.transform());
            engine::SceneObject* pelvis = chain(&root, 1);
            engine::SceneObject* chest = chain(pelvis, 8);
            chain(chain(chest, 4), 2);
            for (int leg = 0; leg < 2; ++leg) chain(pelvis, 4), chain(chest, 4);
            chain(pelvis, 9);
        }
    }

    void pose(float t) {
        float k = 0.0f;
        for (engine::Transform* b : bones)
            b->setLocalEulerAngles({std::sin(t + (k += 0.1f)) * 20.0f, 0.0f, 0.0f});
    }
    float readAll() const {
        float sum = 0.0f;
        for (const engine::Transform* b : bones) sum += b->localToWorld()[3][0];
        return sum;
    }
};

// Every bone posed anew, then every bone's world matrix read twice.
void AnimatedHerdFrame(benchmark::State& state) {
    Herd herd;
    float t = 0.0f;
    for (auto _ : state) {
        herd.pose(t += 0.016f);
        benchmark::DoNotOptimize(herd.readAll());
        benchmark::DoNotOptimize(herd.readAll());
    }
    state.SetItemsProcessed(state.iterations() * static_cast<long>(herd.bones.size()));
}
BENCHMARK(AnimatedHerdFrame)->Unit(benchmark::kMicrosecond);

// Poses held, every model walking (its root moves), every bone read once.
void WalkingHerdFrame(benchmark::State& state) {
    Herd herd;
    herd.pose(0.0f);
    for (auto _ : state) {
        for (engine::Transform* r : herd.roots) r->localPosition.x += 0.01f;
        benchmark::DoNotOptimize(herd.readAll());
    }
    state.SetItemsProcessed(state.iterations() * static_cast<long>(herd.bones.size()));
}
BENCHMARK(WalkingHerdFrame)->Unit(benchmark::kMicrosecond);

// Nothing moves (a paused game still draws): every bone read once.
void StillHerdFrame(benchmark::State& state) {
    Herd herd;
    herd.pose(0.0f);
    for (auto _ : state) benchmark::DoNotOptimize(herd.readAll());
    state.SetItemsProcessed(state.iterations() * static_cast<long>(herd.bones.size()));
}
BENCHMARK(StillHerdFrame)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
