/*
 * Checks which trigger and collision callbacks objects receive, and how often, while balls fall
 * through a zone. Recorder components write down each callback as text; a test lets the world run
 * and then compares the folded summary or the exact counts. Most of the tests share the scene of
 * fallThroughZone, and the last one builds its own, with a handler that removes objects from
 * within the callback.
 */
#include <gtest/gtest.h>

#include "PhysicsTestSupport.h"
#include "platform/engine/physics/BoxCollider.h"
#include "platform/engine/physics/PhysicsWorld.h"
#include "platform/engine/physics/RigidBody.h"
#include "platform/engine/physics/SphereCollider.h"
#include "support/EngineWorld.h"

using engine::SceneObject;
using physics_test::Recorder;

namespace {

// Borrowed pointers to objects of the EngineWorld that built them; they must not be used after
// that world ends.
struct Scene {
    SceneObject* zone;
    SceneObject* ball;
    SceneObject* ground;
};

// Stacks three objects above each other: the ball starts at y 10, the trigger zone spans y 4 to 6,
// and the ground lies below. Only the ball has a RigidBody, and only its layer can be chosen, so a
// test can switch off its pairing with the other two.
Scene fallThroughZone(testing_support::EngineWorld& w, int ballLayer = 0) {
    Scene s{};
    w.build([&] {
        s.zone = &w.create("Zone");
        s.zone->transform().localPosition = {0, 5, 0};
        auto& box = s.zone->addComponent<engine::BoxCollider>();
        box.size = {4, 2, 4};
        box.isTrigger = true;
        s.zone->addComponent<Recorder>();

        s.ball = &w.create("Ball");
        s.ball->setLayer(ballLayer);
        s.ball->transform().localPosition = {0, 10, 0};
        s.ball->addComponent<engine::SphereCollider>().radius = 0.25f;
        s.ball->addComponent<engine::RigidBody>();
        s.ball->addComponent<Recorder>();

        s.ground = &w.create("Ground");
        s.ground->addComponent<engine::BoxCollider>().size = {20, 1, 20};  // top at y 0.5
        s.ground->addComponent<Recorder>();
    });
    return s;
}

}  // namespace

TEST(Triggers, BodyFallingThroughAZoneEntersOnceStaysThenExitsOnce) {
    testing_support::EngineWorld w;
    Scene s = fallThroughZone(w);
    w.stepSeconds(3.0f);

    auto& zone = *s.zone->getComponent<Recorder>();
    auto& ball = *s.ball->getComponent<Recorder>();
    // Both objects of a pair are told, each being given the other's collider. The summary folds
    // repeats, so the counts below are needed to show that enter and exit came once.
    EXPECT_EQ(zone.summary(), "enter:Ball stay:Ball exit:Ball");
    EXPECT_EQ(ball.summary(), "enter:Zone stay:Zone exit:Zone collide:Ground");
    EXPECT_EQ(zone.count("enter:Ball"), 1);
    EXPECT_EQ(zone.count("exit:Ball"), 1);
    // 2.5 m of zone (with the ball's size) at about 10 m/s takes several 20 ms steps.
    EXPECT_GE(zone.count("stay:Ball"), 5);
    // The fall to the ground takes about 1.4 s, so the ball lies there for the rest of the 3 s
    // without a second enter being reported.
    EXPECT_EQ(ball.count("collide:Ground"), 1);
    EXPECT_EQ(s.ground->getComponent<Recorder>()->summary(), "collide:Ball");
    // Landed on the ground and stopped there.
    EXPECT_NEAR(s.ball->transform().position().y, 0.75f, 0.03f);
}

TEST(Triggers, IgnoredLayerPairsAndDisabledZonesRaiseNothing) {
    {
        testing_support::EngineWorld w;
        // Zone and Ground are both on layer 0, so this one pair turns off the trigger callbacks
        // and the solid contact alike.
        w.engine().system<engine::PhysicsWorld>().setLayerCollision(0, 7, false);
        Scene s = fallThroughZone(w, 7);
        w.stepSeconds(3.0f);
        EXPECT_TRUE(s.zone->getComponent<Recorder>()->events.empty());
        EXPECT_LT(s.ball->transform().position().y, -5.0f);  // fell through the ground too
    }
    {
        testing_support::EngineWorld w;
        Scene s = fallThroughZone(w);
        // Switched off before the ball arrives, so no overlap ever begins and there is no exit to
        // report either. The ground still stops the ball.
        s.zone->getComponent<engine::BoxCollider>()->setEnabled(false);
        w.stepSeconds(3.0f);
        EXPECT_TRUE(s.zone->getComponent<Recorder>()->events.empty());
        EXPECT_EQ(s.ball->getComponent<Recorder>()->summary(), "collide:Ground");
    }
}

TEST(Triggers, ZoneSwitchedOffWhileInsideReportsTheExit) {
    testing_support::EngineWorld w;
    Scene s = fallThroughZone(w);
    // A resting ball inside the zone: no gravity, placed in the middle.
    auto* body = s.ball->getComponent<engine::RigidBody>();
    body->setUseGravity(false);
    s.ball->transform().localPosition = {0, 5, 0};
    // Five frames hold several fixed steps: the first overlap gives the enter, the later ones the
    // stays.
    w.step(5);
    auto& ball = *s.ball->getComponent<Recorder>();
    EXPECT_EQ(ball.summary(), "enter:Zone stay:Zone");

    // The ball does not move, so the exit can come only from the zone's collider going away. The
    // frames after it also show that the exit is not repeated.
    s.zone->getComponent<engine::BoxCollider>()->setEnabled(false);
    w.step(3);
    EXPECT_EQ(ball.summary(), "enter:Zone stay:Zone exit:Zone");
    EXPECT_EQ(ball.count("exit:Zone"), 1);
}

namespace {
/// A zone that switches off "First" the first time it enters and destroys anything else.
class Trap : public engine::Behaviour {
    PRIMAL_COMPONENT(Trap)
  public:
    // Stays set after the first time, so First can be reactivated and enter again without being
    // switched off once more.
    bool switchedOff = false;
    // Runs while physics is still handing out callbacks, so the world has to cope with a collider
    // that is deactivated or destroyed in the middle of that.
    void onTriggerEnter(engine::Collider& other) override {
        if (other.object().name != "First")
            engine::Engine::current().destroy(other.object());
        else if (!switchedOff)
            switchedOff = true, other.object().setActive(false);
    }
};
}  // namespace

TEST(Triggers, HandlerMaySwitchOffOrDestroyWhatEntered) {
    testing_support::EngineWorld w;
    SceneObject *zone = nullptr, *first = nullptr, *second = nullptr;
    w.build([&] {
        zone = &w.create("Zone");
        zone->transform().localPosition = {0, 5, 0};
        auto& box = zone->addComponent<engine::BoxCollider>();
        box.size = {6, 2, 6};
        box.isTrigger = true;
        zone->addComponent<Trap>();
        zone->addComponent<Recorder>();
        for (int i = 0; i < 2; ++i) {
            SceneObject& ball = w.create(i == 0 ? "First" : "Second");
            // Both balls start at the same height, 2 m apart, so they reach the zone together
            // without touching each other.
            ball.transform().localPosition = {i == 0 ? -1.0f : 1.0f, 10, 0};
            ball.addComponent<engine::SphereCollider>().radius = 0.25f;
            ball.addComponent<engine::RigidBody>();
            ball.addComponent<Recorder>();
            (i == 0 ? first : second) = &ball;
        }
    });
    w.stepSeconds(2.0f);
    auto& heard = *zone->getComponent<Recorder>();
    EXPECT_EQ(heard.count("enter:First"), 1);
    EXPECT_EQ(heard.count("enter:Second"), 1);
    EXPECT_EQ(heard.count("exit:Second"), 0) << "a destroyed collider leaves without callbacks";
    EXPECT_FALSE(first->activeSelf());
    EXPECT_EQ(w.scene().findObject("Second"), nullptr);
    // No body may be left behind: First is inactive and Second is destroyed.
    EXPECT_EQ(w.engine().system<engine::PhysicsWorld>().bodyCount(), 0u);

    first->setActive(true);  // back inside the zone, falling on
    w.stepSeconds(2.0f);
    // This time the Trap leaves First alone, so it is heard entering again and its body stays in
    // the simulation.
    EXPECT_EQ(heard.count("enter:First"), 2);
    EXPECT_EQ(w.engine().system<engine::PhysicsWorld>().bodyCount(), 1u);
}
