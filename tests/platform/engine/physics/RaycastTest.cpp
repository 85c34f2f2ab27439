/*
 * Checks ray, sphere-cast and overlap queries against small scenes whose hit points can be worked
 * out by hand. Each test sets up its objects inside build() and then asks the static Physics
 * functions, which take no world argument, so the EngineWorld has to stay in scope while they run.
 * Queries see a collider in the pose of the last physics sync: tests that move a transform step
 * the world before they expect the new place. Switching a collider or its object on or off, by
 * contrast, shows in the very next query.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <glm/gtc/quaternion.hpp>

#include "platform/engine/core/Transform.h"
#include "platform/engine/physics/BoxCollider.h"
#include "platform/engine/physics/Physics.h"
#include "platform/engine/physics/PhysicsWorld.h"
#include "platform/engine/physics/SphereCollider.h"
#include "platform/engine/physics/TerrainCollider.h"
#include "support/EngineWorld.h"

using engine::BoxCollider;
using engine::LayerMask;
using engine::Physics;
using engine::SceneObject;

namespace {

// Places a box without a parent, so the local position is also the world position, and the box
// reaches half its size to each side: size {2, 2, 1} at z -5 has its near face at z -4.5.
SceneObject& box(testing_support::EngineWorld& w, const char* name, glm::vec3 at, glm::vec3 size,
                 int layer = 0, bool trigger = false) {
    SceneObject& o = w.create(name);
    o.transform().localPosition = at;
    o.setLayer(layer);
    auto& c = o.addComponent<BoxCollider>();
    c.size = size;
    c.isTrigger = trigger;
    return o;
}

// Names the nearest hit within 1000 m, or gives "none" on a miss, so that a failed string
// comparison prints readable text. The returned pointer is into the hit object's own name, so use
// it at once: it dangles when that object is destroyed or renamed.
const char* hitName(const glm::vec3& from, const glm::vec3& dir,
                    std::uint32_t mask = LayerMask::kEverything, bool triggers = false) {
    auto hit = Physics::raycast(from, dir, 1000.0f, mask, triggers);
    return hit ? hit->object->name.c_str() : "none";
}

}  // namespace

TEST(Raycast, NearestHitRespectsLayerMaskTriggersAndLength) {
    testing_support::EngineWorld w;
    w.build([&] {
        // Seen from the origin the near faces are at 4.5, 19.5 and 1.5 m. Layer and trigger flag
        // differ too, so each query below can single out one box.
        box(w, "Near", {0, 0, -5}, {2, 2, 1}, 8);
        box(w, "Far", {0, 0, -20}, {4, 4, 1}, 0);
        box(w, "Zone", {0, 0, -2}, {3, 3, 1}, 0, true);
    });

    auto hit = Physics::raycast({0, 0, 0}, {0, 0, -2}, 1000.0f);  // direction need not be unit
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->object->name, "Near");
    // Distance is in metres, not in multiples of the given direction: with {0, 0, -2} the latter
    // would be 2.25.
    EXPECT_NEAR(hit->distance, 4.5f, 1e-3f);
    EXPECT_NEAR(hit->point.z, -4.5f, 1e-3f);
    EXPECT_NEAR(hit->normal.z, 1.0f, 1e-4f);
    EXPECT_EQ(hit->collider, hit->object->getComponent<BoxCollider>());

    // The mask drops Near, and Zone, though closest, is skipped because hitName leaves triggers
    // out by default.
    EXPECT_STREQ(hitName({0, 0, 0}, {0, 0, -1}, LayerMask::allBut(8)), "Far");
    EXPECT_STREQ(hitName({0, 0, 0}, {0, 0, -1}, engine::layerBit(8)), "Near");
    EXPECT_STREQ(hitName({0, 0, 0}, {0, 0, -1}, LayerMask::kNothing), "none");
    // With triggers counted, Zone at 1.5 m comes before Near at 4.5 m.
    EXPECT_STREQ(hitName({0, 0, 0}, {0, 0, -1}, LayerMask::kEverything, true), "Zone");
    EXPECT_FALSE(Physics::raycast({0, 0, 0}, {0, 0, -1}, 4.0f));  // too short to reach Near

    // From the side the far box's face normal points back at the ray.
    auto side = Physics::raycast({10, 0, -20}, {-1, 0, 0});
    ASSERT_TRUE(side);
    EXPECT_NEAR(side->normal.x, 1.0f, 1e-4f);
    // Far is 4 m wide about x 0, so its side face is at x 2; Near, at z -5, is not in this ray's
    // way.
    EXPECT_NEAR(side->point.x, 2.0f, 1e-3f);

    // Hits come back nearest first, whereas the boxes were created in the order Near, Far, Zone.
    auto all = Physics::raycastAll({0, 0, 0}, {0, 0, -1}, 1000.0f, LayerMask::kEverything, true);
    ASSERT_EQ(all.size(), 3u);
    EXPECT_EQ(all[0].object->name, "Zone");
    EXPECT_EQ(all[1].object->name, "Near");
    EXPECT_EQ(all[2].object->name, "Far");

    // Zero directions are refused, not crashed on.
    EXPECT_FALSE(Physics::raycast({0, 0, 0}, {0, 0, 0}));
}

// Layer names are set through static functions, so they could outlive the world that set them.
// Starting a new EngineWorld has to bring back the built-in names.
TEST(LayerMask, NamesGivenInOneRunAreGoneInTheNext) {
    {
        testing_support::EngineWorld world;
        LayerMask::setLayerName(8, "Hitbox");
        LayerMask::setLayerName(4, "Swamp");
        EXPECT_EQ(LayerMask::nameToLayer("Hitbox"), 8);
    }
    testing_support::EngineWorld next;
    // An unknown name gives -1, and layer 4 has its built-in name again instead of "Swamp".
    EXPECT_EQ(LayerMask::nameToLayer("Hitbox"), -1);
    EXPECT_EQ(LayerMask::layerToName(4), "Water");
}

TEST(Raycast, RayStartingInsideAVolumeIgnoresIt) {
    testing_support::EngineWorld w;
    w.build([&] {
        box(w, "Body", {0, 1, 0}, {1, 2, 1});
        w.create("Head").addComponent<engine::SphereCollider>().radius = 0.5f;
        // The Head sticks out of the Body: it reaches z 1.0, the Body only z 0.5, so a ray from
        // the front meets the Head first.
        w.scene().findObject("Head")->transform().localPosition = {0, 1.6f, 0.5f};
        box(w, "Wall", {0, 1, -10}, {10, 10, 1});
    });
    // The start is 0.2 m from the Head's centre (radius 0.5) and within the Body's z range of -0.5
    // to 0.5. The ray must not report their far sides on its way out either.
    EXPECT_STREQ(hitName({0, 1.6f, 0.3f}, {0, 0, -1}), "Wall");  // inside both
    EXPECT_STREQ(hitName({0, 1.6f, 5}, {0, 0, -1}), "Head");
}

// The object's active state and the collider's enabled flag are separate switches, and rays hit
// the collider only while both are on. Most checks follow a switch directly, without a step, so
// the change must take effect at once.
TEST(Raycast, InactiveAndDisabledCollidersAreNotHitUntilBack) {
    testing_support::EngineWorld w;
    SceneObject* target = nullptr;
    w.build([&] {
        box(w, "Back", {0, 0, -30}, {5, 5, 1});
        target = &box(w, "Target", {0, 0, -10}, {2, 2, 1});
    });
    auto& collider = *target->getComponent<BoxCollider>();
    auto& physics = w.engine().system<engine::PhysicsWorld>();
    EXPECT_STREQ(hitName({0, 0, 0}, {0, 0, -1}), "Target");
    EXPECT_EQ(physics.colliderCount(), 2u);

    target->setActive(false);
    EXPECT_STREQ(hitName({0, 0, 0}, {0, 0, -1}), "Back");
    EXPECT_EQ(physics.colliderCount(), 1u);
    // Running fixed steps must not put the collider of an inactive object back.
    w.step(3);
    EXPECT_STREQ(hitName({0, 0, 0}, {0, 0, -1}), "Back");
    target->setActive(true);
    EXPECT_STREQ(hitName({0, 0, 0}, {0, 0, -1}), "Target");

    collider.setEnabled(false);
    EXPECT_STREQ(hitName({0, 0, 0}, {0, 0, -1}), "Back");
    target->setActive(false);
    target->setActive(true);  // reactivation keeps a disabled collider out
    EXPECT_STREQ(hitName({0, 0, 0}, {0, 0, -1}), "Back");
    collider.setEnabled(true);
    EXPECT_STREQ(hitName({0, 0, 0}, {0, 0, -1}), "Target");

    // Unlike the switches above, destruction is checked only after a step.
    w.engine().destroy(*target);
    w.step();
    EXPECT_STREQ(hitName({0, 0, 0}, {0, 0, -1}), "Back");
}

// A hit box takes its world shape from the whole chain of transforms, but only when physics syncs.
// The same ray therefore hits the old place until a fixed step has run, and misses afterwards.
TEST(Raycast, HitBoxOnAChildBoneFollowsItsParentAfterAFixedStep) {
    testing_support::EngineWorld w;
    SceneObject* dino = nullptr;
    SceneObject* bone = nullptr;
    w.build([&] {
        dino = &w.create("Dino");
        bone = &w.create("Head", dino);
        bone->transform().localPosition = {0, 2, 0};
        bone->tag = "Hitbox";
        bone->addComponent<BoxCollider>().size = {2, 0.5f, 0.5f};  // long along the bone's x
    });
    ASSERT_TRUE(Physics::raycast({0.9f, 2, 5}, {0, 0, -1}));

    // Walk the dinosaur 10 m, scale it up and turn the bone a quarter about y.
    dino->transform().localPosition = {10, 0, 0};
    // The parent's scale doubles the bone's offset as well as its box: the centre rises from y 2
    // to 4 and the size becomes 4 x 1 x 1. The quarter turn then lays the long side along z.
    dino->transform().localScale = glm::vec3(2.0f);
    bone->transform().localRotation = engine::Transform::fromEuler({0, 90, 0});
    EXPECT_TRUE(Physics::raycast({0.9f, 2, 5}, {0, 0, -1}));  // not yet synced
    // Two frames last 1/30 s, enough for one 0.02 s fixed step; a single frame of 1/60 s is
    // shorter than a step.
    w.step(2);

    EXPECT_FALSE(Physics::raycast({0.9f, 2, 5}, {0, 0, -1}));
    // World box now: centre (10, 4, 0), 1 m along x, 4 m along z, 1 m high.
    auto down = Physics::raycast({10.4f, 10, 1.9f}, {0, -1, 0});
    ASSERT_TRUE(down);
    EXPECT_EQ(down->object, bone);
    EXPECT_EQ(down->object->tag, "Hitbox");
    EXPECT_NEAR(down->point.y, 4.5f, 1e-3f);
    // The half extents are now 0.5 in x and 2 in z, so x 10.6 and z 2.1 each miss by 0.1 m, where
    // 10.4 and 1.9 hit.
    EXPECT_FALSE(Physics::raycast({10.6f, 10, 0}, {0, -1, 0}));
    EXPECT_FALSE(Physics::raycast({10, 10, 2.1f}, {0, -1, 0}));

    auto bounds = bone->getComponent<BoxCollider>()->bounds();
    EXPECT_NEAR(bounds.size().x, 1.0f, 1e-3f);
    EXPECT_NEAR(bounds.size().z, 4.0f, 1e-3f);
}

// The broadphase keeps a loose box around a moving hit box and a cached chain of its
// ancestors: neither may let a ray see it where it was instead of where it is.
TEST(Raycast, HitBoxCreepingOrChangingBoneIsHitWhereItIsNow) {
    testing_support::EngineWorld w;
    SceneObject *dino = nullptr, *neck = nullptr, *tail = nullptr, *bone = nullptr;
    w.build([&] {
        dino = &w.create("Dino");
        neck = &w.create("Neck", dino);
        neck->transform().localPosition = {0, 3, 0};
        tail = &w.create("Tail", dino);
        tail->transform().localPosition = {0, 1, 6};
        bone = &w.create("Head", neck);
        bone->addComponent<BoxCollider>().size = {0.4f, 0.4f, 0.4f};
    });
    // Casts straight down from above, so only the x and z of the start choose what is hit, and
    // anything other than the bone counts as a miss.
    auto hitsBone = [&](glm::vec3 from) {
        auto hit = Physics::raycast(from, {0, -1, 0}, 100.0f);
        return hit && hit->object == bone;
    };
    // Small steps, each well inside the loose box: the ray follows the box exactly.
    for (int i = 1; i <= 12; ++i) {
        dino->transform().localPosition = {0.1f * static_cast<float>(i), 0, 0};
        w.step(2);
        const float x = 0.1f * static_cast<float>(i);
        EXPECT_TRUE(hitsBone({x, 10, 0})) << i;
        // The box is 0.2 m to each side, so both rays pass it by 0.1 m. The trailing one would
        // still hit the box as it stood two rounds earlier, centred at x - 0.2, which is how a
        // stale pose would show.
        EXPECT_FALSE(hitsBone({x - 0.3f, 10, 0})) << i;
        EXPECT_FALSE(hitsBone({x + 0.3f, 10, 0})) << i;
    }
    // Moved onto another bone of the same body, it rides that one.
    bone->transform().setParent(&tail->transform(), false);
    // With no offset of its own the bone sits on the tail: 1.2 m from the walk plus {0, 1, 6}. The
    // place under the neck at z 0 must then be empty.
    bone->transform().localPosition = glm::vec3(0.0f);
    w.step(2);
    EXPECT_TRUE(hitsBone({1.2f, 10, 6}));
    EXPECT_FALSE(hitsBone({1.2f, 10, 0}));
}

TEST(Raycast, TerrainHeightFieldIsHitAtItsSamples) {
    testing_support::EngineWorld w;
    auto field = std::make_shared<engine::HeightField>();
    // Samples are spaced size / (count - 1) apart, here 40 / 4 and 30 / 3, so 10 m both ways.
    // Columns run along x and rows along z; as their counts differ, mixing them up would read the
    // wrong heights.
    field->columns = 5;
    field->rows = 4;
    field->sizeX = 40;
    field->sizeZ = 30;
    field->heights = {0, 1, 2, 3, 4,  //
                      5, 6, 7, 8, 9,  //
                      2, 2, 2, 2, 2,  //
                      2, 2, 2, 2, 2};
    w.build([&] {
        SceneObject& t = w.create("Terrain");
        t.transform().localPosition = {-100, 3, 50};
        t.addComponent<engine::TerrainCollider>().heightField = field;
    });
    struct Case {
        int column, row;
    };
    // The transform marks the corner of sample (0, 0), not the middle of the field. Case {3, 1}
    // looks down at x -70, z 60, where the sample is 8, and expects a hit at y 3 + 8 = 11.
    for (Case c : {Case{0, 0}, Case{3, 0}, Case{2, 1}, Case{3, 1}, Case{1, 2}}) {
        glm::vec3 top(-100 + 10.0f * c.column, 100, 50 + 10.0f * c.row);
        auto hit = Physics::raycast(top, {0, -1, 0});
        ASSERT_TRUE(hit) << c.column << "," << c.row;
        EXPECT_NEAR(hit->point.y, 3 + field->sample(c.column, c.row), 1e-3f)
            << c.column << "," << c.row;
    }
    // The last two rows are flat: the normal there is straight up.
    auto flat = Physics::raycast({-85, 100, 75}, {0, -1, 0});
    ASSERT_TRUE(flat);
    EXPECT_NEAR(flat->normal.y, 1.0f, 1e-4f);
    EXPECT_FALSE(Physics::raycast({-101, 100, 55}, {0, -1, 0}));  // off the edge
}

TEST(Physics, OverlapSphereAndSphereCastFindCollidersOnTheirLayers) {
    testing_support::EngineWorld w;
    w.build([&] {
        box(w, "A", {3, 0, 0}, {1, 1, 1});
        box(w, "B", {-3, 0, 0}, {1, 1, 1}, 9);
        box(w, "Far", {30, 0, 0}, {1, 1, 1});
        box(w, "Zone", {0, 3, 0}, {1, 1, 1}, 0, true);
    });
    // Sorted so that the comparisons do not depend on the order in which the overlap query returns
    // its colliders.
    auto names = [](const std::vector<engine::Collider*>& cs) {
        std::vector<std::string> n;
        for (auto* c : cs) n.push_back(c->object().name);
        std::sort(n.begin(), n.end());
        return n;
    };
    using V = std::vector<std::string>;
    // Shapes count, not centres: the faces of A and B are 2.5 m away, within a radius of 3 but
    // beyond the radius of 2 tried below.
    EXPECT_EQ(names(Physics::overlapSphere({0, 0, 0}, 3.0f)), (V{"A", "B"}));
    EXPECT_EQ(names(Physics::overlapSphere({0, 0, 0}, 3.0f, LayerMask::allBut(9))), (V{"A"}));
    EXPECT_EQ(names(Physics::overlapSphere({0, 0, 0}, 3.0f, LayerMask::kEverything, true)),
              (V{"A", "B", "Zone"}));
    EXPECT_TRUE(Physics::overlapSphere({0, 0, 0}, 2.0f).empty());

    auto cast = Physics::sphereCast({0, 0, 0}, 0.5f, {1, 0, 0}, 100.0f);
    ASSERT_TRUE(cast);
    EXPECT_EQ(cast->object->name, "A");
    // The distance is how far the sphere's centre travels until contact: face at 2.5 minus radius
    // 0.5.
    EXPECT_NEAR(cast->distance, 2.0f, 0.02f);
}

TEST(Raycast, CopiesOfATemplateCollideOnTheirOwn) {
    testing_support::EngineWorld w;
    SceneObject* original = nullptr;
    w.build([&] {
        original = &w.create("Raptor");
        SceneObject& head = w.create("Head", original);
        head.transform().localPosition = {0, 1, 0};
        head.tag = "Head";
        head.setLayer(8);
        head.addComponent<engine::SphereCollider>().radius = 0.4f;
    });
    // The copy brings its own Head child with collider, layer and tag; moving the copy's root must
    // carry only that one along.
    SceneObject& copy = w.engine().instantiate(*original);
    copy.transform().localPosition = {20, 0, 0};
    w.step(2);
    auto hit = Physics::raycast({20, 10, 0}, {0, -1, 0}, 100.0f, engine::layerBit(8));
    ASSERT_TRUE(hit);
    // Both heads share tag and layer, so the parent is what tells the copy's head from the
    // original's.
    EXPECT_EQ(hit->object->parent(), &copy);
    EXPECT_EQ(hit->object->tag, "Head");
    // The head's centre is at y 1 and its radius is 0.4.
    EXPECT_NEAR(hit->point.y, 1.4f, 1e-3f);
    ASSERT_TRUE(Physics::raycast({0, 10, 0}, {0, -1, 0}));  // the original stays
}
