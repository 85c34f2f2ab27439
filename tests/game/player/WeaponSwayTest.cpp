#include <gtest/gtest.h>

#include <cmath>
#include <glm/gtc/quaternion.hpp>

#include "platform/engine/core/Engine.h"
#include "player/weaponSway.h"
#include "support/World.h"

namespace {

class Sway : public ::testing::Test {
  protected:
    Sway() {
        world.build([&] {
            eye = &world.create("Eye");
            gun = &world.create("Gun", eye).addComponent<weaponSway>();
            gun->myCamera = &eye->transform();
        });
        world.step();
    }

    /// Turns the camera about y at `rate` degrees per second for one frame.
    void turn(float rate) {
        yaw_ += rate * testing_support::World::kFrameTime;
        eye->transform().setLocalEulerAngles({0.0f, yaw_, 0.0f});
        world.step();
    }

    testing_support::World world;
    engine::SceneObject* eye = nullptr;
    weaponSway* gun = nullptr;
    float yaw_ = 0.0f;
};

TEST_F(Sway, TiltFollowsTheTurnRateClampedTighterWhileAiming) {
    struct Case {
        float rate;
        bool aiming;
        float tilt;
    } cases[] = {
        {205.0f, false, 10.0f},  // 200 and a little, clear of rounding in the Euler read-back
        {205.0f, true, 2.5f},    // a sixth of the 15 degree limit
        {900.0f, false, 15.0f}, {10.0f, false, 0.0f},
        {-10.0f, false, -1.0f},  // floor of a small negative rate
    };
    for (const Case& c : cases) {
        gun->doaim = c.aiming;
        turn(c.rate);
        turn(c.rate);
        EXPECT_FLOAT_EQ(gun->Ytilt, c.tilt) << c.rate << (c.aiming ? " aiming" : "");
    }
}

TEST_F(Sway, GunEasesTowardsTheTiltAndStandsStillWhilePaused) {
    for (int i = 0; i < 30; ++i) turn(300.0f);
    // Tilted against the turn (the yaw grows, the gun's own yaw goes the other way), eased so
    // not yet at the full 15.
    glm::vec3 ahead = gun->transform().localRotation * glm::vec3(0.0f, 0.0f, -1.0f);
    float moved = glm::degrees(std::atan2(-ahead.x, -ahead.z));
    EXPECT_LT(moved, -0.5f);
    EXPECT_GT(moved, -15.0f);
    world.engine().setTimeScale(0.0f);
    glm::quat held = gun->transform().localRotation;
    for (int i = 0; i < 10; ++i) turn(300.0f);
    EXPECT_EQ(gun->transform().localRotation, held);
}

}  // namespace
