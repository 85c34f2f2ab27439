// World matrices are cached: computed again only when a transform or one of its parents changes.
#include <gtest/gtest.h>

#include "platform/engine/core/SceneObject.h"
#include "platform/engine/core/Transform.h"
#include "support/EngineWorld.h"

using engine::Transform;

namespace {

// The world matrix the slow way, for comparison.
glm::mat4 walked(const Transform& t) {
    glm::mat4 m = t.localMatrix();
    for (const Transform* p = t.parent(); p; p = p->parent()) m = p->localMatrix() * m;
    return m;
}

TEST(TransformCache, WorldMatricesAreComputedOnlyWhenATransformOrAParentChanges) {
    testing_support::EngineWorld w;
    Transform& root = w.create("Root").transform();
    Transform& mid = w.create("Mid", &root.object()).transform();
    Transform& leaf = w.create("Leaf", &mid.object()).transform();
    Transform& other = w.create("Other").transform();
    mid.localPosition = {1, 2, 3};
    leaf.localRotation = Transform::fromEuler({0, 90, 0});

    // Each step changes something (or nothing), then reads the leaf: how many of the three
    // matrices on its way up had to be computed again, and is the answer right.
    struct Step {
        const char* what;
        std::function<void()> change;
        int computed;
    } steps[] = {
        {"first read", [] {}, 3},
        {"nothing changed", [] {}, 0},
        {"the leaf moved", [&] { leaf.localPosition.x += 1; }, 1},
        {"the middle turned",
         [&] {
             mid.localRotation = Transform::fromEuler({10, 0, 0});
         },
         2},
        {"the root grew", [&] { root.localScale = glm::vec3(2); }, 3},
        {"a set to the same value", [&] { mid.localPosition = mid.localPosition; }, 0},
        {"the leaf moved to another parent", [&] { leaf.setParent(&other, false); }, 2},
        {"the old parent moved", [&] { mid.localPosition.y = -5; }, 0},
        {"the new parent moved", [&] { other.localPosition.y = 7; }, 2},
    };
    for (const Step& s : steps) {
        s.change();
        const std::uint64_t before = Transform::worldMatrixComputations();
        const glm::mat4 m = leaf.localToWorld();
        EXPECT_EQ(Transform::worldMatrixComputations() - before, s.computed) << s.what;
        const glm::mat4 expected = walked(leaf);
        for (int c = 0; c < 4; ++c)
            for (int r = 0; r < 4; ++r) EXPECT_NEAR(m[c][r], expected[c][r], 1e-5f) << s.what;
    }
    // Siblings share their parent's fresh matrix instead of computing it each.
    Transform& sibling = w.create("Sibling", &other.object()).transform();
    other.localPosition.y = 8;
    std::uint64_t before = Transform::worldMatrixComputations();
    EXPECT_NEAR(sibling.localToWorld()[3][1], 8.0f, 1e-5f);
    EXPECT_EQ(Transform::worldMatrixComputations() - before, 2u);
    before = Transform::worldMatrixComputations();
    EXPECT_NEAR(leaf.localToWorld()[3][1], 8.0f, 1e-5f);
    EXPECT_EQ(Transform::worldMatrixComputations() - before, 1u);
}

}  // namespace
