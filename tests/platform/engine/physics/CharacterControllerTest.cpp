/*
 * Drives a CharacterController through small scenes and checks where it ends up and what it
 * reports about ground, walls and triggers. Most tests build a fresh world with the helpers below,
 * let a Walker feed the controller one move per fixed step, then compare positions with values
 * worked out from speed, time and geometry. The Walker also records contacts, grounded states and
 * peak height, which the tests read once the stepping is done. The last test has no Walker and
 * calls move directly.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "PhysicsTestSupport.h"
#include "platform/engine/core/Engine.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/physics/BoxCollider.h"
#include "platform/engine/physics/CharacterController.h"
#include "platform/engine/physics/MeshCollider.h"
#include "platform/engine/physics/Physics.h"
#include "platform/engine/physics/RigidBody.h"
#include "platform/engine/physics/TerrainCollider.h"
#include "support/EngineWorld.h"

using engine::CharacterController;
using engine::SceneObject;

namespace {

/// Walks its controller at a set velocity with gravity, the way the player body does, and
/// jumps when asked while grounded.
class Walker : public engine::Behaviour {
    PRIMAL_COMPONENT(Walker)
  public:
    glm::vec3 walk{0.0f};
    float jumpSpeed = 0.0f;
    bool jump = false;
    // Vertical speed in m/s, carried from step to step so that a jump or fall builds up under
    // gravity.
    float vertical = 0.0f;
    std::vector<std::string> hits;
    // One entry per fixed step, taken after that step's move.
    std::vector<bool> groundedPerStep;
    float highest = -1e9f;

    // Order matters here. The grounded reset comes first so a jump can overwrite it, and gravity
    // is added last, so a jump at 5 m/s leaves at about 4.8 with a 0.02 s step. The jump request
    // is cleared when used, giving one jump per request; one made in the air waits for the
    // landing.
    void fixedUpdate() override {
        auto* cc = object().getComponent<CharacterController>();
        float dt = engine::Time::deltaTime();
        if (cc->isGrounded()) vertical = -1.0f;  // keep pressed onto the ground
        if (jump && cc->isGrounded()) vertical = jumpSpeed, jump = false;
        vertical -= 9.81f * dt;
        cc->move((walk + glm::vec3(0, vertical, 0)) * dt);
        groundedPerStep.push_back(cc->isGrounded());
        highest = std::max(highest, transform().position().y);
    }
    void onControllerColliderHit(const engine::ControllerHit& hit) override {
        // Only repeats in a row are dropped, so standing on the ground adds one entry, while
        // alternating contacts can list the same name many times. Tests therefore search the list
        // and don't compare it whole.
        if (hits.empty() || hits.back() != hit.object->name) hits.push_back(hit.object->name);
    }
};

SceneObject& ground(testing_support::EngineWorld& w) {
    SceneObject& g = w.create("Ground");
    g.transform().localPosition = {0, -0.5f, 0};
    g.addComponent<engine::BoxCollider>().size = {200, 1, 200};  // top at y 0
    return g;
}

// A ramp rising along +x from the line x = 0 at `degrees`, 20 m long and 20 m wide.
SceneObject& ramp(testing_support::EngineWorld& w, float degrees) {
    SceneObject& r = w.create("Ramp");
    float len = 20.0f, rise = len * std::tan(glm::radians(degrees));
    // Both triangles are wound so that their normals point up and back towards -x, facing a player
    // who comes from that side.
    r.addComponent<engine::MeshCollider>().setMesh(
        {{0, 0, -10}, {0, 0, 10}, {len, rise, 10}, {len, rise, -10}}, {0, 1, 2, 0, 2, 3});
    return r;
}

// Walker uses the controller on its own object without checking for null, so the two are added
// together here. `at` is where the feet go, since the capsule's centre sits 1 m above the object's
// origin.
SceneObject& player(testing_support::EngineWorld& w, glm::vec3 at, glm::vec3 walk) {
    SceneObject& p = w.create("Player");
    p.transform().localPosition = at;
    p.addComponent<CharacterController>();  // radius 0.5, height 2, centre (0, 1, 0)
    p.addComponent<Walker>().walk = walk;
    p.addComponent<physics_test::Recorder>();
    return p;
}

}  // namespace

TEST(CharacterController, WalksUpAGentleSlopeButNotASteepOne) {
    struct Case {
        float degrees;
        bool climbs;
    };
    // Each angle gets its own world. On flat ground 4 m/s for 3 s would lead from x -3 to x 9, so
    // passing 7 means the climb cost little speed. The steep ramps must stop the player before
    // their foot at x 0, without lifting it.
    for (Case c : {Case{20, true}, Case{35, true}, Case{60, false}, Case{80, false}}) {
        testing_support::EngineWorld w;
        SceneObject* p = nullptr;
        w.build([&] {
            ground(w);
            ramp(w, c.degrees);
            p = &player(w, {-3, 0, 0}, {4, 0, 0});
        });
        w.stepSeconds(3.0f);
        glm::vec3 at = p->transform().position();
        if (c.climbs) {
            EXPECT_GT(at.x, 7.0f) << c.degrees;
            // Feet on the ramp (the round bottom rides a little above the plane).
            float surface = at.x * std::tan(glm::radians(c.degrees));
            EXPECT_NEAR(at.y, surface, 0.12f) << c.degrees;
            EXPECT_TRUE(p->getComponent<CharacterController>()->isGrounded()) << c.degrees;
        } else {
            EXPECT_LT(at.x, 0.0f) << c.degrees;
            EXPECT_LT(at.y, 0.05f) << c.degrees;
        }
        EXPECT_NEAR(at.z, 0.0f, 1e-3f) << c.degrees;
    }
}

TEST(CharacterController, WallsBlockAndSlideButLowStepsAreClimbed) {
    testing_support::EngineWorld w;
    SceneObject* straight = nullptr;
    SceneObject* slanted = nullptr;
    SceneObject* stepper = nullptr;
    SceneObject* pusher = nullptr;
    // The four players use separate lanes along z (0, -10, 30 and -30), so one world serves all
    // the cases without them meeting.
    w.build([&] {
        ground(w);
        SceneObject& wall = w.create("Wall");
        wall.transform().localPosition = {5, 2, 0};
        wall.addComponent<engine::BoxCollider>().size = {1, 4, 20};  // face at x 4.5
        SceneObject& step = w.create("Step");
        step.transform().localPosition = {0, 0.1f, 30};
        step.addComponent<engine::BoxCollider>().size = {4, 0.2f, 4};  // 20 cm, from x -2 to 2
        straight = &player(w, {0, 0, 0}, {4, 0, 0});
        slanted = &player(w, {0, 0, -10}, {4, 0, 2});
        stepper = &player(w, {-5, 0, 30}, {3, 0, 0});
        SceneObject& crate = w.create("Crate");
        crate.transform().localPosition = {0, 0.5f, -30};
        crate.addComponent<engine::BoxCollider>();
        crate.addComponent<engine::RigidBody>().setMass(2000);
        pusher = &player(w, {-5, 0, -30}, {3, 0, 0});
    });
    w.stepSeconds(2.0f);

    glm::vec3 a = straight->transform().position();
    EXPECT_NEAR(a.x, 4.0f, 0.03f);  // capsule radius 0.5 short of the face
    EXPECT_NEAR(a.z, 0.0f, 1e-3f);
    EXPECT_NEAR(a.y, 0.0f, 0.02f);
    auto* cc = straight->getComponent<CharacterController>();
    // Both flags are expected from the same move: the walk presses into the wall while the
    // Walker's small downward speed presses onto the floor.
    EXPECT_TRUE(any(cc->collisionFlags(), engine::CollisionFlags::Sides));
    EXPECT_TRUE(any(cc->collisionFlags(), engine::CollisionFlags::Below));
    EXPECT_NEAR(cc->velocity().x, 0.0f, 1e-3f);  // pressing on the wall, not moving
    auto& hits = straight->getComponent<Walker>()->hits;
    EXPECT_NE(std::find(hits.begin(), hits.end(), "Wall"), hits.end());
    EXPECT_NE(std::find(hits.begin(), hits.end(), "Ground"), hits.end());

    glm::vec3 b = slanted->transform().position();
    EXPECT_NEAR(b.x, 4.0f, 0.03f);
    // Sliding freely at 2 m/s for 2 s would cover 4 m along z, so at most half a metre may be lost
    // to the wall.
    EXPECT_GT(b.z, -10.0f + 3.5f);  // kept sliding along the wall

    glm::vec3 c = stepper->transform().position();
    // Unhindered, 3 m/s for 2 s leads from x -5 to x 1, which is on top of the step; a player
    // stopped by its edge would stay short of x -2.
    EXPECT_GT(c.x, -0.5f);
    EXPECT_LT(c.x, 1.5f);
    EXPECT_NEAR(c.y, 0.2f, 0.03f);

    // A heavy crate is something to walk into like a wall (its face at x -0.5).
    EXPECT_NEAR(pusher->transform().position().x, -1.0f, 0.05f);
    auto& pushed = pusher->getComponent<Walker>()->hits;
    EXPECT_NE(std::find(pushed.begin(), pushed.end(), "Crate"), pushed.end());
}

TEST(CharacterController, JumpsLeavesTheGroundAndLandsAgain) {
    testing_support::EngineWorld w;
    SceneObject* p = nullptr;
    w.build([&] {
        ground(w);
        p = &player(w, {0, 0.2f, 0}, {0, 0, 0});
    });
    auto& walker = *p->getComponent<Walker>();
    auto& cc = *p->getComponent<CharacterController>();
    w.stepSeconds(0.5f);
    ASSERT_TRUE(cc.isGrounded());
    EXPECT_NEAR(p->transform().position().y, 0.0f, 0.02f);

    // Starts the record afresh after the settling drop. The single true entry stands for the
    // ground before the jump, so that taking off counts as the first toggle.
    walker.groundedPerStep = {true};
    walker.highest = -1e9f;
    walker.jumpSpeed = 5.0f;
    walker.jump = true;
    w.stepSeconds(2.0f);
    // Up and down again once: grounded, then airborne for about 2 v / g = 1 s, then grounded.
    int toggles = 0, airborne = 0;
    for (std::size_t i = 1; i < walker.groundedPerStep.size(); ++i) {
        toggles += walker.groundedPerStep[i] != walker.groundedPerStep[i - 1];
        airborne += !walker.groundedPerStep[i];
    }
    EXPECT_EQ(toggles, 2);
    // 2 * 5 / 9.81 is about 1.02 s, or 51 steps of 0.02 s; the tolerance allows three steps either
    // way. The peak checked next is 25 / 19.62, about 1.27 m.
    EXPECT_NEAR(airborne * 0.02f, 2 * 5.0f / 9.81f, 0.06f);
    EXPECT_NEAR(walker.highest, 5.0f * 5.0f / (2 * 9.81f), 0.1f);
    EXPECT_TRUE(cc.isGrounded());
    EXPECT_NEAR(p->transform().position().y, 0.0f, 0.02f);
}

TEST(CharacterController, FollowsHillyTerrain) {
    testing_support::EngineWorld w;
    SceneObject* p = nullptr;
    auto field = physics_test::hillyField();
    w.build([&] {
        SceneObject& t = w.create("Terrain");
        t.transform().localPosition = {-32, 0, -32};
        t.addComponent<engine::TerrainCollider>().heightField = field;
        p = &player(w, {0, 2.6f, 0}, {0, 0, 0});
    });
    auto& walker = *p->getComponent<Walker>();
    auto& cc = *p->getComponent<CharacterController>();
    w.stepSeconds(0.3f);
    walker.walk = {3.0f, 0.0f, 2.0f};  // out of the flat middle, over the hills
    int airborne = 0;
    float worst = 0.0f;
    for (int frame = 0; frame < 300; ++frame) {
        w.step();
        glm::vec3 at = p->transform().position();
        // The terrain's corner lies at (-32, -32), so adding 32 turns world x and z into the
        // field's own coordinates. Its base is at y 0, so heights compare directly.
        worst = std::max(worst, std::abs(at.y - field->heightAt(at.x + 32, at.z + 32)));
        airborne += !cc.isGrounded();
    }
    glm::vec3 at = p->transform().position();
    EXPECT_GT(at.x, 10.0f);
    EXPECT_GT(field->heightAt(at.x + 32, at.z + 32), 4.0f);  // well up the hills (middle: 2.5)
    EXPECT_LT(worst, 0.2f);
    // A few airborne frames are allowed, as where the ground falls away under the player.
    EXPECT_LT(airborne, 10);
}

TEST(CharacterController, CeilingStopsAJump) {
    testing_support::EngineWorld w;
    SceneObject* p = nullptr;
    w.build([&] {
        ground(w);
        SceneObject& roof = w.create("Roof");
        roof.transform().localPosition = {0, 3.5f, 0};
        roof.addComponent<engine::BoxCollider>().size = {10, 1, 10};  // underside at y 3
        p = &player(w, {0, 0, 0}, {0, 0, 0});
    });
    auto& walker = *p->getComponent<Walker>();
    w.stepSeconds(0.2f);
    walker.jumpSpeed = 8.0f;  // would reach 3.3 m with no roof
    walker.jump = true;
    w.stepSeconds(2.0f);
    EXPECT_NEAR(walker.highest, 1.0f, 0.03f);  // head (2 m tall) against the underside
    EXPECT_NE(std::find(walker.hits.begin(), walker.hits.end(), "Roof"), walker.hits.end());
}

TEST(CharacterController, TriggersItWalksThroughHearItAndItHearsThem) {
    testing_support::EngineWorld w;
    SceneObject* p = nullptr;
    SceneObject* zone = nullptr;
    w.build([&] {
        ground(w);
        zone = &w.create("Water");
        zone->transform().localPosition = {3, 1, 0};
        auto& box = zone->addComponent<engine::BoxCollider>();
        box.size = {2, 2, 2};
        box.isTrigger = true;
        zone->addComponent<physics_test::Recorder>();
        p = &player(w, {0, 0, 0}, {4, 0, 0});
    });
    w.stepSeconds(3.0f);
    EXPECT_GT(p->transform().position().x, 10.0f);  // triggers do not block
    // Walking through takes about 0.75 s (2 m of box plus the capsule's width, at 4 m/s), yet the
    // summary is expected to show a single stay.
    EXPECT_EQ(zone->getComponent<physics_test::Recorder>()->summary(),
              "enter:Player stay:Player exit:Player");
    EXPECT_EQ(p->getComponent<physics_test::Recorder>()->summary(),
              "enter:Water stay:Water exit:Water");
    auto& hits = p->getComponent<Walker>()->hits;
    EXPECT_EQ(std::find(hits.begin(), hits.end(), "Water"), hits.end());
}

TEST(CharacterController, DisabledControllerDoesNotMoveOrBlockRays) {
    testing_support::EngineWorld w;
    SceneObject* p = nullptr;
    w.build([&] {
        ground(w);
        p = &w.create("Player");
        p->addComponent<CharacterController>();
    });
    auto& cc = *p->getComponent<CharacterController>();
    // The ray runs at mid-height of the capsule and meets its side at z 0.5, one radius from the
    // axis. The ground's top is at y 0, so once the controller is off nothing else lies in the
    // way.
    auto hit = engine::Physics::raycast({0, 1, 5}, {0, 0, -1});
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->object, p);
    EXPECT_NEAR(hit->point.z, 0.5f, 0.01f);

    cc.setEnabled(false);
    EXPECT_FALSE(engine::Physics::raycast({0, 1, 5}, {0, 0, -1}));
    EXPECT_EQ(cc.move({1, 0, 0}), engine::CollisionFlags::None);
    EXPECT_EQ(p->transform().position().x, 0.0f);
    EXPECT_TRUE(engine::Log::contains("disabled or inactive"));
    cc.setEnabled(true);
    // The world isn't stepped between these calls, so enabling and moving must both take effect at
    // once.
    cc.move({1, 0, 0});
    EXPECT_NEAR(p->transform().position().x, 1.0f, 1e-4f);
}
