/*
 * Queues key, mouse and axis changes on a script source, steps the engine, and reads back what
 * Input answers for that frame. A queued change takes effect at the next world.step(), so the
 * Input queries come after a step. Down and up answers last one frame while the held state lasts
 * until release, which is why many tests step once more before expecting an edge to be gone.
 * Smoothed axes move by a fixed amount per step, so the step counts are part of the expected
 * values.
 */
#include <cmath>

#include "InputFixture.h"

using engine::Input;

namespace {

TEST_F(InputTest, KeyDownAndUpOnlyOnTheirFrame) {
    script->keyDown("w");
    world.step();
    EXPECT_TRUE(Input::getKey("w"));
    EXPECT_TRUE(Input::getKeyDown("W"));  // names ignore case
    // Nothing new is queued here: the key is still held, so getKey stays true while the down edge
    // of the frame before must be gone.
    world.step();
    EXPECT_TRUE(Input::getKey("w"));
    EXPECT_FALSE(Input::getKeyDown("w"));
    script->keyUp("w");
    world.step();
    EXPECT_FALSE(Input::getKey("w"));
    EXPECT_TRUE(Input::getKeyUp("w"));
    world.step();
    EXPECT_FALSE(Input::getKeyUp("w"));
}

// Press and release are queued together, yet the release is held back by one frame. A tap shorter
// than a frame is therefore never lost, and its two edges never share a frame.
TEST_F(InputTest, KeyTappedInOneFrameIsDownThenUp) {
    script->keyTap("x");
    world.step();
    EXPECT_TRUE(Input::getKeyDown("x"));
    EXPECT_FALSE(Input::getKeyUp("x"));
    world.step();
    EXPECT_TRUE(Input::getKeyUp("x"));
    EXPECT_FALSE(Input::getKey("x"));
}

TEST_F(InputTest, NamedButtonsFollowTheirKeys) {
    struct Case {
        engine::ButtonName button;
        engine::KeyName key;  // "mouse 0" goes through the mouse
    };
    // Fire1 appears twice because a key and a mouse button both drive it, and either one alone
    // must be enough.
    for (const Case c :
         {Case{"Jump", "space"}, Case{"Fire1", "left ctrl"}, Case{"Fire1", "mouse 0"},
          Case{"Fire2", "mouse 1"}, Case{"Cancel", "escape"}}) {
        const std::string key(c.key.name());
        SCOPED_TRACE(std::string(c.button.name()) + " by " + key);
        // rfind from position 0 can match only at the start, so this is a prefix test. The digit
        // follows the six characters of "mouse ", so "mouse 1" gives '1' - '0' = 1; a number of
        // two digits would be cut short.
        bool mouse = key.rfind("mouse ", 0) == 0;
        int button = mouse ? key[6] - '0' : 0;
        mouse ? script->mouseDown(button) : script->keyDown(key);
        world.step();
        EXPECT_TRUE(Input::getButtonDown(c.button));
        EXPECT_TRUE(Input::getButton(c.button));
        world.step();
        EXPECT_FALSE(Input::getButtonDown(c.button));
        EXPECT_TRUE(Input::getButton(c.button));
        mouse ? script->mouseUp(button) : script->keyUp(key);
        world.step();
        EXPECT_TRUE(Input::getButtonUp(c.button));
        EXPECT_FALSE(Input::getButton(c.button));
        // Lets the up edge run out, so the second Fire1 case does not start on an edge left by the
        // first.
        world.step();
    }
}

TEST_F(InputTest, BackIsEscapeGoingDownThisFrame) {
    script->keyDown("escape");
    world.step();
    EXPECT_TRUE(Input::backPressed());
    // Escape is still held in this frame, so a false answer shows that backPressed follows the
    // down edge and not the held state.
    world.step();
    EXPECT_FALSE(Input::backPressed());
}

TEST_F(InputTest, KeyboardAxisRampsTowardOneAndBack) {
    // Sensitivity and gravity 3: a full swing takes 1/3 s, 20 frames at 60 Hz.
    script->keyDown("d");
    // One frame adds 3 * 1/60 = 0.05 to the smoothed value, while the raw value jumps to 1 at
    // once.
    world.step();
    EXPECT_FLOAT_EQ(Input::getAxisRaw("Horizontal"), 1.0f);
    EXPECT_NEAR(Input::getAxis("Horizontal"), 0.05f, 1e-4f);
    world.step(9);
    EXPECT_NEAR(Input::getAxis("Horizontal"), 0.5f, 1e-4f);
    // 25 frames would come to 1.25 without a limit, so the exact 1 shows that the ramp is clamped.
    world.step(15);
    EXPECT_FLOAT_EQ(Input::getAxis("Horizontal"), 1.0f);

    script->keyUp("d");
    world.step(10);
    EXPECT_FLOAT_EQ(Input::getAxisRaw("Horizontal"), 0.0f);
    EXPECT_NEAR(Input::getAxis("Horizontal"), 0.5f, 1e-4f);
    // The second ten frames use up the other 0.5. The value has to land on zero itself, since a
    // float comparison against 0 leaves practically no room for a rounding remainder.
    world.step(10);
    EXPECT_FLOAT_EQ(Input::getAxis("Horizontal"), 0.0f);
}

TEST_F(InputTest, ReversingTheAxisSnapsThroughZero) {
    script->keyDown("up");
    world.step(30);
    EXPECT_FLOAT_EQ(Input::getAxis("Vertical"), 1.0f);
    // The release and the opposite press land in the same step, and they use different keys of one
    // axis: "up" and "s" both drive Vertical.
    script->keyUp("up");
    script->keyDown("s");
    world.step();
    // Easing back from 1 would give 0.95 after one frame. Snapping to zero first and then ramping
    // gives 0 - 0.05 = -0.05.
    EXPECT_NEAR(Input::getAxis("Vertical"), -0.05f, 1e-4f);
    script->keyDown("w");  // both ways at once cancel out
    world.step();
    EXPECT_FLOAT_EQ(Input::getAxisRaw("Vertical"), 0.0f);
}

// Moves queued before a step add up: 30 + 10 = 40, and a tenth of that is 4. mouseDelta gives the
// same motion unscaled.
TEST_F(InputTest, MouseAxesAreThisFramesMotionTimesATenth) {
    script->mouseMove(30.0f, -20.0f);
    script->mouseMove(10.0f, 0.0f);
    script->scroll(2.0f);
    world.step();
    EXPECT_NEAR(Input::getAxis("Mouse X"), 4.0f, 1e-5f);
    EXPECT_NEAR(Input::getAxisRaw("Mouse Y"), -2.0f, 1e-5f);
    EXPECT_NEAR(Input::getAxis("Mouse ScrollWheel"), 0.2f, 1e-5f);
    EXPECT_EQ(Input::mouseDelta(), glm::vec2(40.0f, -20.0f));
    // No motion was queued, so the mouse axes drop to exactly 0 in one frame; they have no ramp as
    // the keyboard axes do.
    world.step();
    EXPECT_EQ(Input::getAxis("Mouse X"), 0.0f);
    EXPECT_EQ(Input::getAxis("Mouse ScrollWheel"), 0.0f);
}

TEST_F(InputTest, ScriptedAxisOverridesUntilCleared) {
    // The held key asks for -1 all along. The override hides it from both the raw and the smoothed
    // value, and once cleared the raw value shows the key again without a new press.
    script->keyDown("a");
    script->setAxis("Horizontal", 0.7f);
    world.step();
    EXPECT_FLOAT_EQ(Input::getAxis("Horizontal"), 0.7f);
    EXPECT_FLOAT_EQ(Input::getAxisRaw("Horizontal"), 0.7f);
    script->clearAxis("Horizontal");
    world.step();
    EXPECT_FLOAT_EQ(Input::getAxisRaw("Horizontal"), -1.0f);
}

TEST_F(InputTest, NamesReadAtRunTimeFindTheSameSlotsAsLiterals) {
    using engine::AxisName;
    using engine::ButtonName;
    using engine::KeyName;
    EXPECT_EQ(KeyName::named("Left Ctrl"), KeyName("left ctrl"));  // keys ignore case
    EXPECT_EQ(ButtonName::named("Fire1"), ButtonName("Fire1"));
    // An unknown name gives a value whose valid() is false, so callers can test a name read from
    // data before using it.
    EXPECT_FALSE(ButtonName::named("fire1").valid());  // buttons and axes do not
    script->keyDown("Left Ctrl");
    world.step();
    EXPECT_TRUE(Input::getKeyDown(KeyName::named("LEFT CTRL")));
    EXPECT_TRUE(Input::getButtonDown(ButtonName::named("Fire1")));
}

TEST_F(InputTest, UnknownNamesAreLoggedAndAnswerNothing) {
    script->keyDown("hyper");  // no such key: dropped, and said once
    script->setAxis("Mouse Z", 1.0f);
    world.step();
    // The unknown key must not count as some key being held either.
    EXPECT_FALSE(Input::anyKey());
    EXPECT_EQ(Input::getAxis(engine::AxisName::named("Mouse Z")), 0.0f);
    EXPECT_FALSE(Input::getButton(engine::ButtonName::named("Fire9")));
    EXPECT_FALSE(Input::getKey(engine::KeyName::named("hyper")));
    EXPECT_TRUE(engine::Log::contains("key 'hyper' is not set up"));
    EXPECT_TRUE(engine::Log::contains("axis 'Mouse Z' is not set up"));
    EXPECT_TRUE(engine::Log::contains("button 'Fire9' is not set up"));
}

}  // namespace
