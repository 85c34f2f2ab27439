/*
 * Drives fingers and the mouse through the script source and checks the touch phases Input reports
 * on each stepped frame. Changes queued together for one finger are spread over the following
 * frames, one phase each, while different fingers advance side by side. The number of steps
 * between a queued change and its check therefore matters. The two kinds of input also stand in
 * for each other: a held mouse button acts as finger 0 unless a real touch is down, and the first
 * touch acts as the left mouse button.
 */
#include <vector>

#include "InputFixture.h"

using engine::Input;
using engine::TouchPhase;

namespace {

using Phases = std::vector<TouchPhase>;

TEST_F(InputTest, TouchGoesThroughItsPhasesWithDeltas) {
    script->press(1, {100.0f, 200.0f});
    world.step();
    ASSERT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(touch(1).phase, TouchPhase::Began);
    EXPECT_EQ(touch(1).position, glm::vec2(100.0f, 200.0f));
    // There is no earlier position to measure from, so the first frame of a touch has no motion.
    EXPECT_EQ(touch(1).deltaPosition, glm::vec2(0.0f));

    script->moveTo(1, {130.0f, 190.0f});
    world.step();
    EXPECT_EQ(touch(1).phase, TouchPhase::Moved);
    EXPECT_EQ(touch(1).deltaPosition, glm::vec2(30.0f, -10.0f));

    // With nothing queued the finger stays down, and its delta goes back to zero instead of
    // repeating the last move.
    world.step();
    EXPECT_EQ(touch(1).phase, TouchPhase::Stationary);
    EXPECT_EQ(touch(1).deltaPosition, glm::vec2(0.0f));

    // A release carries no position, so the touch ends where its last move left it.
    script->release(1);
    world.step();
    EXPECT_EQ(touch(1).phase, TouchPhase::Ended);
    EXPECT_EQ(touch(1).position, glm::vec2(130.0f, 190.0f));

    // The touch still counted during its Ended frame; it leaves the list one frame later.
    world.step();
    EXPECT_EQ(Input::touchCount(), 0);
}

TEST_F(InputTest, ChangesQueuedTogetherLandOnConsecutiveFrames) {
    struct Case {
        const char* name;
        // The lambdas below capture nothing, so they convert to plain function pointers.
        void (*queue)(engine::ScriptInputSource&);
        Phases expect;  // finger 0's phase on each following frame
    };
    const Case cases[] = {
        {"press and release",
         [](engine::ScriptInputSource& s) {
             s.press(0, {5, 5});
             s.release(0);
         },
         {TouchPhase::Began, TouchPhase::Ended}},
        {"tap",
         [](engine::ScriptInputSource& s) {
             s.tap({5, 5});
         },
         {TouchPhase::Began, TouchPhase::Ended}},
        {"press, move, release",
         [](engine::ScriptInputSource& s) {
             s.press(0, {5, 5});
             s.moveTo(0, {9, 5});
             s.release(0);
         },
         {TouchPhase::Began, TouchPhase::Moved, TouchPhase::Ended}},
        {"two taps",
         [](engine::ScriptInputSource& s) {
             s.tap({5, 5});
             s.tap({7, 7});
         },
         {TouchPhase::Began, TouchPhase::Ended, TouchPhase::Began, TouchPhase::Ended}},
        {"press and cancel",
         [](engine::ScriptInputSource& s) {
             s.press(0, {5, 5});
             s.cancel(0);
         },
         {TouchPhase::Began, TouchPhase::Canceled}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        c.queue(*script);
        Phases seen;
        // Six frames are more than the longest case needs, which is four. The list is compared
        // exactly, so an extra Stationary frame between changes, or a touch that lingers, would
        // fail, and the queue is empty before the next case reuses finger 0.
        for (int frame = 0; frame < 6; ++frame) {
            world.step();
            for (const auto& t : Input::touches()) seen.push_back(t.phase);
        }
        EXPECT_EQ(seen, c.expect);
    }
}

TEST_F(InputTest, TwoFingersAtOnceKeepTheirOwnPhases) {
    script->press(0, {10.0f, 10.0f});
    script->press(1, {500.0f, 300.0f});
    world.step();
    ASSERT_EQ(Input::touchCount(), 2);
    // getTouch takes a position in the list, while the fixture's touch() takes a finger id.
    EXPECT_EQ(Input::getTouch(0).fingerId, 0);
    EXPECT_EQ(Input::getTouch(1).fingerId, 1);

    script->moveTo(1, {520.0f, 310.0f});
    world.step();
    EXPECT_EQ(touch(0).phase, TouchPhase::Stationary);
    EXPECT_EQ(touch(1).phase, TouchPhase::Moved);
    EXPECT_EQ(touch(1).deltaPosition, glm::vec2(20.0f, 10.0f));

    // One finger's release does not hold up another's move: both take effect in the same step.
    script->release(0);
    script->moveTo(1, {530.0f, 310.0f});
    world.step();
    EXPECT_EQ(touch(0).phase, TouchPhase::Ended);
    EXPECT_EQ(touch(1).phase, TouchPhase::Moved);

    world.step();
    ASSERT_EQ(Input::touchCount(), 1);
    // Finger 0 has left, so finger 1 moves up to index 0. An index must not be used to follow a
    // finger from frame to frame.
    EXPECT_EQ(Input::getTouch(0).fingerId, 1);
    EXPECT_EQ(Input::getTouch(0).phase, TouchPhase::Stationary);
}

TEST_F(InputTest, DragSpreadsItsMovesOverFrames) {
    // Four moves cover (80, -40), so each is (20, -10). With the press and the release that makes
    // six frames, and the seventh shows that nothing follows.
    script->drag(2, {100.0f, 100.0f}, {180.0f, 60.0f}, 4);
    Phases phases;
    glm::vec2 travelled(0.0f);
    for (int frame = 0; frame < 7; ++frame) {
        world.step();
        for (const auto& t : Input::touches()) {
            phases.push_back(t.phase);
            // The sum equals end minus start only if the press and the release add no motion of
            // their own.
            travelled += t.deltaPosition;
            if (t.phase == TouchPhase::Moved) {
                EXPECT_EQ(t.deltaPosition, glm::vec2(20.0f, -10.0f));
            }
            if (t.phase == TouchPhase::Ended) {
                EXPECT_EQ(t.position, glm::vec2(180.0f, 60.0f));
            }
        }
    }
    EXPECT_EQ(phases, (Phases{TouchPhase::Began, TouchPhase::Moved, TouchPhase::Moved,
                              TouchPhase::Moved, TouchPhase::Moved, TouchPhase::Ended}));
    EXPECT_EQ(travelled, glm::vec2(80.0f, -40.0f));
    EXPECT_TRUE(script->idle());
}

TEST_F(InputTest, MouseStandsInForFingerZero) {
    // The cursor is placed before the button goes down, so the touch begins there and not wherever
    // the mouse was.
    script->mouseMoveTo({300.0f, 200.0f});
    script->mouseDown();
    world.step();
    EXPECT_TRUE(Input::mouseEmulatesTouch());
    ASSERT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(touch(0).phase, TouchPhase::Began);
    EXPECT_EQ(touch(0).position, glm::vec2(300.0f, 200.0f));

    script->mouseMove(5.0f, -2.0f);
    world.step();
    EXPECT_EQ(touch(0).phase, TouchPhase::Moved);
    EXPECT_EQ(touch(0).deltaPosition, glm::vec2(5.0f, -2.0f));

    world.step();
    EXPECT_EQ(touch(0).phase, TouchPhase::Stationary);

    script->mouseUp();
    world.step();
    EXPECT_EQ(touch(0).phase, TouchPhase::Ended);
    world.step();
    EXPECT_EQ(Input::touchCount(), 0);

    // Moving without the button held touches nothing.
    script->mouseMove(40.0f, 0.0f);
    world.step();
    EXPECT_EQ(Input::touchCount(), 0);
}

TEST_F(InputTest, MouseClickInOneFrameStillBeginsThenEnds) {
    script->mouseDown();
    script->mouseMove(3.0f, 0.0f);
    script->mouseUp();
    Phases seen;
    // The three changes take a frame each; the fourth frame shows that the touch is gone.
    for (int frame = 0; frame < 4; ++frame) {
        world.step();
        for (const auto& t : Input::touches()) seen.push_back(t.phase);
    }
    EXPECT_EQ(seen, (Phases{TouchPhase::Began, TouchPhase::Moved, TouchPhase::Ended}));
}

TEST_F(InputTest, RealTouchTakesOverFromTheMouse) {
    script->press(4, {50.0f, 50.0f});
    world.step();
    // Finger 4 is still down, so the mouse button adds no second touch, and finger 4 stays the
    // only one in the list.
    script->mouseDown();
    world.step();
    EXPECT_FALSE(Input::mouseEmulatesTouch());
    ASSERT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::getTouch(0).fingerId, 4);
}

TEST_F(InputTest, FirstTouchActsAsTheLeftMouseButton) {
    script->tap({640.0f, 100.0f});
    world.step();
    EXPECT_TRUE(Input::getMouseButtonDown(0));
    EXPECT_TRUE(Input::getButtonDown("Fire1"));
    EXPECT_EQ(Input::mousePosition(), glm::vec2(640.0f, 100.0f));
    // The tap's Ended frame acts as the mouse button's up edge, one frame after its down edge.
    world.step();
    EXPECT_TRUE(Input::getMouseButtonUp(0));
    EXPECT_FALSE(Input::getMouseButton(0));

    // With the simulation off, the same kind of tap must leave the mouse button alone.
    Input::setSimulateMouseWithTouches(false);
    script->tap({10.0f, 10.0f});
    world.step();
    EXPECT_FALSE(Input::getMouseButtonDown(0));
}

TEST_F(InputTest, SingleTouchModeReportsOnlyTheFirst) {
    Input::setMultiTouchEnabled(false);
    script->press(0, {1.0f, 1.0f});
    script->press(1, {2.0f, 2.0f});
    world.step();
    // The second finger is left out of the list, not queued behind the first.
    ASSERT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::getTouch(0).fingerId, 0);
}

TEST_F(InputTest, LostFocusCancelsTouchesAndReleasesKeys) {
    script->press(0, {1.0f, 1.0f});
    script->keyDown("w");
    world.step();
    script->loseFocus();
    world.step();
    // One loss of focus ends both kinds of input. The key still gets its up edge, so code that
    // waits for a release is not left hanging.
    EXPECT_EQ(touch(0).phase, TouchPhase::Canceled);
    EXPECT_TRUE(Input::getKeyUp("w"));
    EXPECT_FALSE(Input::getKey("w"));
    EXPECT_TRUE(Input::focusLost());
    world.step();
    EXPECT_FALSE(Input::focusLost());  // for the one frame, as a key press
}

// Uses no fixture, so the first queries run with no engine and no input source at all.
TEST(InputWithoutSystemTest, QueriesAnswerNothing) {
    EXPECT_EQ(Input::touchCount(), 0);
    EXPECT_TRUE(Input::touches().empty());
    EXPECT_FALSE(Input::getKey("space"));
    EXPECT_FALSE(Input::getButtonDown("Fire1"));
    EXPECT_EQ(Input::getAxis("Horizontal"), 0.0f);
    EXPECT_FALSE(Input::backPressed());
    testing_support::EngineWorld world;  // an engine, but nobody asked for input yet
    world.step();
    EXPECT_EQ(Input::touchCount(), 0);
    EXPECT_FALSE(Input::getMouseButton(0));
    // With no touch in the list the answer is a default touch whose finger id is also 0. Check
    // touchCount first, since the id alone cannot tell a real finger 0 from none.
    EXPECT_EQ(Input::getTouch(0).fingerId, 0);
    EXPECT_TRUE(engine::Log::contains("getTouch: index 0 out of range"));
}

}  // namespace
