// Physics cost in a theme-sized scene: a 1 km² terrain, 500 static props and dinosaurs with
// 12 hit boxes each on animated bones, plus the player's capsule.
#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>
#include <random>
#include <vector>

#include "platform/engine/core/Engine.h"
#include "platform/engine/core/HeightField.h"
#include "platform/engine/core/Scene.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/physics/BoxCollider.h"
#include "platform/engine/physics/CapsuleCollider.h"
#include "platform/engine/physics/CharacterController.h"
#include "platform/engine/physics/PhysicsWorld.h"
#include "platform/engine/physics/TerrainCollider.h"

namespace {

using engine::SceneObject;

// The ray benchmarks mask out layer 31 only, so bones on this layer can be hit.
constexpr int kHitboxLayer = 9;
constexpr float kTerrainSize = 1000.0f;

// Both pointers refer to objects created by the scene and are not owned here. Bones are stored in
// creation order, parents before children, and animate uses that index as a phase offset.
struct Dino {
    SceneObject* root;
    std::vector<SceneObject*> bones;
};

// The engine holds the scene that dinos and player point into, and the world too, so those
// pointers are usable only while it lives. The height field is shared with the terrain collider.
struct ThemeScene {
    std::unique_ptr<engine::Engine> engine;
    std::shared_ptr<engine::HeightField> field;
    std::vector<Dino> dinos;
    SceneObject* player = nullptr;
    glm::vec3 eye{0.0f};
    engine::PhysicsWorld* world = nullptr;

    // World x and z serve directly as field coordinates because the terrain object stays at the
    // origin.
    float groundAt(float x, float z) const { return field->heightAt(x, z); }
};

std::shared_ptr<engine::HeightField> hills() {
    auto f = std::make_shared<engine::HeightField>();
    f->columns = f->rows = 257;
    f->sizeX = f->sizeZ = kTerrainSize;
    f->heights.resize(257 * 257);
    for (int r = 0; r < 257; ++r)
        for (int c = 0; c < 257; ++c) {
            float x = c * f->cellX(), z = r * f->cellZ();
            // Samples are stored row by row, z choosing the row. The waves add at most 38 to the
            // base of 40 and take at most 38 away, so heights stay between 2 and 78.
            f->heights[static_cast<std::size_t>(r * 257 + c)] =
                40.0f + 30.0f * std::sin(x / 90.0f) * std::cos(z / 70.0f) +
                8.0f * std::sin(x / 23.0f + z / 31.0f);
        }
    return f;
}

// A dinosaur-sized bone tree (pelvis, spine, neck, head, tail, four legs) with 12 hit boxes.
Dino makeDino(engine::Scene& scene, glm::vec3 at, float yaw) {
    Dino d;
    d.root = &scene.createObject("Dino");
    d.root->transform().localPosition = at;
    d.root->transform().localRotation = engine::Transform::fromEuler({0, yaw, 0});
    // Creates a bone under its parent, with an offset in the parent's space, and returns it so
    // that the next bone can hang from it. The tag matters: BM_Raycast1000AtDinosaurs recognises
    // hit boxes by it.
    auto bone = [&](SceneObject* parent, const char* name, glm::vec3 offset) {
        SceneObject& b = scene.createObject(name, parent);
        b.transform().localPosition = offset;
        b.tag = "Hitbox";
        b.setLayer(kHitboxLayer);
        d.bones.push_back(&b);
        return &b;
    };
    auto box = [](SceneObject* b, glm::vec3 size) {
        b->addComponent<engine::BoxCollider>().size = size;
    };
    // The neck and tail pass axis 2 because they run along z; the legs pass 1 because they hang
    // along y.
    auto capsule = [](SceneObject* b, float radius, float height, int axis) {
        auto& c = b->addComponent<engine::CapsuleCollider>();
        c.radius = radius;
        c.height = height;
        c.direction = axis;
    };
    SceneObject* pelvis = bone(d.root, "pelvis", {0, 2.5f, 0});
    box(pelvis, {1.6f, 1.4f, 2.0f});
    SceneObject* spine = bone(pelvis, "spine", {0, 0.3f, -1.6f});
    box(spine, {1.4f, 1.3f, 1.6f});
    SceneObject* neck = bone(spine, "neck", {0, 0.6f, -1.2f});
    capsule(neck, 0.35f, 1.4f, 2);
    // Offsets add up along the chain: the head ends 2.5 + 0.3 + 0.6 + 0.3 = 3.7 above the root and
    // 1.6 + 1.2 + 0.9 = 3.7 towards negative z.
    SceneObject* head = bone(neck, "Head", {0, 0.3f, -0.9f});
    box(head, {0.6f, 0.6f, 1.0f});
    SceneObject* tail1 = bone(pelvis, "tail1", {0, 0, 1.6f});
    capsule(tail1, 0.35f, 1.6f, 2);
    SceneObject* tail2 = bone(tail1, "tail2", {0, -0.1f, 1.4f});
    capsule(tail2, 0.2f, 1.4f, 2);
    for (int i = 0; i < 4; ++i) {
        float x = (i % 2 ? 0.6f : -0.6f);
        // Passes 0 and 1 hang a pair of legs from the pelvis, 2 and 3 from the spine, even passes
        // at x = -0.6. Two bones a leg and the six above give 14 colliders per dinosaur.
        SceneObject* base = i < 2 ? pelvis : spine;
        SceneObject* upper = bone(base, "thigh", {x, -0.6f, 0});
        capsule(upper, 0.25f, 1.0f, 1);
        SceneObject* lower = bone(upper, "shin", {0, -0.9f, 0.1f});
        capsule(lower, 0.18f, 0.9f, 1);
    }
    return d;
}

std::unique_ptr<ThemeScene> buildScene(int dinoCount) {
    auto s = std::make_unique<ThemeScene>();
    s->engine = std::make_unique<engine::Engine>();
    engine::Scene& scene = s->engine->scenes().activeScene();
    // The field must exist before the first groundAt call, which dereferences it.
    s->field = hills();
    // The fixed seed repeats the same layout on each run. Rocks and dinosaurs draw from this one
    // generator in turn, so an added or removed draw moves everything placed after it.
    std::mt19937 rng(7);
    std::uniform_real_distribution<float> pos(20.0f, kTerrainSize - 20.0f), size(0.5f, 4.0f),
        turn(0, 360);
    s->engine->beginBatch();
    SceneObject& terrain = scene.createObject("Terrain");
    terrain.addComponent<engine::TerrainCollider>().heightField = s->field;
    for (int i = 0; i < 500; ++i) {
        SceneObject& prop = scene.createObject("Rock");
        float x = pos(rng), z = pos(rng), h = size(rng);
        // Lifting the centre by half the height rests the base on the ground: a rock with h = 3 is
        // centred 1.5 above it.
        prop.transform().localPosition = {x, s->groundAt(x, z) + 0.5f * h, z};
        prop.transform().localRotation = engine::Transform::fromEuler({0, turn(rng), 0});
        prop.addComponent<engine::BoxCollider>().size = {size(rng), h, size(rng)};
    }
    // Dinosaurs roam within 150 m of the vantage point in the middle.
    std::uniform_real_distribution<float> near(-150.0f, 150.0f);
    for (int i = 0; i < dinoCount; ++i) {
        // Each coordinate falls between 350 and 650, a square around the player, well inside the
        // terrain.
        float x = 500 + near(rng), z = 500 + near(rng);
        s->dinos.push_back(makeDino(scene, {x, s->groundAt(x, z), z}, turn(rng)));
    }
    s->player = &scene.createObject("Player");
    s->player->transform().localPosition = {500, s->groundAt(500, 500) + 0.1f, 500};
    s->player->addComponent<engine::CharacterController>();
    // Taken once from the starting position, so rays keep this origin even if the player moves.
    // The player has no parent, so its local position is also its world position.
    s->eye = s->player->transform().localPosition + glm::vec3(0, 1.6f, 0);
    s->engine->endBatch();
    s->world = &s->engine->system<engine::PhysicsWorld>();
    // One step runs before any timing. The ray benchmarks never step the world themselves, so this
    // is the only step their colliders get.
    s->world->fixedStep(0.02f);
    return s;
}

// Bones swing and dinosaurs walk a little, as the animator and the agents do each frame.
void animate(ThemeScene& s, int frame) {
    float t = frame * 0.02f;
    for (std::size_t i = 0; i < s.dinos.size(); ++i) {
        Dino& d = s.dinos[i];
        // The swing runs at 6 radians per second, a cycle in about 52 frames, and each dinosaur is
        // one radian ahead of the previous one, so they do not move in unison.
        float phase = t * 6.0f + static_cast<float>(i);
        // The roots are only yawed, so this moves them horizontally and leaves their height as it
        // was at the start. At 0.02 s a step, 0.05 is 2.5 units per second.
        d.root->transform().localPosition += d.root->transform().forward() * 0.05f;
        for (std::size_t b = 0; b < d.bones.size(); ++b)
            d.bones[b]->transform().localRotation = engine::Transform::fromEuler(
                {12.0f * std::sin(phase + static_cast<float>(b)), 0, 0});
    }
}

void BM_Raycast1000Scatter(benchmark::State& state) {
    auto s = buildScene(50);
    std::mt19937 rng(3);
    std::uniform_real_distribution<float> yaw(0.0f, 6.2832f), pitch(-0.35f, 0.08f);
    // Directions are prepared before the loop to keep random numbers and trigonometry out of the
    // timing. They have unit length by construction, and pitch runs from about 20 degrees down to
    // 5 up, so most rays point at the ground.
    std::vector<glm::vec3> dirs(1000);
    for (auto& d : dirs) {
        float y = yaw(rng), p = pitch(rng);
        d = {std::cos(p) * std::sin(y), std::sin(p), -std::cos(p) * std::cos(y)};
    }
    std::uint32_t mask = engine::LayerMask::allBut(31);
    int hits = 0;
    for (auto _ : state) {
        // Resetting on each pass leaves the count of the last pass alone after the loop, which is
        // why the fraction divides by 1000 and not by the iterations too.
        hits = 0;
        for (const glm::vec3& d : dirs)
            hits += s->world->raycast(s->eye, d, 1000.0f, mask).has_value();
        benchmark::DoNotOptimize(hits);
    }
    state.counters["hit_fraction"] = hits / 1000.0;
    state.SetItemsProcessed(state.iterations() * 1000);  // rays per second
}
BENCHMARK(BM_Raycast1000Scatter)->Unit(benchmark::kMillisecond);

void BM_Raycast1000AtDinosaurs(benchmark::State& state) {
    auto s = buildScene(50);
    std::vector<glm::vec3> dirs;
    for (int i = 0; i < 1000; ++i) {
        // With 50 dinosaurs of 14 bones the two remainders repeat together every 350 rays, so 350
        // different bones are aimed at and ray 350 repeats ray 0.
        const Dino& d = s->dinos[static_cast<std::size_t>(i) % s->dinos.size()];
        glm::vec3 target =
            d.bones[static_cast<std::size_t>(i) % d.bones.size()]->transform().position();
        dirs.push_back(glm::normalize(target - s->eye));
    }
    std::uint32_t mask = engine::LayerMask::allBut(31);
    int onHitbox = 0;
    for (auto _ : state) {
        onHitbox = 0;
        for (const glm::vec3& d : dirs) {
            auto hit = s->world->raycast(s->eye, d, 1000.0f, mask);
            // The test on hit comes first, so a miss is never dereferenced. A ray stopped by a
            // rock or the terrain adds nothing.
            onHitbox += hit && hit->object->tag == "Hitbox";
        }
        benchmark::DoNotOptimize(onHitbox);
    }
    state.counters["hitbox_fraction"] = onHitbox / 1000.0;
    state.SetItemsProcessed(state.iterations() * 1000);  // rays per second
}
BENCHMARK(BM_Raycast1000AtDinosaurs)->Unit(benchmark::kMillisecond);

// One fixed step of a frame: bones and roots moved, the player's capsule walked, colliders
// synced, Bullet stepped and callbacks dispatched.
void BM_FixedStep(benchmark::State& state) {
    auto s = buildScene(static_cast<int>(state.range(0)));
    auto* controller = s->player->getComponent<engine::CharacterController>();
    int frame = 0;
    for (auto _ : state) {
        // Motion comes before fixedStep so that the step has changed transforms to follow, and its
        // own cost is part of the time.
        animate(*s, ++frame);
        float a = frame * 0.01f;
        // The heading turns 0.01 radians a step, so the player walks a circle of radius about 16
        // in some 628 steps. The small downward part presses the capsule to the ground.
        controller->move({0.16f * std::cos(a), -0.02f, 0.16f * std::sin(a)});
        s->world->fixedStep(0.02f);
    }
    state.counters["colliders"] = static_cast<double>(s->world->colliderCount());
}
BENCHMARK(BM_FixedStep)->Arg(30)->Arg(50)->Unit(benchmark::kMicrosecond);

// The sync alone (no motion): the floor cost of following 1100 colliders every step.
void BM_SyncOnly(benchmark::State& state) {
    auto s = buildScene(50);
    // Nothing moves between calls, so this leaves out animation, the controller and the simulation
    // that BM_FixedStep includes.
    for (auto _ : state) s->world->syncTransforms();
}
BENCHMARK(BM_SyncOnly)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
