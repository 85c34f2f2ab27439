/*
 * Checks the curved zoom slider: how a drag or the mouse wheel becomes a value between 0.2 and
 * 0.8, and where the knob ends up on its arc. Some cases pass a position straight to Dragknob,
 * others go through simulated touches, which also tests where a drag may begin. Positions are
 * taken relative to the slider's own centre, so they hold wherever the layout puts it. Moving down
 * the arc raises the value.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <glm/geometric.hpp>

#include "platform/engine/core/Engine.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/engine/ui/GraphicRaycaster.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/Ui.h"
#include "platform/engine/ui/UiImage.h"
#include "player/Zoomcontrol.h"
#include "support/World.h"

namespace {

/// A slider 120 wide and 220 high at the middle of the right edge, with its knob and arc.
class Zoomslider : public ::testing::Test {
  protected:
    Zoomslider() {
        world.build([&] {
            engine::Canvas& hud = engine::Ui::makeCanvas("HUD");
            // Pivoted at its middle, the arc's centre, as on the mission screen.
            engine::UiPlacement place =
                engine::UiPlacement::at({1.0f, 0.5f}, {-250, 0}, {120, 220});
            place.pivot = {0.5f, 0.5f};
            engine::UiImage& bg = engine::Ui::makeImage(hud.object(), "Zoomslider", place, nullptr);
            engine::UiImage& knob =
                engine::Ui::makeImage(bg.object(), "Zoomsliderknob",
                                      engine::UiPlacement::centered({0, 0}, {50, 50}), nullptr);
            slider = &bg.object().addComponent<Zoomcontrol>();
            slider->Bgimage = &bg;
            slider->Joystickimage = &knob;
            slider->_Raycaster = hud.object().getComponent<engine::GraphicRaycaster>();
        });
        // One frame runs first, because the cases read the centre, the radius and the knob's place
        // at once.
        world.step();
    }

    // Euler angles read back between 0 and 360, so a tilt of -10 arrives as 350 and has 360 taken
    // off again.
    float tilt() const { return slider->Joystickimage->transform().localEulerAngles().z - 360.0f; }

    testing_support::World world;
    Zoomcontrol* slider = nullptr;
};

TEST_F(Zoomslider, ValueStaysWithinTwoTenthsAndEightTenthsAndTheKnobTiltsWithIt) {
    // Half the slider's width of 120. The arc is 1.85 times as wide, 111, and the knob's band runs
    // from 81 to 111 right of the centre.
    EXPECT_FLOAT_EQ(slider->Radius, 60.0f);
    glm::vec2 c = slider->_centre;
    slider->Dragknob(c + glm::vec2(100.0f, 100.0f));  // at or above the start
    EXPECT_FLOAT_EQ(slider->Assignvalue, 0.2f);
    // The tilt is -50 degrees times the value: -10 at 0.2 and, further down, -40 at 0.8.
    EXPECT_NEAR(tilt(), -10.0f, 0.01f);
    slider->Dragknob(c + glm::vec2(100.0f, -5000.0f));  // far below
    EXPECT_FLOAT_EQ(slider->Assignvalue, 0.8f);
    EXPECT_NEAR(tilt(), -40.0f, 0.01f);
    // The knob keeps to the band at the right-hand end of the arc.
    EXPECT_GE(slider->point.x, c.x + 1.85f * 60.0f - 30.0f);
    EXPECT_LE(slider->point.x, c.x + 1.85f * 60.0f);
    slider->Dragknob(c + glm::vec2(100.0f, -20.0f));
    EXPECT_GT(slider->Assignvalue, 0.2f);
    EXPECT_LT(slider->Assignvalue, 0.8f);
}

TEST_F(Zoomslider, OnlyADragThatBeganOnTheSliderMovesTheKnob) {
    glm::vec2 knob = slider->point;
    world.input().press(0, {400, 300});  // elsewhere
    world.step();
    // The finger slides over to the knob's side of the screen, yet the knob must stay exactly
    // where it was.
    world.input().moveTo(0, knob + glm::vec2(0, -80));
    world.step(2);
    world.input().release(0);
    world.step();
    EXPECT_EQ(slider->point, knob);

    world.input().press(0, knob);
    world.step();
    // The flag is up while the slider is held and drops after the release.
    EXPECT_TRUE(slider->Checkzoomnow);
    world.input().moveTo(0, knob + glm::vec2(-10, -120));
    world.step(2);
    EXPECT_NE(slider->point, knob);
    EXPECT_GT(slider->Assignvalue, 0.2f);
    world.input().release(0);
    world.step(2);
    EXPECT_FALSE(slider->Checkzoomnow);
}

TEST_F(Zoomslider, TheKnobStartsOnItsArcAndFollowsTheFingerFromWhereItWasGrabbed) {
    // Both are copies, as the knob's own point changes with the drags below.
    const glm::vec2 c = slider->_centre, start = slider->point;
    EXPECT_NEAR(start.x, c.x + 1.85f * 60.0f - 30.0f, 0.01f);  // in the band, up and right
    EXPECT_GT(start.y, c.y);
    // Grabbed off its middle, the knob moves with the finger and no further.
    const glm::vec2 grab = start + glm::vec2(12.0f, -15.0f);
    world.input().press(0, grab);
    world.step();
    world.input().moveTo(0, grab + glm::vec2(0.0f, -4.0f));
    world.step();
    // The grab is about 19 off the knob's middle and the finger then moves 4. A knob that jumped
    // to the finger would go well past 6.
    EXPECT_LT(glm::length(slider->point - start), 6.0f);
    world.input().moveTo(0, grab + glm::vec2(0.0f, -60.0f));
    world.step();
    EXPECT_LT(slider->point.y, start.y - 40.0f);
    const float value = slider->Assignvalue;
    EXPECT_GT(value, 0.2f);
    world.input().release(0);
    world.step();
    // A press elsewhere on the arc brings the knob to the finger.
    const glm::vec2 low = c + glm::vec2(40.0f, -70.0f);
    // This point is inside the slider but away from the knob, so the press starts a drag without
    // grabbing it.
    world.input().press(0, low);
    world.step();
    world.input().moveTo(0, low + glm::vec2(0.0f, -1.0f));
    world.step();
    // Only the finger's direction from the centre counts. At (40, -71) it is about 81 away, and on
    // the arc of 111 that direction lies about 97 below the centre.
    EXPECT_NEAR(slider->point.y, c.y + std::sin(std::atan2(-71.0f, 40.0f)) * 111.0f, 1.0f);
    EXPECT_GT(slider->Assignvalue, value);
    world.input().release(0);
    world.step();
}

TEST_F(Zoomslider, TheMouseWheelMovesTheKnobBothWays) {
    world.input().scroll(3.0f);
    world.step(2);
    float lowered = slider->Assignvalue;
    // Scrolling by 3 raises the value from its lowest, 0.2; scrolling back by 1 undoes part of it
    // and may not pass 0.2.
    EXPECT_GT(lowered, 0.25f);
    world.input().scroll(-1.0f);
    world.step(2);
    EXPECT_LT(slider->Assignvalue, lowered);
    EXPECT_GE(slider->Assignvalue, 0.2f);
}

}  // namespace
