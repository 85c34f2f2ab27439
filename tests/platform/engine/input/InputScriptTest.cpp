// Input scripts: the text format, and playing it by frame time through the scripted source.
#include <SDL2/SDL.h>

#include <string>

#include "InputFixture.h"
#include "platform/engine/core/Log.h"
#include "platform/engine/core/Screen.h"
#include "platform/engine/input/InputScript.h"
#include "platform/engine/input/SdlInputSource.h"
#include "platform/engine/ui/Ui.h"

using engine::Input;
using engine::InputScript;
using engine::ScriptCommand;
using engine::TouchPhase;

namespace {

TEST(InputScriptFormat, ReadsEveryCommandWithCommentsAndBlankLines) {
    auto parsed = InputScript::parse(
        "# warm-up\n"
        "\n"
        "0.5 press 1 100 200   # finger 1\n"
        "0.25 key LeftShift down\n"
        "1 drag 2 10 20 30 40 0.5\n"
        "2 hold Big red button 1.5\n"
        "3 tap Play\n"
        "4 wheel -2\n"
        "4 key escape up\n"
        "5 release 1\n");
    ASSERT_TRUE(parsed.ok()) << parsed.error;
    const auto& c = parsed.script.commands;
    ASSERT_EQ(c.size(), 8u);
    // In time order, keeping the file's order for equal times.
    EXPECT_EQ(c[0].kind, ScriptCommand::Kind::Key);
    // LeftShift in the script is stored under the engine's own key name. The command comes first
    // for its time of 0.25, yet keeps line number 4, because the comment and the blank line above
    // it are counted.
    EXPECT_EQ(c[0].name, "left shift");
    EXPECT_EQ(c[0].line, 4);
    EXPECT_EQ(c[1].kind, ScriptCommand::Kind::Press);
    EXPECT_EQ(c[1].finger, 1);
    EXPECT_EQ(c[1].from, glm::vec2(100, 200));
    EXPECT_EQ(c[2].to, glm::vec2(30, 40));
    EXPECT_DOUBLE_EQ(c[2].duration, 0.5);
    // In a hold the last word is the duration and all words before it form the name, so names may
    // contain spaces.
    EXPECT_EQ(c[3].name, "Big red button");
    EXPECT_DOUBLE_EQ(c[3].duration, 1.5);
    EXPECT_EQ(c[4].name, "Play");
    EXPECT_EQ(c[5].wheel, -2.0f);
    EXPECT_EQ(c[6].name, "escape");
    EXPECT_FALSE(c[6].down);
}

TEST(InputScriptFormat, RefusesALineThatDoesNotParseNamingItsNumber) {
    // Covers unknown commands, times that are negative or not finite, missing or surplus
    // arguments, finger ids that are negative or fractional, and unknown keys. "1 hold Play" fails
    // because a hold needs a duration after the name.
    const char* bad[] = {
        "1 prss 0 1 2",
        "x press 0 1 2",
        "-1 key F down",
        "nan tap Play",
        "1",
        "1 press 0 1",
        "1 press 0 1 2 3",
        "1 press -1 1 2",
        "1 press 0.5 1 2",
        "1 move 0 1 y",
        "1 release",
        "1 release 0 0",
        "1 drag 0 1 2 3 4",
        "1 drag 0 1 2 3 4 -1",
        "1 tap",
        "1 hold Play",
        "1 hold Play soon",
        "1 key Nope down",
        "1 key F sideways",
        "1 key F",
        "1 wheel",
        "1 wheel lots",
        "1 press 0 inf 2",
    };
    for (const char* line : bad) {
        // The bad line sits between two good ones, so the reported number must be 2. The good
        // first line must not survive either: a script is taken whole or not at all.
        auto parsed = InputScript::parse(std::string("0 key F down\n") + line + "\n3 key F up\n");
        EXPECT_FALSE(parsed.ok()) << line;
        EXPECT_EQ(parsed.errorLine, 2) << line;
        // Searching backwards from position 0 can only match at the start, so this tests for a
        // prefix.
        EXPECT_EQ(parsed.error.rfind("line 2: ", 0), 0u) << parsed.error;
        EXPECT_TRUE(parsed.script.commands.empty()) << line;
    }
}

// Walks all SDL scancodes and skips those the desktop source has no name for. For the rest, the
// script name must lead back to the same engine name and the key must have a slot, so a key added
// to the desktop source alone fails here.
TEST(InputScriptFormat, NamesEveryKeyTheDesktopSends) {
    for (int code = 0; code < SDL_NUM_SCANCODES; ++code) {
        const char* name = engine::SdlInputSource::keyName(code);
        if (!name) continue;
        std::string_view script = InputScript::scriptKeyName(name);
        EXPECT_FALSE(script.empty()) << "no script name for key '" << name << "'";
        EXPECT_EQ(InputScript::engineKeyName(script), name);
        EXPECT_TRUE(engine::KeyName::named(name).valid()) << "'" << name << "' has no key slot";
    }
    // Script names are matched without regard to case. They are not the engine's names:
    // "LeftShift" is known, but the form with a space gives an empty result.
    EXPECT_EQ(InputScript::engineKeyName("f"), "f");
    EXPECT_EQ(InputScript::engineKeyName("LEFTCONTROL"), "left ctrl");
    EXPECT_EQ(InputScript::engineKeyName("Alpha1"), "1");
    EXPECT_TRUE(InputScript::engineKeyName("Left Shift").empty());
}

class ScriptPlayTest : public InputTest {
  protected:
    // The screen size is static and one of these tests changes it, so it is put back for whatever
    // runs next.
    ~ScriptPlayTest() override { engine::Screen::setSize(1280, 720); }
    void play(const char* text) {
        auto parsed = InputScript::parse(text);
        // A failed ASSERT returns from play() only; the calling test carries on without a script.
        ASSERT_TRUE(parsed.ok()) << parsed.error;
        script->play(parsed.script);
    }
};

TEST_F(ScriptPlayTest, CommandsGoOutWithTheFirstFrameStartingAtTheirTime) {
    // Frames start at 0, 0.1, 0.2, ...
    play("0.1 key Space down\n0.25 key Space up\n");
    world.step(1, 0.1f);
    EXPECT_FALSE(Input::getKey("space"));
    world.step(1, 0.1f);
    EXPECT_TRUE(Input::getKeyDown("space"));
    world.step(1, 0.1f);
    EXPECT_TRUE(Input::getKey("space"));
    // The release at 0.25 falls between the frames starting at 0.2 and 0.3, so it waits for the
    // later one.
    world.step(1, 0.1f);  // starts at 0.3
    EXPECT_TRUE(Input::getKeyUp("space"));

    // A script played later counts from then.
    play("0 wheel 3\n");
    // Four frames have passed by now, yet time 0 means this very frame.
    world.step(1, 0.1f);
    EXPECT_EQ(Input::mouseScrollDelta().y, 3.0f);
    EXPECT_TRUE(script->idle());
}

TEST_F(ScriptPlayTest, PositionsAreReferencePixelsFromTheTopLeftAtAnyScreenSize) {
    engine::Screen::setSize(640, 360);
    play("0 press 3 320 180\n0.05 move 3 1280 0\n0.1 release 3\n");
    world.step(1);
    EXPECT_EQ(touch(3).phase, TouchPhase::Began);
    // The scale is 640 / 1280 = 0.5. Script y runs down from the top and screen y up from the
    // bottom, so x = 320 * 0.5 = 160 and y = (720 - 180) * 0.5 = 270.
    EXPECT_EQ(touch(3).position, glm::vec2(160, 270));
    world.step(3);
    EXPECT_EQ(touch(3).phase, TouchPhase::Moved);
    EXPECT_EQ(touch(3).position, glm::vec2(640, 360));
    world.step(3);
    EXPECT_EQ(touch(3).phase, TouchPhase::Ended);
}

TEST_F(ScriptPlayTest, DragMovesEvenlyOverItsDurationThenLifts) {
    play("0 drag 2 0 720 400 320 0.4\n");  // screen (0,0) to (400,400)
    std::vector<glm::vec2> seen;
    // Eight frames are more than the drag needs. The loop stops at the lift without another step,
    // so the last check still reads the frame in which the touch ended.
    for (int i = 0; i < 8; ++i) {
        world.step(1, 0.1f);
        if (Input::touchCount() == 0) break;
        seen.push_back(touch(2).position);
        if (touch(2).phase == TouchPhase::Ended) break;
    }
    // Five frames, at 0 to 0.4 s, move x from 0 to 400 in steps of 100. The sixth entry is the
    // lift, at the same place as the end of the drag.
    ASSERT_EQ(seen.size(), 6u);
    for (int k = 0; k <= 4; ++k) EXPECT_NEAR(seen[k].x, 100.0f * k, 1e-3f) << k;
    EXPECT_EQ(seen[5], glm::vec2(400, 400));
    EXPECT_EQ(touch(2).phase, TouchPhase::Ended);
}

TEST_F(ScriptPlayTest, TapAndHoldPressANamedButtonOrAreSkippedWhenItIsNotOnScreen) {
    // The source finds a named button's position through this function, so it must be set before a
    // tap or hold by name plays.
    script->setLocator(&engine::Ui::onScreenCenter);
    engine::Canvas& canvas = engine::Ui::makeCanvas("Canvas");
    int clicks = 0;
    engine::Ui::makeButton(canvas.object(), "Fire",
                           engine::UiPlacement::at({0.5f, 0.5f}, {0, 0}, {100, 100}), "",
                           [&] { ++clicks; });
    // Exists but lies 2000 pixels right of the centre, far beyond a 1280 pixel wide screen, so it
    // must be treated like a missing name.
    engine::Ui::makeButton(canvas.object(), "Gone",
                           engine::UiPlacement::at({0.5f, 0.5f}, {2000, 0}, {100, 100}), "");
    play("0 tap Fire\n0.5 tap Nothing\n0.5 tap Gone\n1 hold Fire 0.5\n");
    world.stepSeconds(0.4f);
    EXPECT_EQ(clicks, 1);
    world.stepSeconds(0.3f);
    // At 0.7 s both taps due at 0.5 have been skipped with a log message, and the script goes on
    // to the hold at 1 s.
    EXPECT_TRUE(engine::Log::contains("no UI object named \"Nothing\" on screen"));
    EXPECT_TRUE(engine::Log::contains("no UI object named \"Gone\" on screen"));

    world.stepSeconds(0.4f);  // 1.1 s: held
    EXPECT_TRUE(Input::getMouseButton(0));
    // A click counts on release, so the press alone leaves the count at 1.
    EXPECT_EQ(clicks, 1);
    world.stepSeconds(0.5f);  // released at 1.5 s
    EXPECT_FALSE(Input::getMouseButton(0));
    EXPECT_EQ(clicks, 2);
    EXPECT_TRUE(script->idle());
}

}  // namespace
