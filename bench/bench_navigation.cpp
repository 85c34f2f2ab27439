// Navigation cost in a theme-sized scene: baking (and cache loading) the mesh of a 1 km² hilly
// terrain with 100 rocks, and the per-frame cost of a crowd of dinosaur agents wandering on it.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cmath>
#include <filesystem>
#include <glm/gtc/quaternion.hpp>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "platform/engine/core/Engine.h"
#include "platform/engine/core/HeightField.h"
#include "platform/engine/core/Log.h"
#include "platform/engine/core/Scene.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/engine/navigation/NavMesh.h"
#include "platform/engine/navigation/NavMeshAgent.h"
#include "platform/engine/navigation/NavigationSystem.h"

namespace {

constexpr float kTerrainSize = 1000.0f;

engine::HeightField hills() {
    engine::HeightField f;
    f.columns = f.rows = 257;
    f.sizeX = f.sizeZ = kTerrainSize;
    f.heights.resize(257 * 257);
    for (int r = 0; r < 257; ++r)
        for (int c = 0; c < 257; ++c) {
            float x = c * f.cellX(), z = r * f.cellZ();
            f.heights[static_cast<std::size_t>(r * 257 + c)] =
                40.0f + 30.0f * std::sin(x / 90.0f) * std::cos(z / 70.0f) +
                8.0f * std::sin(x / 23.0f + z / 31.0f);
        }
    return f;
}

const engine::HeightField& terrain() {
    static const engine::HeightField f = hills();
    return f;
}

/// The terrain plus 100 rocks and ruins of assorted sizes and turns, a few tall enough to stand on.
const engine::NavMeshBuildInput& themeInput() {
    static const engine::NavMeshBuildInput input = [] {
        engine::NavMeshBuildInput in;
        in.addHeightField(terrain(), glm::vec3(0.0f));
        std::mt19937 rng(7);
        std::uniform_real_distribution<float> pos(20.0f, kTerrainSize - 20.0f), size(1.0f, 6.0f),
            turn(0.0f, 3.14f);
        for (int i = 0; i < 100; ++i) {
            const float x = pos(rng), z = pos(rng);
            const glm::vec3 half(size(rng), size(rng), size(rng));
            in.addBox(glm::vec3(x, terrain().heightAt(x, z), z), half,
                      glm::angleAxis(turn(rng), glm::vec3(0, 1, 0)));
        }
        return in;
    }();
    return input;
}

std::shared_ptr<engine::NavMesh> themeMesh() {
    static std::shared_ptr<engine::NavMesh> mesh = [] {
        auto m = std::make_shared<engine::NavMesh>();
        m->build(themeInput(), engine::NavMeshBuildSettings{});
        return m;
    }();
    return mesh;
}

std::string cachePath() {
    return (std::filesystem::temp_directory_path() /
            ("bench-navmesh-" + std::to_string(::getpid()) + ".bin"))
        .string();
}

void BM_BuildMesh(benchmark::State& state) {
    engine::Log::setEchoToStderr(false);
    engine::NavMeshBuildSettings settings;
    settings.threads = static_cast<int>(state.range(0));
    const auto& input = themeInput();
    int polygons = 0;
    for (auto _ : state) {
        engine::NavMesh mesh;
        if (!mesh.build(input, settings).ok) state.SkipWithError("build failed");
        polygons = mesh.polygonCount();
    }
    state.counters["triangles"] = input.triangleCount();
    state.counters["polygons"] = polygons;
}
// 0: one worker per hardware thread; 2: a small CI machine; 1: the serial cost.
BENCHMARK(BM_BuildMesh)
    ->Arg(0)
    ->Arg(2)
    ->Arg(1)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3)
    ->UseRealTime();

// What a theme load pays with a warm cache: hashing the input and loading the file.
void BM_LoadFromCache(benchmark::State& state) {
    engine::Log::setEchoToStderr(false);
    const std::string path = cachePath();
    themeMesh()->saveCache(path);
    for (auto _ : state) {
        engine::NavMesh mesh;
        auto report = mesh.buildCached(themeInput(), engine::NavMeshBuildSettings{}, path);
        if (!report.fromCache) state.SkipWithError("cache missed");
    }
    state.counters["bytes"] = static_cast<double>(std::filesystem::file_size(path));
    std::filesystem::remove(path);
}
BENCHMARK(BM_LoadFromCache)->Unit(benchmark::kMillisecond)->UseRealTime();

struct Crowd {
    std::unique_ptr<engine::Engine> engine = std::make_unique<engine::Engine>();
    std::vector<engine::NavMeshAgent*> agents;
    std::mt19937 rng{11};

    explicit Crowd(int count) {
        engine->system<engine::NavigationSystem>().setNavMesh(themeMesh());
        std::uniform_real_distribution<float> pos(100.0f, kTerrainSize - 100.0f);
        for (int i = 0; i < count; ++i) {
            auto& o = engine->scenes().activeScene().createObject("Dino" + std::to_string(i));
            const float x = pos(rng), z = pos(rng);
            o.transform().localPosition = glm::vec3(x, terrain().heightAt(x, z), z);
            auto& agent = o.addComponent<engine::NavMeshAgent>();
            agent.speed = 4.0f;
            agent.radius = 1.5f;
            agent.height = 3.0f;
            agents.push_back(&agent);
            wander(agent);
        }
    }
    // As the dinosaurs do: a point within 50 m along their own axes, snapped within 10 m.
    void wander(engine::NavMeshAgent& agent) {
        std::uniform_real_distribution<float> offset(-50.0f, 50.0f);
        const glm::vec3 here = agent.transform().position();
        auto to = engine->system<engine::NavigationSystem>().samplePosition(
            here + glm::vec3(offset(rng), 0.0f, offset(rng)), 10.0f,
            engine::NavMesh::kWalkableMask);
        agent.setDestination(to.value_or(here));
    }
    void frame() {
        engine->step(1.0f / 60.0f);
        for (auto* a : agents)
            if (a->remainingDistance() < 2.0f) wander(*a);
    }
};

// One engine frame: the crowd step, writing poses, and each agent's remainingDistance check
// with a new destination for those that arrived.
void BM_CrowdFrame(benchmark::State& state) {
    engine::Log::setEchoToStderr(false);
    Crowd crowd(static_cast<int>(state.range(0)));
    for (int i = 0; i < 120; ++i) crowd.frame();  // get everybody walking
    for (auto _ : state) crowd.frame();
    state.counters["agents"] = static_cast<double>(state.range(0));
}
BENCHMARK(BM_CrowdFrame)->Arg(10)->Arg(30)->Arg(100)->Unit(benchmark::kMicrosecond);

// Planning one walk of up to ~70 m, as a state change in the dinosaur behaviour does.
void BM_SetDestination(benchmark::State& state) {
    engine::Log::setEchoToStderr(false);
    Crowd crowd(1);
    engine::NavMeshAgent& agent = *crowd.agents.front();
    for (auto _ : state) crowd.wander(agent);
}
BENCHMARK(BM_SetDestination)->Unit(benchmark::kMicrosecond);

void BM_SamplePosition(benchmark::State& state) {
    engine::Log::setEchoToStderr(false);
    auto mesh = themeMesh();
    std::mt19937 rng(3);
    std::uniform_real_distribution<float> pos(0.0f, kTerrainSize);
    const float reach = static_cast<float>(state.range(0));
    for (auto _ : state) {
        const float x = pos(rng), z = pos(rng);
        benchmark::DoNotOptimize(
            mesh->samplePosition(glm::vec3(x, terrain().heightAt(x, z) + 2.0f, z), reach));
    }
}
BENCHMARK(BM_SamplePosition)->Arg(10)->Arg(50)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
