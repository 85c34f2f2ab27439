/*
 * Steps a simulated world frame by frame with keys held down, then reads the animal's position,
 * animation state and public fields. The Anky tests put one animal on a bare slab, and build() has
 * to run before the other helpers, because body and dino are null until it does. The DinoParkScene
 * tests load the whole scene instead and reach the animal through ParkControl::Obj, which they use
 * only after a few frames have run. A pressed key stays down until keyUp, so a walk started before
 * the warm-up carries on through the measurement.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <glm/geometric.hpp>
#include <glm/trigonometric.hpp>
#include <memory>

#include "content/park/AnkyTemplate.h"
#include "content/park/DinoParkScene.h"
#include "content/theme/GameTables.h"
#include "content/theme/ThemeTerrain.h"
#include "dinosaurs/anky_csDino.h"
#include "platform/engine/animation/Animator.h"
#include "platform/engine/core/Engine.h"
#include "platform/engine/core/Scene.h"
#include "platform/engine/core/SceneManager.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/physics/BoxCollider.h"
#include "platform/engine/physics/RigidBody.h"
#include "support/World.h"

namespace {

using testing_support::World;

/// An ankylosaur on a wide slab of ground (tilted by `slopeDegrees` about x), with an optional
/// pond volume named "Water" round the start.
class Anky : public ::testing::Test {
  protected:
    void build(float slopeDegrees = 0.0f, bool water = false) {
        w().build([&] {
            engine::SceneObject& ground = w().create("Ground");
            ground.setLayer(anky_csDino::kGroundLayer);
            ground.transform().setLocalEulerAngles({slopeDegrees, 0.0f, 0.0f});
            auto& box = ground.addComponent<engine::BoxCollider>();
            box.size = {400.0f, 2.0f, 400.0f};
            // Half the 2-unit height below the origin puts the top face at y = 0, where the animal
            // starts. The slab tilts about that same origin, so the start point lies on the
            // surface at any slope.
            box.center = {0.0f, -1.0f, 0.0f};
            if (water) {
                engine::SceneObject& pond = w().create("Water");
                auto& v = pond.addComponent<engine::BoxCollider>();
                // As a trigger the pond can be overlapped without holding the animal up, so it
                // still walks on the slab.
                v.isTrigger = true;
                v.size = {300.0f, 4.0f, 300.0f};
            }
            body = &content::buildParkAnky(w().scene(), {0.0f, 0.0f, 0.0f}, 0.0f);
            dino = body->getComponent<anky_csDino>();
        });
        w().step();
    }

    glm::vec3 at() const { return body->transform().position(); }
    std::string_view state() const { return dino->anim->getCurrentStateInfo(0).name; }

    /// Horizontal distance covered in `frames` frames of `frameTime`.
    float walked(int frames, float frameTime) {
        // This is the straight line between the two end points, not the length of the path, so a
        // run that curves comes out short. Height is left out.
        glm::vec3 from = at();
        w().step(frames, frameTime);
        glm::vec3 d = at() - from;
        return std::hypot(d.x, d.z);
    }

    /// A new world, for cases that compare runs.
    void fresh() {
        // Resetting first destroys the old world before the new one is constructed; assignment
        // alone would have both alive at once. Afterwards body and dino still point into the old
        // world, so build() must follow.
        world_.reset();
        world_ = std::make_unique<World>();
    }

    World& w() { return *world_; }
    std::unique_ptr<World> world_ = std::make_unique<World>();
    // Both pointers are borrowed from the world and are valid only as long as it lives.
    engine::SceneObject* body = nullptr;
    anky_csDino* dino = nullptr;
};

TEST_F(Anky, FindsEveryBoneByPathAndTakesItsScale) {
    build();
    for (auto* bone : {&dino->Spine0, &dino->Spine2, &dino->Neck0, &dino->Neck3, &dino->Head,
                       &dino->Tail0, &dino->Tail5})
        EXPECT_TRUE(*bone);
    EXPECT_FALSE(dino->Jaw) << "the jaw is never looked up";
    EXPECT_EQ(body->transform().localScale, glm::vec3(0.25f));
    EXPECT_FLOAT_EQ(dino->rg->mass(), 0.25f * 20.0f);
}

TEST_F(Anky, WalkSettlesAtItsPaceAndWadesAQuarterSlower) {
    for (bool water : {false, true}) {
        SCOPED_TRACE(water ? "in water" : "on land");
        fresh();
        build(0.0f, water);
        w().input().keyDown("w");
        w().step(120);
        EXPECT_EQ(state(), "Anky|Walk");
        // The pace is given at full size: 0.06 times the 0.25 scale is the 0.015 per frame
        // expected below, and three quarters of that in water is 0.01125.
        EXPECT_FLOAT_EQ(dino->velZ, 0.06f);
        EXPECT_EQ(dino->onwater, water);
        float perFrame = walked(60, World::kFrameTime) / 60.0f;
        EXPECT_NEAR(perFrame, water ? 0.015f * 0.75f : 0.015f, 1e-4f);
    }
}

TEST_F(Anky, CoversTheSameGroundPerSecondAtAnyFrameRate) {
    float perSecond[3];
    const float rates[] = {30.0f, 60.0f, 144.0f};
    for (int i = 0; i < 3; ++i) {
        fresh();
        build();
        w().input().keyDown("w");
        w().input().keyDown("left shift");
        // One second takes as many frames as the rate, so each run warms up for two seconds and is
        // measured for one, for example 60 and then 30 frames at 30 Hz.
        int frames = static_cast<int>(rates[i]);
        w().step(2 * frames, 1.0f / rates[i]);
        EXPECT_EQ(state(), "Anky|Run") << rates[i];
        perSecond[i] = walked(frames, 1.0f / rates[i]);
    }
    // 0.25 of the run's pace per 60 Hz frame at a quarter scale.
    EXPECT_NEAR(perSecond[1], 0.25f * 0.25f * 60.0f, 0.02f);
    // The 60 Hz run is the reference, expected at 3.75 units a second, so the other two rates may
    // differ from it by about 0.0375.
    EXPECT_NEAR(perSecond[0], perSecond[1], perSecond[1] * 0.01f);
    EXPECT_NEAR(perSecond[2], perSecond[1], perSecond[1] * 0.01f);
}

TEST_F(Anky, AiModeTakesTheForwardStepTwice) {
    float distance[2];
    for (bool ai : {false, true}) {
        fresh();
        build();
        dino->AI = ai;
        // Input drives the walk; in AI mode nothing reads it and the state is set directly.
        if (ai)
            dino->anim->setInteger("State", 1);
        else
            w().input().keyDown("w");
        w().step(120);
        // The bool doubles as the index: 0 holds the distance walked by input, 1 the distance in
        // AI mode.
        distance[ai] = walked(60, World::kFrameTime);
    }
    EXPECT_NEAR(distance[1], 2.0f * distance[0], distance[0] * 0.02f);
}

TEST_F(Anky, SlidesDownASteepSlopeAndSteersWithIt) {
    build(15.0f);  // rises toward -z: the animal faces uphill
    w().step(300);
    glm::vec3 e = body->transform().eulerAngles();
    // Euler angles may come back as 345 instead of -15. The remainder folds them into -180 to 180,
    // so a nearly level 359 counts as -1 and cannot pass the check.
    float pitch = std::remainder(e.x, 360.0f);
    EXPECT_GT(std::abs(pitch), 10.0f) << "settled onto the slope";
    glm::vec3 start = at();
    w().step(180);
    EXPECT_GT(at().z, start.z + 0.5f) << "slid downhill (+z)";
    EXPECT_GT(std::abs(dino->ang), 0.3f) << "steering toward the slide";
}

// The slide is a move like any other, at the animal's size: down a slope it may not climb it
// creeps, slower than it walks, instead of gliding off at a run.
TEST_F(Anky, SlidesSlowerThanItWalks) {
    build(15.0f);
    w().step(300);
    // The upper limit of 0.9 is the walk's 0.015 per frame over 60 frames; the lower one shows
    // that the animal does move.
    const float slid = walked(60, 1.0f / 60.0f);
    EXPECT_GT(slid, 0.1f);
    EXPECT_LT(slid, 0.9f) << "metres in a second; the walk covers 0.9";
}

TEST_F(Anky, LyingDownTurnsThePhysicsOffUntilItGetsUp) {
    build();
    EXPECT_FALSE(dino->rg->isKinematic());
    w().input().keyDown("space");
    w().step(30);
    w().input().keyUp("space");
    w().step(30);
    // At this point the sitting-down clip may or may not have finished, so either state is
    // accepted. After 60 more frames only the loop is.
    EXPECT_TRUE(state() == "Anky|Sitting+" || state() == "Anky|SitLoop") << state();
    EXPECT_TRUE(dino->rg->isKinematic());
    w().step(60);
    EXPECT_EQ(state(), "Anky|SitLoop");
    EXPECT_TRUE(dino->rg->isKinematic());
    w().input().keyDown("left ctrl");
    w().step(10);
    w().input().keyUp("left ctrl");
    // Getting up needs time to play out: the body is expected to be dynamic again once the
    // standing state is reached.
    w().step(150);
    EXPECT_EQ(state(), "Anky|Stand1A");
    EXPECT_FALSE(dino->rg->isKinematic());
}

TEST_F(Anky, HeadTurnsWithinItsLimitsAndEasesBack) {
    build();
    w().input().mouseDown(1);
    w().input().setAxis("Mouse X", 5.0f);
    w().input().setAxis("Mouse Y", -5.0f);
    w().step(30);
    // Thirty frames of constant mouse movement are enough to run into the limits. Yaw is symmetric
    // at 25 either way, while pitch goes from -10 to 15, so both directions are tried.
    EXPECT_FLOAT_EQ(dino->spineYaw, 25.0f);
    EXPECT_FLOAT_EQ(dino->spinePitch, -10.0f);
    w().input().setAxis("Mouse X", -5.0f);
    w().input().setAxis("Mouse Y", 5.0f);
    w().step(30);
    EXPECT_FLOAT_EQ(dino->spineYaw, -25.0f);
    EXPECT_FLOAT_EQ(dino->spinePitch, 15.0f);
    w().input().clearAxis("Mouse X");
    w().input().clearAxis("Mouse Y");
    w().input().mouseUp(1);
    float last = std::abs(dino->spineYaw);
    for (int i = 0; i < 60; ++i) {
        w().step();
        // Comparing absolute values measures the distance from the front on either side, so the
        // angle may pause but not grow in any frame.
        EXPECT_LE(std::abs(dino->spineYaw), last);
        last = std::abs(dino->spineYaw);
    }
    EXPECT_LT(last, 2.0f) << "back to the front within a second";
    EXPECT_GT(last, 0.0f) << "smoothly, not at once";
}

TEST(DinoParkScene, TheAnimalStandsStillWhereThePlayerFindsIt) {
    World world;
    content::addDinoParkScene(world.engine().scenes());
    world.engine().scenes().loadScene("DinoPark");
    world.step(3);
    ASSERT_NE(content::ParkControl::Obj, nullptr);
    world.stepSeconds(6.0f);
    glm::vec3 moved =
        content::ParkControl::Obj->animal->position() - content::ParkControl::Obj->start;
    EXPECT_LT(std::hypot(moved.x, moved.z), 0.1f) << "slid off where it started";
}

// Past the height field's edge there is no ground to follow: the animal strode on in the air.
TEST(DinoParkScene, RunningForTheEdgeOfTheLandStopsShortOfIt) {
    World world;
    content::addDinoParkScene(world.engine().scenes());
    world.engine().scenes().loadScene("DinoPark");
    world.step(3);
    engine::Transform& animal = *content::ParkControl::Obj->animal;
    // A second terrain made from the first theme's table supplies the expected heights, so the
    // final check also needs the scene to use that same land.
    const content::ThemeTerrain land(content::gameTables().themes.at(0));
    animal.setPosition(land.groundAt(0.0f, -470.0f));  // facing -z, toward the edge at -500
    world.step(2);
    world.input().keyDown("left shift");
    world.input().keyDown("w");
    // From z = -470 the edge is 30 units away. At the 3.75 units a second expected of the run, 16
    // seconds would cover 60, so an animal that did not stop would end up well past it.
    world.stepSeconds(16.0f);
    const glm::vec3 at = animal.position();
    EXPECT_GT(at.z, -content::ThemeTerrain::kSize * 0.5f + 10.0f);
    EXPECT_NEAR(at.y, land.heightAt(at.x, at.z), 0.5f) << "on the ground";
}

TEST(DinoParkScene, EscapeGoesBackToTheMenu) {
    World world;
    auto& scenes = world.engine().scenes();
    // An empty scene under this name is enough for Escape to have somewhere to go.
    scenes.add("Menu", [](engine::Scene&) {});
    content::addDinoParkScene(scenes);
    scenes.loadScene("DinoPark");
    world.step(3);
    ASSERT_EQ(scenes.activeScene().name(), "DinoPark");
    ASSERT_NE(content::ParkControl::Obj, nullptr);
    world.input().keyDown("w");
    world.step(120);
    glm::vec3 moved =
        content::ParkControl::Obj->animal->position() - content::ParkControl::Obj->start;
    // Two seconds at walking pace come to about 1.8 units, which leaves room for the time taken to
    // get going.
    EXPECT_GT(std::hypot(moved.x, moved.z), 1.0f);
    world.input().keyUp("w");
    world.input().keyTap("escape");
    world.step(5);
    EXPECT_EQ(scenes.activeScene().name(), "Menu");
}

}  // namespace
