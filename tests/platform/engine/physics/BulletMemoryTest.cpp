/*
 * Checks that Bullet's memory stops growing once a scene repeats itself. A world of hilly terrain
 * and three crates is built once, then the same drop is played in two batches of three rounds. The
 * count of blocks taken from the heap is read between the batches and again at the end, and both
 * readings must agree.
 */
#include <gtest/gtest.h>

#include "PhysicsTestSupport.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/physics/BoxCollider.h"
#include "platform/engine/physics/BulletMemory.h"
#include "platform/engine/physics/RigidBody.h"
#include "platform/engine/physics/TerrainCollider.h"
#include "support/EngineWorld.h"

using engine::SceneObject;

// Crates dropped again and again, as casings are: once the first rounds have been played, the
// broadphase's node churn and the bodies made anew are served from blocks Bullet gave back.
TEST(BulletMemory, ARepeatingSceneInMotionTakesNoNewBlocksFromTheHeap) {
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "Bullet keeps the plain heap under AddressSanitizer";
#endif
    testing_support::EngineWorld w;
    SceneObject* crates[3] = {};
    w.build([&] {
        SceneObject& t = w.create("Terrain");
        t.transform().localPosition = {-32, 1, -32};
        t.addComponent<engine::TerrainCollider>().heightField = physics_test::hillyField();
        for (int i = 0; i < 3; ++i) {
            crates[i] = &w.create("Crate");
            crates[i]->addComponent<engine::BoxCollider>().size = {0.5f, 0.5f, 0.5f};
            crates[i]->addComponent<engine::RigidBody>().setMass(2);
        }
    });
    auto round = [&] {
        for (int i = 0; i < 3; ++i) {
            crates[i]->setActive(false);
            crates[i]->transform().localPosition = {i * 1.0f - 1.0f, 5.0f, 0.0f};
            crates[i]->setActive(true);
        }
        w.stepSeconds(1.5f);
    };
    for (int i = 0; i < 3; ++i) round();
    const std::size_t taken = engine::physics_detail::bulletBlocksFromHeap();
    // Keeps the last check honest: a counter stuck at zero would pass it as 0 == 0, so the warm-up
    // must first have taken blocks.
    EXPECT_GT(taken, 0u) << "Bullet's allocations do not go through the pool";
    for (int i = 0; i < 3; ++i) round();
    EXPECT_EQ(engine::physics_detail::bulletBlocksFromHeap(), taken);
}
