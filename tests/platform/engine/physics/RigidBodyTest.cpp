#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "PhysicsTestSupport.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/physics/BoxCollider.h"
#include "platform/engine/physics/Physics.h"
#include "platform/engine/physics/PhysicsWorld.h"
#include "platform/engine/physics/RigidBody.h"
#include "platform/engine/physics/SphereCollider.h"
#include "platform/engine/physics/TerrainCollider.h"
#include "support/EngineWorld.h"

using engine::ForceMode;
using engine::RigidBody;
using engine::SceneObject;

TEST(RigidBody, FallsOntoTerrainAndComesToRestOnIt) {
    testing_support::EngineWorld w;
    SceneObject* crate = nullptr;
    w.build([&] {
        SceneObject& t = w.create("Terrain");
        t.transform().localPosition = {-32, 1, -32};  // the flat middle sits at the world origin
        t.addComponent<engine::TerrainCollider>().heightField = physics_test::hillyField();
        crate = &w.create("Crate");
        crate->transform().localPosition = {0.5f, 12, -0.5f};
        crate->transform().localRotation = engine::Transform::fromEuler({0, 30, 0});
        crate->addComponent<engine::BoxCollider>().size = {1, 1, 1};
        crate->addComponent<RigidBody>().setMass(20);
    });
    auto& body = *crate->getComponent<RigidBody>();
    w.stepSeconds(0.5f);
    EXPECT_LT(body.velocity().y, -3.0f);  // falling freely
    EXPECT_GT(crate->transform().position().y, 5.0f);

    w.stepSeconds(4.0f);
    glm::vec3 p = crate->transform().position();
    EXPECT_NEAR(p.y, 1 + 2.5f + 0.5f, 0.03f);
    EXPECT_NEAR(p.x, 0.5f, 0.05f);
    EXPECT_NEAR(p.z, -0.5f, 0.05f);
    EXPECT_LT(glm::length(body.velocity()), 0.05f);
    // Still upright and turned as it was dropped.
    EXPECT_NEAR(crate->transform().eulerAngles().y, 30.0f, 1.0f);
    EXPECT_NEAR(crate->transform().up().y, 1.0f, 1e-3f);
}

TEST(RigidBody, ForceModesChangeVelocityByTheirRules) {
    struct Case {
        const char* name;
        ForceMode mode;
        bool relative;
        glm::vec3 push;
        glm::vec3 expected;  // velocity after one fixed step, mass 2
    };
    const Case cases[] = {
        {"force", ForceMode::Force, false, {100, 0, 0}, {1, 0, 0}},  // 100 N / 2 kg * 0.02 s
        {"acceleration", ForceMode::Acceleration, false, {50, 0, 0}, {1, 0, 0}},
        {"impulse", ForceMode::Impulse, false, {10, 0, 0}, {5, 0, 0}},
        {"velocity change", ForceMode::VelocityChange, false, {0, 3, 0}, {0, 3, 0}},
        // Turned a quarter left, the body's local +x is world -z.
        {"relative", ForceMode::VelocityChange, true, {4, 0, 0}, {0, 0, -4}},
    };
    for (const Case& c : cases) {
        testing_support::EngineWorld w;
        SceneObject* o = nullptr;
        w.build([&] {
            o = &w.create("Shell");
            o->transform().localRotation = engine::Transform::fromEuler({0, 90, 0});
            o->addComponent<engine::SphereCollider>();
            auto& rb = o->addComponent<RigidBody>();
            rb.setMass(2);
            rb.setUseGravity(false);
        });
        auto& rb = *o->getComponent<RigidBody>();
        if (c.relative)
            rb.addRelativeForce(c.push, c.mode);
        else
            rb.addForce(c.push, c.mode);
        w.step(2);  // 1/30 s: exactly one 0.02 s step
        glm::vec3 v = rb.velocity();
        EXPECT_NEAR(v.x, c.expected.x, 1e-3f) << c.name;
        EXPECT_NEAR(v.y, c.expected.y, 1e-3f) << c.name;
        EXPECT_NEAR(v.z, c.expected.z, 1e-3f) << c.name;
        // Force modes act for one step only; the instant ones keep their velocity.
        w.step(3);
        EXPECT_NEAR(glm::length(rb.velocity()), glm::length(c.expected), 1e-3f) << c.name;
    }
}

TEST(RigidBody, KinematicBodyFollowsItsTransformUntilReleased) {
    testing_support::EngineWorld w;
    SceneObject* flyer = nullptr;
    w.build([&] {
        SceneObject& ground = w.create("Ground");
        ground.addComponent<engine::BoxCollider>().size = {100, 1, 100};
        flyer = &w.create("Flyer");
        flyer->transform().localPosition = {0, 20, 0};
        flyer->addComponent<engine::BoxCollider>().size = {2, 1, 2};
        flyer->addComponent<RigidBody>().setIsKinematic(true);
    });
    auto& rb = *flyer->getComponent<RigidBody>();
    for (int i = 0; i < 30; ++i) {
        flyer->transform().localPosition.x += 0.1f;
        w.step();
    }
    EXPECT_NEAR(flyer->transform().position().y, 20.0f, 1e-5f);
    EXPECT_NEAR(flyer->transform().position().x, 3.0f, 1e-4f);
    auto hit = engine::Physics::raycast({3, 30, 0}, {0, -1, 0});
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->object, flyer);

    // Shot down: a spin given while kinematic starts the fall, and it lands on the ground
    // (top at 0.5).
    rb.setAngularVelocity({0, 1, 0});
    rb.setIsKinematic(false);
    rb.setMass(500);
    EXPECT_NEAR(rb.angularVelocity().y, 1.0f, 1e-5f);
    EXPECT_NEAR(rb.velocity().y, 0.0f, 1e-5f);
    w.stepSeconds(4.0f);
    EXPECT_NEAR(flyer->transform().position().y, 1.0f, 0.05f);

    // Moving a dynamic body's transform teleports it.
    flyer->transform().localPosition = {10, 5, 10};
    w.step(2);
    EXPECT_NEAR(flyer->transform().position().x, 10.0f, 0.05f);
    EXPECT_LT(flyer->transform().position().y, 5.0f);
}

// Pooled objects (casings) go and come back many times; the world reuses what the last one
// left, and nothing of a body that went may cling to the one that comes.
TEST(RigidBody, PooledBodiesThatGoAndComeBackLandWhereTheyAreAndAreHitThere) {
    testing_support::EngineWorld w;
    SceneObject* crates[2] = {};
    w.build([&] {
        SceneObject& t = w.create("Terrain");
        t.transform().localPosition = {-32, 1, -32};
        t.addComponent<engine::TerrainCollider>().heightField = physics_test::hillyField();
        for (int i = 0; i < 2; ++i) {
            crates[i] = &w.create(i == 0 ? "A" : "B");
            crates[i]->addComponent<engine::BoxCollider>().size = {1, 1, 1};
            crates[i]->addComponent<RigidBody>().setMass(20);
        }
    });
    for (int round = 0; round < 3; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        for (SceneObject* c : crates) c->setActive(false);
        // The one that went last comes back first, so each takes the other's old entries.
        for (int i = 1; i >= 0; --i) {
            crates[i]->transform().localPosition = {i * 3.0f - 1.5f, 6.0f + round, 0.0f};
            crates[i]->setActive(true);
        }
        w.stepSeconds(3.0f);
        for (int i = 0; i < 2; ++i) {
            glm::vec3 p = crates[i]->transform().position();
            EXPECT_NEAR(p.y, 1 + 2.5f + 0.5f, 0.05f) << crates[i]->name;
            EXPECT_NEAR(p.x, i * 3.0f - 1.5f, 0.1f) << crates[i]->name;
            auto hit = engine::Physics::raycast({p.x, 10, p.z}, {0, -1, 0});
            ASSERT_TRUE(hit);
            EXPECT_EQ(hit->object, crates[i]);
        }
    }
}
