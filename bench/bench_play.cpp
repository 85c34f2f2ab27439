// One frame of a mission in play: the theme scene of mission 2 with the player, the first gun,
// the HUD, three casings in flight and two impact effects showing, rendered 1280×720 on the
// software rasteriser with the scope off and on; the same frame's simulation alone while the
// fire key is held; and the heap allocations of such a frame.
// Set PRIMAL_BENCH_PNG=<path> to also save the rendered frame (the last one drawn).
#include <DetourAlloc.h>
#include <benchmark/benchmark.h>
#include <execinfo.h>
#include <unistd.h>

#include <atomic>
#include <cstdlib>
#include <new>

#include "content/theme/GameTables.h"
#include "content/theme/ThemeScene.h"
#include "menus/Upgradepage.h"
#include "platform/engine/core/Engine.h"
#include "platform/engine/core/Log.h"
#include "platform/engine/core/StaticState.h"
#include "platform/engine/input/Input.h"
#include "platform/engine/input/ScriptInputSource.h"
#include "platform/engine/render/Display.h"
#include "platform/engine/render/QualitySettings.h"
#include "platform/engine/render/RenderSystem.h"
#include "platform/engine/ui/UiImage.h"
#include "platform/services/Services.h"
#include "player/playercontroller.h"
#include "shell/UIcontrol.h"
#include "weapon/Gunhandling.h"
#include "weapon/Poolmanager.h"

// The replacement pair below is malloc/free on purpose; GCC cannot tell it apart from a mismatch.
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"

namespace {
std::atomic<bool> counting{false};
std::atomic<long> allocations{0};
const bool tracing = std::getenv("PRIMAL_BENCH_TRACE") != nullptr;
}  // namespace

namespace {
// Counts a heap allocation while `counting` is on.
void count() {
    if (!counting.load(std::memory_order_relaxed)) return;
    allocations.fetch_add(1, std::memory_order_relaxed);
    if (tracing) {
        // Where the allocation came from, for PRIMAL_BENCH_TRACE runs.
        counting = false;
        void* frames[24];
        backtrace_symbols_fd(frames, backtrace(frames, 24), 2);
        (void)!write(2, "--\n", 3);
        counting = true;
    }
}

// Detour allocates through its own hook (malloc underneath), which operator new does not see;
// it is counted as well. Bullet's blocks come from the physics world's pool, which takes new
// ones with operator new.
void* countedDetourAlloc(std::size_t size, dtAllocHint) {
    count();
    return std::malloc(size ? size : 1);
}
const bool detourCounted = (dtAllocSetCustom(countedDetourAlloc, std::free), true);
}  // namespace

void* operator new(std::size_t size) {
    count();
    if (void* p = std::malloc(size ? size : 1)) return p;
    throw std::bad_alloc();
}
void operator delete(void* p) noexcept {
    std::free(p);
}
void operator delete(void* p, std::size_t) noexcept {
    std::free(p);
}

namespace {

using namespace engine;
constexpr float kFrame = 1.0f / 60.0f;

/// The mission after its intro: controls up, the objective popup closed, the fire key held.
struct Mission {
    Mission() {
        Log::setEchoToStderr(false);
        StaticState::resetAll();
        services = services::installTestServices();
        input = std::make_shared<ScriptInputSource>();
        Input::installSource(input);
        engine.scenes().add("Loading", [](Scene&) {});
        content::addThemeScenes(engine.scenes());
        UIcontrol::Levelselected = 2;
        Upgradepage::Gunindexvalue = 0;
        engine.scenes().loadScene(content::themeSceneOfMission(2));
        for (int i = 0; i < 6 * 60; ++i) engine.step(kFrame);
        if (UIcontrol::Obj) UIcontrol::Obj->CloseLevelobjectivepopup();
        if (UIcontrol::Obj && UIcontrol::Obj->Infraredhelp)
            UIcontrol::Obj->Infraredhelp->setActive(false);
        // A time limit that never runs out: an expired one opens the continue page, and the
        // frames after it would measure that page instead of play.
        if (UIcontrol::Obj) UIcontrol::Obj->Leveltimervalue = 1'000'000.0f;
        input->keyDown("f");
        // A reserve that never runs dry, so every measured frame is a frame of firing.
        if (playercontroller::Obj)
            if (Gunhandling* gun = playercontroller::Obj->Carriedgun()) gun->ammo = 100'000'000;
        // Warm up: a few magazines' worth, so pools and casings are made.
        for (int i = 0; i < 20 * 60; ++i) engine.step(kFrame);
    }
    ~Mission() {
        Input::clear();
        StaticState::resetAll();
    }
    /// Three casings in flight and two impacts showing, whatever the cadence left.
    void stage() {
        Gunhandling* gun = playercontroller::Obj ? playercontroller::Obj->Carriedgun() : nullptr;
        if (gun)
            for (int i = 0; i < 3; ++i) gun->Ejectshell();
        if (Poolmanager::Obj)
            for (int i = 0; i < 2; ++i) Poolmanager::Obj->GetPoolobject(2);
    }
    Engine engine;
    services::TestServices services;
    std::shared_ptr<ScriptInputSource> input;
};

void BM_PlayFrameRendered(benchmark::State& state) {
    auto display = Display::openOffscreen(1280, 720);
    if (!display) {
        state.SkipWithError("EGL offscreen rendering is not available");
        return;
    }
    Mission m;
    bool scope = state.range(0) != 0;
    if (scope != UIcontrol::Enablezoom && UIcontrol::Obj) UIcontrol::Obj->CheckZoomstatus();
    for (int i = 0; i < 60; ++i) m.engine.step(kFrame);  // the scope eases in
    m.stage();
    QualitySettings::setQualityLevel(2);
    auto& rs = m.engine.system<RenderSystem>();
    rs.attach(display.get());
    rs.renderNow();
    rs.warmUpNow();
    display->finish();
    for (auto _ : state) {
        rs.renderNow();
        display->finish();
    }
    const auto& f = rs.lastFrame();
    state.counters["drawn_tris"] = static_cast<double>(f.triangles);
    state.counters["draws"] = f.drawCalls;
    state.counters["cameras"] = f.cameras;
    state.SetLabel(std::string(scope ? "scope on" : "scope off") + ", quality 2 on " +
                   display->rendererName());
    if (const char* png = std::getenv("PRIMAL_BENCH_PNG")) display->savePng(png);
    rs.attach(nullptr);
}
BENCHMARK(BM_PlayFrameRendered)
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->MinTime(2.0);

void BM_PlayFrameSimulated(benchmark::State& state) {
    Mission m;
    long frames = 0, counted = 0;
    for (auto _ : state) {
        allocations = 0;
        counting = true;
        m.engine.step(kFrame);
        counting = false;
        counted += allocations;
        ++frames;
    }
    state.counters["allocs_per_frame"] = static_cast<double>(counted) / static_cast<double>(frames);
    state.counters["shots"] = Gunhandling::Shotsfired;
}
BENCHMARK(BM_PlayFrameSimulated)->Unit(benchmark::kMicrosecond)->MinTime(2.0);

}  // namespace

BENCHMARK_MAIN();
