// Interpolated bodies move on every frame, even when fixed steps are rarer than frames.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/engine/core/Transform.h"
#include "platform/engine/physics/RigidBody.h"
#include "platform/engine/physics/SphereCollider.h"
#include "support/EngineWorld.h"

using engine::RigidBody;

namespace {

// In each fixed step, compares its body's pose with a twin's that is not interpolated.
class FixedProbe : public engine::Behaviour {
    PRIMAL_COMPONENT(FixedProbe)
  public:
    RigidBody* twin = nullptr;
    int steps = 0;
    float worstGap = 0.0f;
    void fixedUpdate() override {
        ++steps;
        worstGap =
            std::max(worstGap, std::abs(transform().position().y - twin->transform().position().y));
    }
};

TEST(Interpolation, AnInterpolatedBodyIsShownMovingOnEveryFrameInSlowMotion) {
    testing_support::EngineWorld w;
    RigidBody *smooth = nullptr, *stepped = nullptr;
    w.build([&] {
        for (float x : {0.0f, 5.0f}) {
            auto& o = w.create(x == 0.0f ? "Smooth" : "Stepped");
            o.transform().localPosition = {x, 100.0f, 0.0f};
            o.addComponent<engine::SphereCollider>().radius = 0.5f;
            auto& rb = o.addComponent<RigidBody>();
            rb.interpolate = x == 0.0f;
            (x == 0.0f ? smooth : stepped) = &rb;
        }
    });
    auto& probe = smooth->object().addComponent<FixedProbe>();
    probe.twin = stepped;
    w.engine().setTimeScale(0.15f);  // a fixed step about every 9 frames at 60 fps
    w.step(60);

    std::vector<float> smoothY, steppedY;
    for (int frame = 0; frame < 40; ++frame) {
        w.step();
        smoothY.push_back(smooth->transform().position().y);
        steppedY.push_back(stepped->transform().position().y);
    }
    int steppedStill = 0;
    for (std::size_t i = 1; i < smoothY.size(); ++i) {
        EXPECT_LT(smoothY[i], smoothY[i - 1]) << "frame " << i;
        steppedStill += steppedY[i] == steppedY[i - 1];
    }
    EXPECT_GT(steppedStill, 20);  // without interpolation most frames show no motion
    // Shown up to one step behind, never ahead of the simulation.
    EXPECT_GE(smoothY.back(), steppedY.back());
    EXPECT_LT(smoothY.back() - steppedY.back(), 9.81f * 4.0f * 0.02f);
    // Showing it smoothly does not disturb the simulation, and fixed steps see its pose.
    EXPECT_NEAR(smooth->velocity().y, stepped->velocity().y, 1e-4f);
    EXPECT_GT(probe.steps, 8);
    EXPECT_LT(probe.worstGap, 1e-4f);
}

TEST(Interpolation, ATeleportedBodyIsShownWhereItLandsNotSlidThere) {
    testing_support::EngineWorld w;
    RigidBody* body = nullptr;
    w.build([&] {
        auto& o = w.create("Ball");
        o.transform().localPosition = {0.0f, 50.0f, 0.0f};
        o.addComponent<engine::SphereCollider>().radius = 0.5f;
        body = &o.addComponent<RigidBody>();
        body->interpolate = true;
    });
    w.engine().setTimeScale(0.3f);
    w.step(120);
    body->transform().setPosition({0.0f, 200.0f, 0.0f});
    w.step();
    EXPECT_GT(body->transform().position().y, 199.0f);
    w.step(20);
    EXPECT_GT(body->transform().position().y, 195.0f);
    EXPECT_LT(body->transform().position().y, 200.0f);
}

}  // namespace
