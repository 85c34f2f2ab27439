/*
 * Covers three layers of material handling: the named properties of a single Material, the way a
 * MeshRenderer swaps a shared material for a private copy on first access, and the MaterialLibrary
 * that builds named materials from code or text. Library entries and render settings are static
 * state, so the tests that touch them call StaticState::resetAll() first, which also stands for
 * the start of a new run.
 */
#include <gtest/gtest.h>

#include "platform/engine/core/Log.h"
#include "platform/engine/core/StaticState.h"
#include "platform/engine/render/Material.h"
#include "platform/engine/render/MaterialLibrary.h"
#include "platform/engine/render/MeshRenderer.h"
#include "platform/engine/render/RenderSettings.h"
#include "support/EngineWorld.h"

namespace {

using engine::Material;
using engine::MaterialLibrary;

TEST(MaterialProperties, NamedPropertiesKeepTheirValues) {
    Material m("Sky");
    EXPECT_TRUE(m.hasProperty("_Color"));
    EXPECT_FALSE(m.hasProperty("_Tint"));
    m.setColor("_Tint", {0.1f, 0.2f, 0.3f, 1.0f});
    m.setFloat("_RimPower", 1.5f);
    EXPECT_EQ(m.getColor("_Tint"), glm::vec4(0.1f, 0.2f, 0.3f, 1.0f));
    EXPECT_FLOAT_EQ(m.getFloat("_RimPower"), 1.5f);
    // Reading a name that was never set does not fail: colours fall back to white and floats to 0.
    EXPECT_EQ(m.getColor("_Missing"), glm::vec4(1.0f));
    EXPECT_FLOAT_EQ(m.getFloat("_Missing"), 0.0f);
    m.setTransparent(true);
    EXPECT_TRUE(m.transparent());
    // Setting the transparent flag must also move the material to the transparent queue; the test
    // never sets renderQueue itself.
    EXPECT_EQ(m.renderQueue, Material::kTransparentQueue);
}

TEST(MaterialProperties, SkyTintReadsTheSkyboxMaterial) {
    // Static settings outlive a single test, so an earlier test could otherwise leave its own
    // skybox behind.
    engine::StaticState::resetAll();
    EXPECT_EQ(engine::RenderSettings::skyTint(), glm::vec4(1.0f));
    engine::RenderSettings::skybox->setColor("_Tint", {1, 0, 0, 1});
    EXPECT_EQ(engine::RenderSettings::skyTint(), glm::vec4(1, 0, 0, 1));
    engine::StaticState::resetAll();
    EXPECT_EQ(engine::RenderSettings::skyTint(), glm::vec4(1.0f)) << "a new run starts clean";
}

TEST(RendererMaterials, MaterialMakesOnePrivateCopyOnFirstAccess) {
    testing_support::EngineWorld world;
    auto shared = Material::make("Skin");
    // The mesh is null because material handling does not need one.
    auto& r = world.create("Dino").addComponent<engine::MeshRenderer>(nullptr, shared);
    auto mine = r.material();
    EXPECT_NE(mine, shared);
    EXPECT_EQ(r.material(), mine) << "later calls return the same copy";
    // The private copy replaces the shared material in the renderer's slot, so both getters now
    // agree.
    EXPECT_EQ(r.sharedMaterial(), mine);
    mine->setColor({0, 1, 0, 1});
    EXPECT_EQ(shared->color(), glm::vec4(1.0f));

    // After a new shared material is set, the next access copies again.
    auto xray = Material::make("Xray");
    r.setSharedMaterial(xray);
    EXPECT_NE(r.material(), xray);
    // A count of 1 means only the local variable still holds the material: the renderer let go of
    // it when it took its copy.
    EXPECT_EQ(xray.use_count(), 1);
}

TEST(RendererMaterials, ACloneDoesNotEditTheOriginalsPrivateCopy) {
    testing_support::EngineWorld world;
    auto& original = world.create("Original");
    auto& r = original.addComponent<engine::MeshRenderer>(nullptr, Material::make("Skin"));
    // The private copy is made before cloning, so the clone starts from a slot that already holds
    // one. It must still copy again on its own first access, or both objects would be recoloured
    // together.
    auto mine = r.material();
    auto& copy = world.engine().instantiate(original);
    auto theirs = copy.getComponent<engine::MeshRenderer>()->material();
    EXPECT_NE(theirs, mine);
    theirs->setColor({0, 0, 1, 1});
    EXPECT_EQ(mine->color(), glm::vec4(1.0f));
}

TEST(RendererMaterials, MaterialsCopiesEverySlot) {
    testing_support::EngineWorld world;
    auto a = Material::make("A"), b = Material::make("B");
    auto& r = world.create("Body").addComponent<engine::MeshRenderer>();
    r.setSharedMaterials({a, b});
    auto all = r.materials();
    ASSERT_EQ(all.size(), 2u);
    EXPECT_NE(all[0], a);
    EXPECT_NE(all[1], b);
    EXPECT_EQ(all[1]->name, "B (Instance)");
}

class MaterialLibraryTest : public ::testing::Test {
  protected:
    void SetUp() override {
        engine::StaticState::resetAll();
        engine::Log::clear();
        // Some tests provoke log messages on purpose; this keeps them out of the test output.
        engine::Log::setEchoToStderr(false);
    }
};

TEST_F(MaterialLibraryTest, HandsOutOneSharedInstancePerNameAndAFreshOneEachRun) {
    MaterialLibrary::define("Bark", [](Material& m) { m.setColor({0.4f, 0.3f, 0.2f, 1}); });
    auto a = MaterialLibrary::get("Bark");
    EXPECT_EQ(MaterialLibrary::get("Bark"), a);
    a->setColor({1, 1, 1, 1});
    // The reset drops the instance but keeps the definition, so the next get() runs the lambda
    // again and the white set above is gone.
    engine::StaticState::resetAll();
    auto b = MaterialLibrary::get("Bark");
    EXPECT_NE(b, a);
    EXPECT_EQ(b->color(), glm::vec4(0.4f, 0.3f, 0.2f, 1));
}

TEST_F(MaterialLibraryTest, UnknownNamesShowMagentaAndLog) {
    auto m = MaterialLibrary::get("Nope");
    EXPECT_EQ(m->color(), glm::vec4(1, 0, 1, 1));
    EXPECT_TRUE(engine::Log::contains("Nope"));
}

TEST_F(MaterialLibraryTest, ReadsTheTextForm) {
    const char* text = R"(
# skins
[Raptor_Skin]
color 0.5 0.6 0.2
set _Glossiness 0.25

[Raptor_Xray]
base Raptor_Skin
color 0.2 1 0.5 0.35   # see-through
emission 0 0.3 0.1
transparent
unlit
set _RimColor 0 1 0.4
wobble 3
)";
    // The result counts materials, and the unknown "wobble" line does not cost Raptor_Xray its
    // place.
    EXPECT_EQ(MaterialLibrary::loadText(text, "dinos.txt"), 2);
    auto skin = MaterialLibrary::get("Raptor_Skin");
    auto xray = MaterialLibrary::get("Raptor_Xray");
    // The text gives three numbers, so alpha defaults to 1; Raptor_Xray's fourth number, 0.35,
    // sets it.
    EXPECT_EQ(skin->color(), glm::vec4(0.5f, 0.6f, 0.2f, 1.0f));
    EXPECT_FALSE(skin->transparent());
    EXPECT_FLOAT_EQ(xray->getFloat("_Glossiness"), 0.25f) << "inherited from the base";
    EXPECT_EQ(xray->color(), glm::vec4(0.2f, 1.0f, 0.5f, 0.35f));
    EXPECT_EQ(xray->getColor("_EmissionColor"), glm::vec4(0.0f, 0.3f, 0.1f, 1.0f));
    EXPECT_EQ(xray->getColor("_RimColor"), glm::vec4(0.0f, 1.0f, 0.4f, 1.0f));
    EXPECT_TRUE(xray->transparent());
    EXPECT_TRUE(xray->unlit);
    EXPECT_EQ(xray->name, "Raptor_Xray");
    EXPECT_TRUE(engine::Log::contains("dinos.txt:14")) << "the bad line is reported";
}

}  // namespace
