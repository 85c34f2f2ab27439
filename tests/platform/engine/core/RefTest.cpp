/*
 * Checks that a Ref reads as null once its target is destroyed, that references follow a copied
 * tree, and that a component copes with losing its target. Destruction is only requested by
 * destroy(); the step() after it carries it out, so null checks come after a step. Holder carries
 * references both into its own tree and out of it, which lets the copy test compare the two kinds.
 */
#include <gtest/gtest.h>

#include <glm/gtc/quaternion.hpp>
#include <string>

#include "platform/engine/core/Ref.h"
#include "platform/engine/render/Camera.h"
#include "platform/engine/ui/FaceCamera.h"
#include "support/EngineWorld.h"

using engine::Ref;
using testing_support::EngineWorld;

namespace {

class Marker : public engine::Component {
    PRIMAL_COMPONENT(Marker)
  public:
    int value = 7;
};

// Holds references into its own tree and outside it, as UI and HUD components do.
class Holder : public engine::Behaviour {
    PRIMAL_COMPONENT(Holder)
  public:
    Ref<Marker> inside;
    Ref<Marker> outside;
    Ref<engine::Transform> target;
    // Only inside goes through the clone map, because its target is copied along with the tree.
    // The other two keep the values taken from the original, so original and copy share those
    // targets.
    void remapReferences(const engine::CloneMap& map) override { inside = map.remap(inside); }
    ~Holder() override {
        // Tearing down runs after every reference into the dying tree went null.
        seenInDestructor = inside.get() != nullptr;
    }
    // Starts as true so that a false value proves the destructor ran and found the reference null.
    static inline bool seenInDestructor = true;
};

TEST(Ref, ReadsAsNullOnceTheObjectComponentOrTransformIsDestroyed) {
    EngineWorld world;
    auto& a = world.create("a");
    auto& marker = a.addComponent<Marker>();
    Ref<engine::SceneObject> object = a;
    Ref<Marker> component = marker;
    Ref<engine::Transform> transform = a.transform();
    Ref<engine::Component> base = component;  // a reference to a base class shares the slot
    EXPECT_EQ(component->value, 7);
    EXPECT_EQ(object, &a);

    world.engine().destroy(a);
    EXPECT_TRUE(object.alive());  // destruction waits for the end of the phase
    world.step();
    EXPECT_EQ(object, nullptr);
    EXPECT_EQ(component.get(), nullptr);
    EXPECT_EQ(transform.get(), nullptr);
    EXPECT_FALSE(base);

    // Slots are reused; a stale reference stays null whatever now lives in its slot.
    for (int i = 0; i < 50; ++i) world.create("new" + std::to_string(i)).addComponent<Marker>();
    EXPECT_FALSE(component.alive());
    EXPECT_FALSE(object.alive());
}

TEST(Ref, ACopiedTreePointsInsideItselfAndKeepsOutsideTargets) {
    EngineWorld world;
    auto& outsider = world.create("outsider").addComponent<Marker>();
    auto& root = world.create("root");
    auto& child = root.createChild("child");
    auto& holder = root.addComponent<Holder>();
    holder.inside = child.addComponent<Marker>();
    holder.outside = outsider;
    holder.target = outsider.transform();

    auto& copy = world.engine().instantiate(root);
    auto* copied = copy.getComponent<Holder>();
    ASSERT_NE(copied, nullptr);
    // Without the remap, the copy would still point at the Marker of the original's child.
    EXPECT_EQ(copied->inside.get(), copy.find("child")->getComponent<Marker>());
    EXPECT_EQ(copied->outside.get(), &outsider);

    // Destroying the outsider must clear the copy's outward references, while destroying the
    // original must leave the copy's inward one alone.
    world.engine().destroy(outsider.object());
    world.engine().destroy(root);
    world.step();
    EXPECT_EQ(copied->outside.get(), nullptr);
    EXPECT_EQ(copied->target.get(), nullptr);
    EXPECT_NE(copied->inside.get(), nullptr);

    // Destroying the original writes this flag too, so it is set again before the copy goes.
    Holder::seenInDestructor = true;
    world.engine().destroy(copy);
    world.step();
    EXPECT_FALSE(Holder::seenInDestructor);
}

TEST(Ref, ABillboardWhoseCameraIsDestroyedStaysPut) {
    EngineWorld world;
    auto& camera = world.create("Camera");
    camera.addComponent<engine::Camera>();
    // One radian of yaw. An unrotated bar would give a dot product of cos(0.5), about 0.88, and
    // fail the check below.
    camera.transform().setRotation(glm::quat(glm::vec3(0.0f, 1.0f, 0.0f)));
    auto& bar = world.create("Healthbar").addComponent<engine::FaceCamera>();
    bar.target = camera.transform();
    world.step();
    glm::quat facing = bar.transform().rotation();
    EXPECT_NEAR(glm::dot(facing, camera.transform().rotation()), 1.0f, 1e-5f);
    world.engine().destroy(camera);
    world.step(2);
    EXPECT_EQ(bar.target.get(), nullptr);
    // Compared exactly, since without a camera the rotation must not be written at all.
    EXPECT_EQ(bar.transform().rotation(), facing);
}

}  // namespace
