// A mission's creatures stepped headless on one core: ground dinosaurs of every species with
// their behaviour, agents, hit boxes, animators, poses and voices, flyers circling overhead and
// an animal to protect, on a baked theme-sized navigation mesh. The cost is one whole frame
// of the engine (fixed steps, behaviours, navigation, animation, audio, physics), no rendering.
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#if __has_include(<valgrind/callgrind.h>)
#include <valgrind/callgrind.h>
#define PRIMAL_HAVE_CALLGRIND 1
#endif

#include "content/dinosaurs/DinoCatalogue.h"
#include "content/dinosaurs/DinoTables.h"
#include "content/dinosaurs/HuntSetup.h"
#include "dinosaurs/CreateAI.h"
#include "platform/engine/core/Engine.h"
#include "platform/engine/core/HeightField.h"
#include "platform/engine/core/Log.h"
#include "platform/engine/core/Random.h"
#include "platform/engine/core/Scene.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/engine/core/StaticState.h"
#include "platform/engine/navigation/NavMesh.h"
#include "platform/engine/navigation/NavMeshBuildInput.h"
#include "platform/engine/navigation/NavigationSystem.h"
#include "platform/engine/physics/TerrainCollider.h"
#include "shell/UIcontrol.h"

namespace {

std::shared_ptr<engine::HeightField> ground() {
    auto f = std::make_shared<engine::HeightField>();
    f->columns = f->rows = 73;
    f->sizeX = f->sizeZ = 240.0f;
    f->heights.resize(73 * 73);
    for (int r = 0; r < 73; ++r)
        for (int c = 0; c < 73; ++c) {
            float x = c * f->cellX(), z = r * f->cellZ();
            f->heights[static_cast<std::size_t>(r * 73 + c)] =
                4.0f * std::sin(x / 31.0f) * std::cos(z / 27.0f);
        }
    return f;
}

/// One engine with a level session, a player and `ground` ground dinosaurs, `flyers` flyers and
/// (optionally) an animal to protect that a few carnivores are sent against.
struct Mission {
    Mission(int groundDinos, int flyers, bool protect) {
        engine::StaticState::resetAll();
        engine::Log::setEchoToStderr(false);
        engine::Random::seed(7);
        e = std::make_unique<engine::Engine>();
        UIcontrol::Levelselected = 2;
        auto field = ground();
        engine::NavMeshBuildInput input;
        input.addHeightField(*field, {-120.0f, 0.0f, -120.0f});
        mesh = std::make_shared<engine::NavMesh>();
        // Baked as the themes bake, every size class marked.
        mesh->build(input, content::themeNavSettings());
        e->system<engine::NavigationSystem>().setNavMesh(mesh);
        engine::Scene& scene = e->scenes().activeScene();
        const auto& species = content::speciesTables().species;
        e->beginBatch();
        engine::SceneObject& t = scene.createObject("Terrain");
        t.transform().localPosition = {-120.0f, 0.0f, -120.0f};
        t.addComponent<engine::TerrainCollider>().heightField = field;
        auto& c = scene.createObject("Levelcontroller").addComponent<UIcontrol>();
        c.Totallevelsinfo.resize(2);
        c.Totallevelsinfo[1].Totaltarget = 5;
        // A time limit that never runs out: an expired one opens the continue page, which
        // stops every creature.
        c.Totallevelsinfo[1].Leveltimervalue = 1000000;
        engine::SceneObject& player = scene.createObject("Player");
        player.tag = "Player";
        engine::Transform* animal = nullptr;
        if (protect) {
            auto& a = content::buildRescueAnimal(scene, nullptr, species[7]);
            a.transform().localPosition = {0.0f, 0.0f, -40.0f};
            animal = &a.transform();
        }
        int n = groundDinos + flyers;
        for (int i = 0; i < n; ++i) {
            bool flyer = i >= groundDinos;
            int kind = flyer ? 12 : i % 12;
            float a = 6.2831853f * static_cast<float>(i) / static_cast<float>(n);
            float d = 30.0f + static_cast<float>(i % 5) * 15.0f;
            engine::SceneObject& point = scene.createObject("Spawnpoint");
            point.transform().localPosition = {d * std::cos(a), 0.0f, -60.0f + d * std::sin(a)};
            auto& s = point.addComponent<CreateAI>();
            s.CurrentAItype = static_cast<CreateAI::AItype>(kind);
            s.Currentbehaviourtype = CreateAI::Behaviourtype::Move;
            bool hunter = animal && species[static_cast<std::size_t>(kind)].carnivore && i % 3 == 0;
            s.CurrentAIcatogery =
                hunter ? CreateAI::AIcatogery::Carnivals : CreateAI::AIcatogery::None;
            s.Targetanimal = hunter ? animal : nullptr;
            s._Dinosaurscontainer = &content::dinoCatalogue();
        }
        e->endBatch();
        // Past the intro: every creature walks, idles, hunts or flies.
        for (int i = 0; i < 60 * 8; ++i) e->step(1.0f / 60.0f);
    }
    ~Mission() {
        e.reset();
        engine::StaticState::resetAll();
    }
    std::unique_ptr<engine::Engine> e;
    std::shared_ptr<engine::NavMesh> mesh;
};

void MissionFrame(benchmark::State& state) {
    Mission m(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)),
              state.range(2) != 0);
    for (auto _ : state) m.e->step(1.0f / 60.0f);
    state.counters["creatures"] = static_cast<double>(state.range(0) + state.range(1));
}
BENCHMARK(MissionFrame)
    ->Args({30, 4, 1})
    ->Args({300, 0, 0})
    ->ArgNames({"ground", "flyers", "protect"})
    ->Unit(benchmark::kMicrosecond)
    ->MinTime(2.0);

// `--callgrind=GROUND,FLYERS,PROTECT[,FRAMES]` builds that mission and steps FRAMES frames
// (30 by default) with callgrind's instrumentation on for those frames only; run it as
// `valgrind --tool=callgrind --instr-atstart=no build/bench/bench_dinosaurs --callgrind=300,0,0`.
// Instruction counts do not swing with the machine's load as wall times do.
int countInstructions(const char* args) {
    int groundDinos = 0, flyers = 0, protect = 0, frames = 30;
    if (std::sscanf(args, "%d,%d,%d,%d", &groundDinos, &flyers, &protect, &frames) < 3 ||
        frames < 1) {
        std::fprintf(stderr, "--callgrind=GROUND,FLYERS,PROTECT[,FRAMES]\n");
        return 2;
    }
    Mission m(groundDinos, flyers, protect != 0);
#ifdef PRIMAL_HAVE_CALLGRIND
    CALLGRIND_START_INSTRUMENTATION;
#endif
    for (int i = 0; i < frames; ++i) m.e->step(1.0f / 60.0f);
#ifdef PRIMAL_HAVE_CALLGRIND
    CALLGRIND_STOP_INSTRUMENTATION;
#endif
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    constexpr const char* kFlag = "--callgrind=";
    for (int i = 1; i < argc; ++i)
        if (std::strncmp(argv[i], kFlag, std::strlen(kFlag)) == 0)
            return countInstructions(argv[i] + std::strlen(kFlag));
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
