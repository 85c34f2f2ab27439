/*
 * Checks the arithmetic that places UI rectangles: canvas scale from screen size, anchors and
 * margins, and conversion between screen pixels and a rectangle's local units. Most tests lay out
 * one rectangle, resize or move it, and compare pixel results with values worked out by hand. The
 * reference resolution is 1280 x 720, so at that size a canvas unit is one pixel and at 1920 x
 * 1080 it is 1.5.
 */
#include <optional>

#include "UiFixture.h"
#include "platform/engine/ui/RectTransformUtility.h"

using namespace engine;
using uitest::UiTest;

namespace {

// The tolerance is absolute and applies to each axis separately; callers loosen it where scaled
// pixel values add rounding.
void expectNear(glm::vec2 actual, glm::vec2 expected, float tol = 1e-3f) {
    EXPECT_NEAR(actual.x, expected.x, tol);
    EXPECT_NEAR(actual.y, expected.y, tol);
}

}  // namespace

TEST_F(UiTest, CanvasScaleFollowsTheScreenFromItsReferenceResolution) {
    struct Case {
        int w, h;
        float match, scale;
        Canvas::ScaleMode mode = Canvas::ScaleMode::ScaleWithScreenSize;
    };
    // The width and height ratios to 1280 x 720 are combined by match. For 2560 x 720 they are 2
    // and 1, and halfway in log space gives 2^0.5 * 1^0.5 = 1.414, where a plain average would
    // give 1.5. Expand takes the smaller ratio and ignores match: 1024 x 768 gives min(0.8, 1.067)
    // = 0.8.
    const Case cases[] = {
        {1280, 720, 0.5f, 1.0f},
        {1920, 1080, 0.5f, 1.5f},
        {2560, 720, 0.0f, 2.0f},             // width decides
        {2560, 720, 1.0f, 1.0f},             // height decides
        {2560, 720, 0.5f, std::sqrt(2.0f)},  // blended in log space
        // Expand: the reference fits whole, whichever side is short.
        {2560, 1080, 0.5f, 1.5f, Canvas::ScaleMode::Expand},
        {1024, 768, 0.5f, 0.8f, Canvas::ScaleMode::Expand},
        {1280, 720, 0.5f, 1.0f, Canvas::ScaleMode::Expand},
    };
    Canvas& c = canvas();
    for (const Case& k : cases) {
        Screen::setSize(k.w, k.h);
        c.matchWidthOrHeight = k.match;
        c.scaleMode = k.mode;
        EXPECT_NEAR(c.scaleFactor(), k.scale, 1e-4f) << k.w << "x" << k.h << " match " << k.match;
        // The canvas size is in canvas units, so multiplying by the scale must give the screen
        // back. At 1024 x 768 and scale 0.8 the canvas is 1280 x 960 units, taller than the
        // reference.
        glm::vec2 size = c.rectTransform().size();
        EXPECT_NEAR(size.x * k.scale, static_cast<float>(k.w), 1e-2f);
        EXPECT_NEAR(size.y * k.scale, static_cast<float>(k.h), 1e-2f);
        // World space under an overlay canvas is the screen.
        auto corners = c.rectTransform().worldCorners();
        // Corner 0 is the bottom-left and corner 2 the top-right.
        expectNear(glm::vec2(corners[0]), {0.0f, 0.0f}, 1e-2f);
        expectNear(glm::vec2(corners[2]), {static_cast<float>(k.w), static_cast<float>(k.h)},
                   1e-2f);
    }
}

TEST_F(UiTest, CornerAnchoredRectKeepsItsMarginWhenTheScreenChanges) {
    Screen::setSize(1920, 1080);
    Canvas& c = canvas();
    RectTransform& r =
        Ui::makeRect(c.object(), "Pause", UiPlacement::at({1, 1}, {-20, -20}, {100, 50}));

    // The pivot sits at the anchored corner, so the offset of -20 is the gap between the
    // rectangle's top-right corner and the screen's. The left edge is then 1920 - 30 - 150 = 1740.
    UiRect px = Ui::screenRect(r);  // scale 1.5: margins 30 px, size 150 x 75 px
    EXPECT_NEAR(px.x, 1920 - 30 - 150, 1e-2f);
    EXPECT_NEAR(px.y, 1080 - 30 - 75, 1e-2f);
    EXPECT_NEAR(px.width, 150, 1e-2f);
    EXPECT_NEAR(px.height, 75, 1e-2f);
    auto canvasUnits = r.canvasCorners();
    expectNear(canvasUnits[2], {640 - 20, 360 - 20});  // top-right, relative to the canvas centre

    Screen::setSize(1280, 720);
    world.step();
    px = Ui::screenRect(r);
    EXPECT_NEAR(px.x, 1280 - 20 - 100, 1e-2f);
    EXPECT_NEAR(px.y, 720 - 20 - 50, 1e-2f);
    expectNear(r.anchoredPosition(), {-20, -20});
}

TEST_F(UiTest, StretchedRectFollowsItsParentWithItsMargins) {
    Canvas& c = canvas();
    // The margins run left, bottom, right, top. The width loses 10 + 30 and the height 20 + 40;
    // offsetMax is negative because it points inwards from the top-right corner.
    RectTransform& panel = Ui::makeRect(c.object(), "Panel", UiPlacement::fill(10, 20, 30, 40));
    UiRect px = Ui::screenRect(panel);
    EXPECT_NEAR(px.x, 10, 1e-3f);
    EXPECT_NEAR(px.y, 20, 1e-3f);
    EXPECT_NEAR(px.width, 1280 - 40, 1e-3f);
    EXPECT_NEAR(px.height, 720 - 60, 1e-3f);
    expectNear(panel.offsetMin(), {10, 20});
    expectNear(panel.offsetMax(), {-30, -40});
}

TEST_F(UiTest, MovingTheTransformMovesTheRectAndItsAnchoredPosition) {
    // Tweens and game code move UI objects through their Transform, in screen pixels for an
    // overlay canvas; the rectangle must follow and keep that offset when the screen changes.
    Canvas& c = canvas();
    RectTransform& r = Ui::makeRect(c.object(), "Knob", UiPlacement::centered({0, 0}, {40, 40}));
    // With both anchors at the bottom-left corner and scale 1, the anchored position equals the
    // pivot's screen position, which lets the checks below use the same numbers for both.
    r.anchorMin = r.anchorMax = {0, 0};
    r.setAnchoredPosition({100, 100});
    expectNear(glm::vec2(r.transform().position()), {100, 100});

    r.transform().setPosition({300.0f, 200.0f, 0.0f});
    expectNear(r.anchoredPosition(), {300, 200});
    expectNear(Ui::screenRect(r).center(), {300, 200});

    // No world step follows the resize, so the rectangle must be up to date as soon as it is read.
    // The stored offset stays (300, 200) and only its pixel position doubles.
    Screen::setSize(2560, 1440);  // scale 2
    expectNear(Ui::screenRect(r).center(), {600, 400});
    expectNear(r.anchoredPosition(), {300, 200});
}

TEST_F(UiTest, ScreenPointToLocalPointIsRelativeToThePivot) {
    struct Case {
        const char* name;
        int w, h;
        UiPlacement place;
        glm::vec2 screen;
        glm::vec2 local;
    };
    // Each placement lists anchor min, anchor max, pivot, position and size. In the lower-right
    // case the pivot is at (1280 - 50, 50) = (1230, 50), so the point (1130, 150) becomes (-100,
    // 100). On the scaled canvas the pivot is at (150, 150) px, and (375 - 150) / 1.5 = 150.
    const Case cases[] = {
        // Joystick: centre pivot, a point right of and below the centre.
        {"centre pivot",
         1280,
         720,
         {{0, 0}, {0, 0}, {0.5f, 0.5f}, {200, 200}, {200, 200}},
         {250, 180},
         {50, -20}},
        {"slider: left-bottom pivot",
         1280,
         720,
         {{0, 0}, {0, 0}, {0, 0}, {100, 100}, {300, 40}},
         {250, 110},
         {150, 10}},
        {"lower-right pivot",
         1280,
         720,
         {{1, 0}, {1, 0}, {1, 0}, {-50, 50}, {200, 200}},
         {1280 - 150, 150},
         {-100, 100}},
        // The same slider on a 1920 x 1080 screen: a canvas unit is 1.5 pixels.
        {"scaled canvas",
         1920,
         1080,
         {{0, 0}, {0, 0}, {0, 0}, {100, 100}, {300, 40}},
         {375, 165},
         {150, 10}},
    };
    for (const Case& k : cases) {
        Screen::setSize(k.w, k.h);
        Canvas& c = canvas(k.name);
        RectTransform& r = Ui::makeRect(c.object(), k.name, k.place);
        auto local = RectTransformUtility::screenPointToLocalPointInRectangle(r, k.screen);
        ASSERT_TRUE(local.has_value()) << k.name;
        expectNear(*local, k.local);
        EXPECT_TRUE(RectTransformUtility::rectangleContainsScreenPoint(r, k.screen)) << k.name;
        // Converting back must return the starting pixel, which ties the two directions together.
        expectNear(RectTransformUtility::localPointToScreenPoint(r, *local), k.screen, 1e-2f);
    }
}

TEST_F(UiTest, ScreenPointToLocalPointHonoursRotationAndRefusesACollapsedRect) {
    Canvas& c = canvas();
    RectTransform& r = Ui::makeRect(c.object(), "Knob", UiPlacement::centered({0, 0}, {100, 20}));
    r.transform().setLocalEulerAngles({0, 0, 90});  // the long side now runs up the screen
    auto local = RectTransformUtility::screenPointToLocalPointInRectangle(r, {640, 360 + 40});
    ASSERT_TRUE(local);
    // The rectangle's own x axis now points up, so 40 px above the centre is local (40, 0). The
    // point 40 px to the right is outside, as the rectangle is only 10 px deep on that side.
    expectNear(*local, {40, 0});
    EXPECT_TRUE(RectTransformUtility::rectangleContainsScreenPoint(r, {640, 400}));
    EXPECT_FALSE(RectTransformUtility::rectangleContainsScreenPoint(r, {680, 360}));

    r.transform().localScale = glm::vec3(0.0f);  // popups grow their close button from zero
    // A zero scale cannot be inverted, so there is no local point to return, even for the
    // rectangle's own centre.
    EXPECT_FALSE(RectTransformUtility::screenPointToLocalPointInRectangle(r, {640, 360}));
    EXPECT_FALSE(RectTransformUtility::rectangleContainsScreenPoint(r, {640, 360}));
}
