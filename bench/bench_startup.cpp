// Cost of the game's own start-up work, headless (no window, no GPU): building the menu the
// first time and on a return, loading a theme through the loading scene (the longest frame on
// the way), and a steady-state frame on the menu and in a mission with the heap allocations it
// makes. The window side (first frame, CPU of a still menu, pacing) is window/window_bench.py.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdlib>
#include <ctime>
#include <memory>
#include <new>
#include <string>

#include "content/Game.h"
#include "menus/Loadinganim.h"
#include "platform/engine/core/Engine.h"
#include "platform/engine/core/Log.h"
#include "platform/engine/core/Scene.h"
#include "platform/engine/core/SceneManager.h"
#include "platform/engine/core/Screen.h"
#include "platform/engine/core/StaticState.h"
#include "platform/services/Prefs.h"
#include "platform/services/Services.h"

// Every allocation through operator new in this program is counted. The replacements pair
// malloc with free, which GCC cannot see through once inlined.
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
namespace {
std::atomic<long long> allocations{0};
}
void* operator new(std::size_t n) {
    allocations.fetch_add(1, std::memory_order_relaxed);
    if (void* p = std::malloc(n ? n : 1)) return p;
    throw std::bad_alloc();
}
void* operator new[](std::size_t n) {
    return ::operator new(n);
}
void operator delete(void* p) noexcept {
    std::free(p);
}
void operator delete[](void* p) noexcept {
    std::free(p);
}
void operator delete(void* p, std::size_t) noexcept {
    std::free(p);
}
void operator delete[](void* p, std::size_t) noexcept {
    std::free(p);
}

namespace {

using Clock = std::chrono::steady_clock;
constexpr float kFrame = 1.0f / 60.0f;

/// CPU seconds of this thread: on a loaded machine wall time says more about the neighbours.
double threadCpu() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

/// A headless game as the runner makes it, with test services (in-memory store).
struct Game {
    std::unique_ptr<engine::Engine> engine;
    services::TestServices services;

    Game() {
        engine::Log::setEchoToStderr(false);
        engine::StaticState::resetAll();
        engine::Screen::setSize(1280, 720);
        engine = std::make_unique<engine::Engine>();
        services = services::installTestServices();
        services::Prefs::SetInt("IsGotWelcomeGift", 1);
        content::registerScenes(engine->scenes());
    }
    engine::SceneManager& scenes() { return engine->scenes(); }
    std::string active() { return scenes().activeScene().name(); }

    /// Opens a scene at once and runs its first frame (awake, start); returns seconds taken.
    double open(const std::string& name) {
        auto t0 = Clock::now();
        double c0 = threadCpu();
        scenes().loadNow(scenes().indexOf(name));
        engine->step(kFrame);
        lastCpu = threadCpu() - c0;
        return std::chrono::duration<double>(Clock::now() - t0).count();
    }
    double lastCpu = 0.0;     // CPU seconds of the last open()
    double longestCpu = 0.0;  // CPU seconds of the longest frame of the last load

    /// Goes to `theme` through the loading scene as the menu does; returns the longest frame.
    double loadThroughLoadingScene(const std::string& theme, int& framesOver50ms) {
        Loadinganim::Levelname = theme;
        open("Loading");
        double longest = 0.0;
        framesOver50ms = 0;
        longestCpu = 0.0;
        for (int i = 0; i < 600 && active() != theme; ++i) {
            auto t0 = Clock::now();
            double c0 = threadCpu();
            engine->step(kFrame);
            double s = std::chrono::duration<double>(Clock::now() - t0).count();
            longest = std::max(longest, s);
            longestCpu = std::max(longestCpu, threadCpu() - c0);
            if (s > 0.05) ++framesOver50ms;
        }
        engine->step(kFrame);
        return longest;
    }
};

std::unique_ptr<Game>& game() {
    static std::unique_ptr<Game> g = std::make_unique<Game>();
    return g;
}

std::string themeOfFirstMission() {
    std::string error;
    return content::firstScene(1, std::nullopt, error);
}

// Runs first, in a fresh process: launch as a player does, through the start-up scene and its
// wait; the time is that of the frame that builds the menu.
void MenuBuildFirst(benchmark::State& state) {
    for (auto _ : state) {
        Game& g = *game();
        g.open("Startup");
        double longest = 0.0, cpu = 0.0;
        for (int i = 0; i < 1200 && g.active() != "Menu"; ++i) {
            auto t0 = Clock::now();
            double c0 = threadCpu();
            g.engine->step(kFrame);
            longest = std::chrono::duration<double>(Clock::now() - t0).count();
            cpu = threadCpu() - c0;
        }
        state.SetIterationTime(longest);
        state.counters["cpu_ms"] = cpu * 1000.0;
    }
}
BENCHMARK(MenuBuildFirst)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

void MenuBuildAgain(benchmark::State& state) {
    double cpu = 0.0;
    for (auto _ : state) {
        game()->open("Loading");
        state.SetIterationTime(game()->open("Menu"));
        cpu += game()->lastCpu;
    }
    state.counters["cpu_ms"] = cpu * 1000.0 / static_cast<double>(state.iterations());
}
BENCHMARK(MenuBuildAgain)->Iterations(10)->UseManualTime()->Unit(benchmark::kMillisecond);

void themeLoad(benchmark::State& state) {
    const std::string theme = themeOfFirstMission();
    for (auto _ : state) {
        int over = 0;
        double longest = game()->loadThroughLoadingScene(theme, over);
        state.SetIterationTime(longest);
        state.counters["frames_over_50ms"] = over;
        state.counters["cpu_ms"] = game()->longestCpu * 1000.0;
        game()->open("Menu");
    }
}
// Iteration time is the longest frame between the Play tap and the mission's first frame.
void ThemeLoadFirstLongestFrame(benchmark::State& state) {
    themeLoad(state);
}
BENCHMARK(ThemeLoadFirstLongestFrame)
    ->Iterations(1)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
void ThemeLoadAgainLongestFrame(benchmark::State& state) {
    themeLoad(state);
}
BENCHMARK(ThemeLoadAgainLongestFrame)
    ->Iterations(5)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

void ThemeBuildAgain(benchmark::State& state) {
    const std::string theme = themeOfFirstMission();
    double cpu = 0.0;
    for (auto _ : state) {
        game()->open("Loading");
        state.SetIterationTime(game()->open(theme));
        cpu += game()->lastCpu;
    }
    state.counters["cpu_ms"] = cpu * 1000.0 / static_cast<double>(state.iterations());
}
BENCHMARK(ThemeBuildAgain)->Iterations(5)->UseManualTime()->Unit(benchmark::kMillisecond);

void steadyFrame(benchmark::State& state, const std::string& scene) {
    Game& g = *game();
    g.open(scene);
    for (int i = 0; i < 600; ++i) g.engine->step(kFrame);  // intros, tweens and popups settle
    long long before = allocations.load();
    long long frames = 0;
    for (auto _ : state) {
        g.engine->step(kFrame);
        ++frames;
    }
    state.counters["allocs_per_frame"] =
        static_cast<double>(allocations.load() - before) / static_cast<double>(frames);
}
void SteadyFrameOnMenu(benchmark::State& state) {
    steadyFrame(state, "Menu");
}
BENCHMARK(SteadyFrameOnMenu)->Unit(benchmark::kMicrosecond);
void SteadyFrameInMission(benchmark::State& state) {
    steadyFrame(state, themeOfFirstMission());
}
BENCHMARK(SteadyFrameInMission)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
