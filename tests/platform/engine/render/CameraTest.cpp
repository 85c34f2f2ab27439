/*
 * Checks how a camera converts between world and screen positions, and how cameras are found and
 * ordered. The parameterised test sends points to the screen and back for several viewports,
 * rotations and projections, while the plain tests pin down directions, the field of view and the
 * lookup rules. Pixel results depend on the screen size, so it is set to 800 x 600 before any
 * conversion.
 */
#include <gtest/gtest.h>

#include <glm/geometric.hpp>

#include "platform/engine/core/Screen.h"
#include "platform/engine/render/Camera.h"
#include "support/EngineWorld.h"

namespace {

// The rect holds x, y, width and height as fractions of the screen: {0.6, 0.5, 0.4, 0.5} is 320 x
// 300 pixels starting at (480, 300). The name becomes part of the test's name, so it must be
// unique and alphanumeric.
struct ViewCase {
    const char* name;
    glm::vec4 rect;
    bool orthographic;
    glm::vec3 euler;
};

class CameraProjection : public ::testing::TestWithParam<ViewCase> {
  protected:
    // The world member is already constructed when this runs, so the size set here is the one the
    // test sees.
    void SetUp() override { engine::Screen::setSize(800, 600); }
    testing_support::EngineWorld world;
};

TEST_P(CameraProjection, WorldToScreenAndScreenToRayRoundTrip) {
    const ViewCase& vc = GetParam();
    auto& o = world.create("Camera");
    o.transform().localPosition = {3.0f, 2.0f, 10.0f};
    o.transform().setLocalEulerAngles(vc.euler);
    auto& cam = o.addComponent<engine::Camera>();
    cam.rect = vc.rect;
    cam.orthographic = vc.orthographic;
    cam.orthographicSize = 8.0f;

    // The camera stands at z 10 and looks along -z when not turned, which puts these points 10, 15
    // and 6 m deep.
    const glm::vec3 points[] = {{3.0f, 2.0f, 0.0f}, {5.0f, 4.0f, -5.0f}, {0.0f, 1.0f, 4.0f}};
    for (glm::vec3 p : points) {
        glm::vec3 s = cam.worldToScreenPoint(p);
        ASSERT_GT(s.z, 0.0f) << "in front of the camera";
        engine::Ray ray = cam.screenPointToRay({s.x, s.y});
        glm::vec3 toP = p - ray.origin;
        // Length of toP along the ray; taking that part away leaves the perpendicular distance
        // from the point to the ray. This holds only for a direction of unit length.
        float along = glm::dot(toP, ray.direction);
        EXPECT_LT(glm::length(toP - ray.direction * along), 1e-3f) << "the ray passes the point";
        // Here s.z matters as well: it carries the depth, which the ray above did not need.
        EXPECT_NEAR(glm::length(cam.screenToWorldPoint(s) - p), 0.0f, 1e-3f);
        // The projected point lies inside the camera's own viewport.
        glm::ivec4 r = cam.pixelRect();
        EXPECT_GE(s.x, static_cast<float>(r.x));
        EXPECT_LE(s.x, static_cast<float>(r.x + r.z));
    }
}

INSTANTIATE_TEST_SUITE_P(
    Views, CameraProjection,
    ::testing::Values(ViewCase{"FullScreen", {0, 0, 1, 1}, false, {0, 0, 0}},
                      ViewCase{"TurnedAndPitched", {0, 0, 1, 1}, false, {-10, 20, 0}},
                      ViewCase{"CornerViewport", {0.6f, 0.5f, 0.4f, 0.5f}, false, {0, 5, 0}},
                      ViewCase{"Orthographic", {0.75f, 0.7f, 0.25f, 0.3f}, true, {5, 0, 0}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(CameraBasics, ScreenCentreLooksAlongForwardAndYGrowsUpwards) {
    testing_support::EngineWorld world;
    engine::Screen::setSize(800, 600);
    auto& cam = world.create("Camera").addComponent<engine::Camera>();
    engine::Ray ray = cam.screenPointToRay({400.0f, 300.0f});
    EXPECT_NEAR(glm::dot(ray.direction, glm::vec3(0, 0, -1)), 1.0f, 1e-5f);
    EXPECT_GT(cam.worldToScreenPoint({0.0f, 1.0f, -5.0f}).y, 300.0f);
    EXPECT_GT(cam.worldToScreenPoint({1.0f, 0.0f, -5.0f}).x, 400.0f);
    EXPECT_LT(cam.worldToScreenPoint({0.0f, 0.0f, 5.0f}).z, 0.0f) << "behind";
    // A point at the top edge of a 60 degree view.
    glm::vec3 top = cam.worldToScreenPoint({0.0f, std::tan(glm::radians(30.0f)) * 5.0f, -5.0f});
    // tan(30°) * 5 is about 2.89 m up at 5 m depth, half of the 60 degrees, so the angle is
    // measured vertically.
    EXPECT_NEAR(top.y, 600.0f, 0.05f);
}

TEST(CameraBasics, MainIsTheFirstEnabledCameraTaggedMainCamera) {
    testing_support::EngineWorld world;
    // Created first but not tagged, so being the oldest camera is not enough to become main.
    auto& other = world.create("Other").addComponent<engine::Camera>();
    auto& a = world.create("A");
    a.tag = "MainCamera";
    auto& first = a.addComponent<engine::Camera>();
    auto& b = world.create("B");
    b.tag = "MainCamera";
    auto& second = b.addComponent<engine::Camera>();
    EXPECT_EQ(engine::Camera::main(), &first);
    first.setEnabled(false);
    EXPECT_EQ(engine::Camera::main(), &second);
    // Deactivating the object rules a camera out just as disabling the component does; with no
    // candidate left, main() is null.
    b.setActive(false);
    EXPECT_EQ(engine::Camera::main(), nullptr);
    (void)other;
}

TEST(CameraBasics, AllCamerasAreOrderedByDepth) {
    testing_support::EngineWorld world;
    auto& a = world.create("A").addComponent<engine::Camera>();
    auto& b = world.create("B").addComponent<engine::Camera>();
    auto& c = world.create("C").addComponent<engine::Camera>();
    // A and C tie, so a sort that does not keep equal elements in order could swap them.
    a.depth = 5;
    b.depth = -1;
    c.depth = 5;
    auto all = engine::Camera::allCameras();
    ASSERT_EQ(all.size(), 3u);
    EXPECT_EQ(all[0], &b);
    EXPECT_EQ(all[1], &a) << "equal depths keep creation order";
    EXPECT_EQ(all[2], &c);
}

}  // namespace
