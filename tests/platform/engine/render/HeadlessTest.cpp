/*
 * Exercises the render system in a world that has no display attached. It must still track cameras
 * and mesh renderers as objects are created, cloned and destroyed, while drawing nothing. Each
 * test builds its own EngineWorld, steps it, and compares the system's lists or frame counter with
 * the scene.
 */
#include <gtest/gtest.h>

#include "platform/engine/core/Log.h"
#include "platform/engine/render/Camera.h"
#include "platform/engine/render/MeshBuilder.h"
#include "platform/engine/render/MeshRenderer.h"
#include "platform/engine/render/RenderSystem.h"
#include "support/EngineWorld.h"

namespace {

TEST(RenderHeadless, WithoutADisplayFramesAreNeverDrawn) {
    testing_support::EngineWorld world;
    world.create("Camera").addComponent<engine::Camera>();
    world.create("Box").addComponent<engine::MeshRenderer>(engine::MeshBuilder::box(glm::vec3(1)),
                                                           engine::Material::make());
    auto& rs = world.engine().system<engine::RenderSystem>();
    // Asking for a frame rules out the trivial reason for a count of zero, that no frame was
    // wanted.
    rs.requestFrame();
    world.step(5);
    EXPECT_EQ(rs.framesRendered(), 0);
    EXPECT_FALSE(rs.renderNow());
    EXPECT_EQ(rs.renderers().size(), 1u);
}

TEST(RenderHeadless, ComponentsLeaveTheRegistryWhenDestroyed) {
    testing_support::EngineWorld world;
    auto& a = world.create("A");
    a.addComponent<engine::MeshRenderer>();
    a.addComponent<engine::Camera>();
    auto& b = world.create("B");
    b.addComponent<engine::MeshRenderer>();
    auto& rs = world.engine().system<engine::RenderSystem>();
    ASSERT_EQ(rs.renderers().size(), 2u);
    world.engine().destroy(a);
    // The step lets the destruction run its course before the lists are read again.
    world.step();
    ASSERT_EQ(rs.renderers().size(), 1u);
    EXPECT_EQ(&rs.renderers()[0]->object(), &b);
    EXPECT_TRUE(rs.cameras().empty());
}

TEST(RenderHeadless, ClonedRenderersRegisterAndKeepSharingMaterials) {
    testing_support::EngineWorld world;
    auto& original = world.create("Original");
    auto mat = engine::Material::make("Skin");
    original.addComponent<engine::MeshRenderer>(engine::MeshBuilder::box(glm::vec3(1)), mat);
    auto& copy = world.engine().instantiate(original);
    world.step();
    auto& rs = world.engine().system<engine::RenderSystem>();
    EXPECT_EQ(rs.renderers().size(), 2u);
    auto* r = copy.getComponent<engine::MeshRenderer>();
    ASSERT_NE(r, nullptr);
    // Compares pointers, so the clone must hold the very same material, not an equal copy.
    EXPECT_EQ(r->sharedMaterial(), mat);
}

}  // namespace
