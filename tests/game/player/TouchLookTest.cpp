/*
 * Checks that finger movement turns the camera, and that its field of view eases towards a target.
 * The fixture fixes the screen size, since turns are measured as a share of the screen, and puts a
 * joystick on the HUD whose touches must not turn the view. Cases swipe through the simulated
 * input and read the accumulated angles from the look component. The target field of view is
 * static, so it is set on the class and not on the camera under test.
 */
#include <gtest/gtest.h>

#include "platform/engine/core/Engine.h"
#include "platform/engine/core/Screen.h"
#include "platform/engine/render/Camera.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/engine/ui/GraphicRaycaster.h"
#include "platform/engine/ui/Ui.h"
#include "player/CameraControllesAssaults.h"
#include "player/Checkslidervalue.h"
#include "support/World.h"

namespace {

/// The look on a camera, with a HUD canvas holding a joystick in the lower-left corner.
class TouchLook : public ::testing::Test {
  protected:
    TouchLook() {
        // The screen matches the canvas's reference resolution, so one canvas unit is one pixel
        // and the joystick covers 300 x 300 pixels.
        engine::Screen::setSize(1920, 1080);
        world.build([&] {
            engine::Canvas& hud = engine::Ui::makeCanvas("HUD");
            hud.referenceResolution = {1920.0f, 1080.0f};
            engine::Ui::makePanel(hud.object(), "Joystick",
                                  engine::UiPlacement::at({0, 0}, {0, 0}, {300, 300}),
                                  glm::vec4(1.0f));
            auto& eye = world.create("Eye");
            camera = &eye.addComponent<engine::Camera>();
            camera->fieldOfView = 60.0f;
            look = &eye.addComponent<CameraControllesAssaults>();
            look->_Raycaster = hud.object().getComponent<engine::GraphicRaycaster>();
            look->_minYAngle = -30.0f;
            look->_maxYAngle = 30.0f;
        });
        world.step();
    }
    // The screen size is global and outlives the fixture, so later cases are left with 1280 x 720.
    ~TouchLook() override { engine::Screen::setSize(1280, 720); }

    /// Puts fingers down at `at`, then moves each by `by` in one frame.
    void swipe(std::vector<glm::vec2> at, glm::vec2 by) {
        for (std::size_t i = 0; i < at.size(); ++i) world.input().press(static_cast<int>(i), at[i]);
        // The press gets a frame of its own, so the move in the next frame is measured from where
        // the finger went down.
        world.step();
        for (std::size_t i = 0; i < at.size(); ++i)
            world.input().moveTo(static_cast<int>(i), at[i] + by);
        world.step();
    }

    testing_support::World world;
    engine::Camera* camera = nullptr;
    CameraControllesAssaults* look = nullptr;
};

TEST_F(TouchLook, OneFingerTurnsBySensitivityAndFieldOfView) {
    // The expected angle holds for this sensitivity only; with another setting the case stops
    // here.
    ASSERT_EQ(Checkslidervalue::Sensitivityvalue, 3);
    float before = look->rotationX;
    swipe({{1000, 500}}, {19.2f, 0.0f});
    // (60 / 40) x (19.2 / 1920) x (1 / 1.15) x 600
    EXPECT_NEAR(look->rotationX - before, 7.826f, 0.01f);
}

TEST_F(TouchLook, TwoFingersTurnFourTimesAsFar) {
    swipe({{1000, 500}, {1400, 600}}, {19.2f, 0.0f});
    EXPECT_NEAR(look->rotationX, 4.0f * 7.826f, 0.04f);
}

TEST_F(TouchLook, PitchStopsAtTheLimitsWidenedByTheFieldOfView) {
    swipe({{1000, 200}}, {0.0f, 800.0f});
    // At a field of view of 60 the stops are 30 + 3 = 33 and -30 + 1.5 = -28.5, so the two ends
    // shift by different amounts.
    EXPECT_FLOAT_EQ(look->rotationY, 30.0f + 60.0f / 20.0f);
    world.input().release(0);
    world.step();
    swipe({{1000, 900}}, {0.0f, -800.0f});
    EXPECT_FLOAT_EQ(look->rotationY, -30.0f + 60.0f / 40.0f);
}

TEST_F(TouchLook, YawAccumulatesPastAFullTurn) {
    for (int i = 0; i < 4; ++i) {
        // The swipe starts at y = 500, above the joystick. At the rate of the one-finger case,
        // 1700 pixels are about 693 degrees.
        swipe({{200 + 0.0f, 500}}, {1700.0f, 0.0f});
        world.input().release(0);
        world.step();
    }
    EXPECT_GT(look->rotationX, 360.0f);
}

TEST_F(TouchLook, PausedNothingTurnsEasesOrDrifts) {
    world.stepSeconds(0.5f);
    glm::quat rest = look->transform().localRotation;
    // Gives the camera something to ease towards; unpaused, half a second would bring it to 50.
    CameraControllesAssaults::_targetFieldOfView = 40.0f;
    world.engine().setTimeScale(0.0f);
    swipe({{1000, 500}}, {200.0f, 100.0f});
    world.stepSeconds(0.5f);
    EXPECT_FLOAT_EQ(look->rotationX, 0.0f);
    EXPECT_FLOAT_EQ(camera->fieldOfView, 60.0f);
    EXPECT_EQ(look->transform().localRotation, rest);
}

TEST_F(TouchLook, ATouchThatBeganOnTheJoystickNeverTurnsUntilLifted) {
    world.input().press(0, {150, 150});
    world.step();
    world.input().moveTo(0, {900, 400});  // slides far off the stick
    world.step();
    world.input().moveTo(0, {1200, 400});
    world.step();
    EXPECT_FLOAT_EQ(look->rotationX, 0.0f);
    world.input().release(0);
    // The same finger is used again below, so its release must have been seen before the new
    // press.
    world.step(2);
    swipe({{900, 400}}, {100.0f, 0.0f});
    EXPECT_GT(look->rotationX, 0.0f);
}

TEST_F(TouchLook, FieldOfViewMovesTwentyDegreesASecondAndSnapsWithinOne) {
    CameraControllesAssaults::_targetFieldOfView = 40.0f;
    world.stepSeconds(0.5f);
    EXPECT_NEAR(camera->fieldOfView, 50.0f, 0.4f);
    // From 60 to 40 takes one second. After 1.05 s in all the value is exactly 40, which the snap
    // guarantees.
    world.stepSeconds(0.55f);
    EXPECT_FLOAT_EQ(camera->fieldOfView, 40.0f);
}

}  // namespace
