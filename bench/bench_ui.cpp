// Cost of the interface each frame: building the draw list of a busy page and ray casting a
// touch through it.
#include <benchmark/benchmark.h>

#include <memory>

#include "platform/engine/core/Engine.h"
#include "platform/engine/core/Log.h"
#include "platform/engine/ui/GraphicRaycaster.h"
#include "platform/engine/ui/Ui.h"
#include "platform/engine/ui/UiSystem.h"

namespace {

/// A page of 200 elements: 100 buttons (each an image and a text) in a grid.
std::unique_ptr<engine::Engine> busyPage() {
    engine::Log::setEchoToStderr(false);
    auto e = std::make_unique<engine::Engine>();
    auto& canvas = engine::Ui::makeCanvas("Page");
    for (int i = 0; i < 100; ++i) {
        float x = -560.0f + static_cast<float>(i % 10) * 124.0f;
        float y = 300.0f - static_cast<float>(i / 10) * 64.0f;
        engine::Ui::makeButton(canvas.object(), "Button" + std::to_string(i),
                               engine::UiPlacement::centered({x, y}, {116.0f, 56.0f}),
                               "Mission " + std::to_string(i + 1));
    }
    e->step(1.0f / 60.0f);
    return e;
}

void BuildDrawListOf200Elements(benchmark::State& state) {
    auto e = busyPage();
    engine::DrawList2D list;
    for (auto _ : state) {
        list.batches.clear();
        engine::UiSystem::current().buildDrawList(list);
        benchmark::DoNotOptimize(list.batches.data());
    }
}
BENCHMARK(BuildDrawListOf200Elements)->Unit(benchmark::kMicrosecond);

void RaycastThrough200Elements(benchmark::State& state) {
    auto e = busyPage();
    for (auto _ : state)
        benchmark::DoNotOptimize(engine::GraphicRaycaster::raycastAll({640.0f, 360.0f}));
}
BENCHMARK(RaycastThrough200Elements)->Unit(benchmark::kMicrosecond);

void FrameWith200Elements(benchmark::State& state) {
    auto e = busyPage();
    for (auto _ : state) e->step(1.0f / 60.0f);
}
BENCHMARK(FrameWith200Elements)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
