/*
 * Plays the first mission's lesson with scripted touches, keys and direct calls to the mission
 * controls, and checks which step, text and controls the player has along the way. start() builds
 * the scene for a mission and runs past the intro; textShown() and open() then boil the screen
 * down to a number and a string of letters to compare. Tutorial::count moves on when the action it
 * waits for is done, so the order of calls within a test matters. Further tests check that keys
 * obey the same blocks and that another mission runs without a lesson.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "menus/Tutorial.h"
#include "platform/engine/core/Engine.h"
#include "platform/engine/render/Camera.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/engine/ui/GraphicRaycaster.h"
#include "platform/engine/ui/Ui.h"
#include "platform/engine/ui/UiImage.h"
#include "platform/services/MemoryStore.h"
#include "platform/services/Prefs.h"
#include "player/CameraControllesAssaults.h"
#include "player/Virtualjoystick.h"
#include "shell/LevelsHandler.h"
#include "shell/UIcontrol.h"
#include "support/World.h"

namespace {

using engine::UiPlacement;

/// A mission's controls on a HUD canvas, the look, the joystick, the tutorial with its nine
/// texts and the theme's handler with the first mission's players, past the intro.
class TutorialSteps : public ::testing::Test {
  protected:
    // The installed store is global, so the fixture takes its own one out before the members are
    // destroyed.
    ~TutorialSteps() override { services::Prefs::install(nullptr); }

    void start(int mission) {
        services::Prefs::install(store);
        // The mission is a static, so it is set before the build; the components come up with it
        // in place.
        UIcontrol::Levelselected = mission;
        world.build([&] {
            c = &world.create("Levelcontroller").addComponent<UIcontrol>();
            UIcontrol::LevelInfo d;
            d.Leveltimervalue = 100;
            c->Totallevelsinfo.assign(30, d);
            engine::Canvas& hud = engine::Ui::makeCanvas("HUD");
            engine::SceneObject& group =
                engine::Ui::makeRect(hud.object(), "Allcontrols", UiPlacement::fill()).object();
            c->Allcontrols = &group;
            auto control = [&](const char* name, float x, float y) {
                return &engine::Ui::makePanel(
                    group, name, UiPlacement::at({0, 0}, {x, y}, {100, 100}), glm::vec4(1.0f));
            };
            pause = control("Pausebutton", 1100, 600);
            stickImage = control("Joystick", 100, 100);
            fire = control("Firebutton", 1100, 100);
            zoom = control("Zoombutton", 950, 100);
            crouch = control("Crouchbutton", 950, 250);
            jump = control("Jumpbutton", 1100, 250);
            stick = &stickImage->object().addComponent<Virtualjoystick>();

            auto& eye = world.create("Eye");
            eye.addComponent<engine::Camera>();
            look = &eye.addComponent<CameraControllesAssaults>();
            look->_Raycaster = hud.object().getComponent<engine::GraphicRaycaster>();

            auto& levels = world.create("Levels");
            engine::SceneObject& players = world.create("Level1players");
            players.setActive(false);
            levels.addComponent<LevelsHandler>().Level1players = &players;

            auto& lesson = world.create("Tutorial");
            t = &lesson.addComponent<Tutorial>();
            t->Pausebtn = pause;
            t->Joystickbtn = stickImage;
            t->Shootbtn = fire;
            t->Zoombtn = zoom;
            t->Crouchbtn = crouch;
            t->Jumpbtn = jump;
            // The bound is inclusive: steps run from 0 to kLaststep, so a last step of 8 needs
            // nine texts.
            for (int i = 0; i <= Tutorial::kLaststep; ++i)
                t->Alltutorialtexts.push_back(&world.create("Text" + std::to_string(i), &lesson));
        });
        world.stepSeconds(5.5f);
    }

    /// The one text shown, or -1.
    int textShown() const {
        // -1 means no text; a second visible one gives -2, which no test expects, so overlapping
        // texts fail. A text whose parent is off counts as hidden.
        int shown = -1;
        for (int i = 0; i < static_cast<int>(t->Alltutorialtexts.size()); ++i)
            if (t->Alltutorialtexts[static_cast<std::size_t>(i)]->activeInHierarchy()) {
                if (shown >= 0) return -2;
                shown = i;
            }
        return shown;
    }
    /// The controls that take touches, as letters: pause, joystick, fire, zoom, crouch, jump.
    std::string open() const {
        std::string s;
        const engine::UiImage* all[] = {pause, stickImage, fire, zoom, crouch, jump};
        const char letters[] = "PJFZCU";
        // A hidden button and a visible but blocked one both drop out. Letters follow the array,
        // not the order of opening: joystick and fire give "JF".
        for (int i = 0; i < 6; ++i)
            if (all[i]->raycastTarget && all[i]->object().activeSelf()) s += letters[i];
        return s;
    }
    // The path starts near the middle of the screen, clear of the buttons. Pixels over frames is
    // the pace: drag(30, 30) moves one pixel a frame, drag(30, 3) ten.
    void drag(float pixels, int frames) {
        world.input().drag(1, {640.0f, 300.0f}, {640.0f + pixels, 300.0f}, frames);
        world.step(frames + 2);
    }
    void pressStick() {
        world.input().tap(engine::Ui::screenCenter(stickImage->object()), 2);
        world.step(2);
    }
    /// Every hook once, as if the player tried everything; returns the step reached.
    int tryEverything() {
        // The zoom is not touched here, so a caller at the zoom step has to stay there.
        c->Stopshootnow();
        c->CheckJumpfunc();
        c->DisableJumpe();
        if (UIcontrol::CheckCrouch) c->CheckCrouchStatus();  // leave the crouch as it was
        return t->count;
    }

    testing_support::World world;
    std::shared_ptr<services::MemoryStore> store = std::make_shared<services::MemoryStore>();
    UIcontrol* c = nullptr;
    Tutorial* t = nullptr;
    CameraControllesAssaults* look = nullptr;
    Virtualjoystick* stick = nullptr;
    engine::UiImage *pause = nullptr, *stickImage = nullptr, *fire = nullptr, *zoom = nullptr,
                    *crouch = nullptr, *jump = nullptr;
};

// Steps and texts do not share one numbering: step 5 shows text 7, step 6 text 5 and step 7 text
// 6, while the other steps use their own number.
TEST_F(TutorialSteps, MissionOneOpensTheControlsOnlyInTheOrderOfTheLesson) {
    start(1);
    EXPECT_EQ(Tutorial::Obj, t);
    EXPECT_EQ(t->count, 0);
    EXPECT_EQ(textShown(), 0) << "5 s after the start";
    EXPECT_EQ(open(), "");
    EXPECT_FALSE(jump->object().activeSelf());
    EXPECT_FALSE(crouch->object().activeSelf());

    // Same pace as the next drag, one pixel a frame; the two differ in length, so the refusal here
    // is about distance.
    drag(8.0f, 8);  // too short
    EXPECT_EQ(t->count, 0);
    drag(30.0f, 30);  // a slow drag counts by where it went, not by its pace
    EXPECT_EQ(t->count, 1);
    EXPECT_EQ(textShown(), 1);
    EXPECT_EQ(open(), "J");

    pressStick();
    world.stepSeconds(2.0f);
    // An answer comes about 3 s after its press. The first falls between the two checks below,
    // some 2.8 s and 3.2 s after that press; the second follows about 2 s later, when the lesson
    // has moved on.
    pressStick();  // each press at this step asks again; only the first answer moves the lesson
    world.stepSeconds(0.8f);
    EXPECT_EQ(t->count, 1);
    world.stepSeconds(0.4f);
    EXPECT_EQ(t->count, 2);
    EXPECT_EQ(textShown(), 2);
    EXPECT_EQ(open(), "JF");
    EXPECT_TRUE(t->Disablejoystick);
    // A non-zero value is planted by hand, so the zero after the press shows that the frozen stick
    // clears its vector.
    stick->inputvector = glm::vec3(1.0f, 0.0f, 0.0f);
    pressStick();
    EXPECT_EQ(stick->inputvector, glm::vec3(0.0f)) << "the stick is frozen";

    c->Stopshootnow();  // the shot is done
    EXPECT_EQ(t->count, 3);
    EXPECT_EQ(textShown(), 3);
    EXPECT_EQ(open(), "JZ");
    world.stepSeconds(2.5f);  // the second press's late answer must not take the lesson back
    EXPECT_EQ(t->count, 3);
    EXPECT_EQ(tryEverything(), 3);

    c->CheckZoomstatus();  // in
    EXPECT_EQ(t->count, 4);
    // Zooming in closes the zoom button and leaves the screen without a text for about 2 s, before
    // the lesson asks for zooming out.
    EXPECT_EQ(textShown(), -1);
    EXPECT_EQ(open(), "J");
    world.stepSeconds(2.1f);
    EXPECT_EQ(textShown(), 4);
    EXPECT_EQ(open(), "JZ");
    c->CheckZoomstatus();  // out
    EXPECT_EQ(t->count, 5);
    EXPECT_EQ(textShown(), 7);
    EXPECT_EQ(open(), "JU");

    c->CheckCrouchStatus();  // not taught yet: no step
    EXPECT_EQ(t->count, 5);
    // The second call stands the player up again, so the crouch step later starts from standing.
    c->CheckCrouchStatus();
    c->CheckJumpfunc();
    c->DisableJumpe();
    EXPECT_EQ(t->count, 6);
    EXPECT_EQ(textShown(), 5);
    EXPECT_EQ(open(), "JCU");
    c->CheckCrouchStatus();
    EXPECT_EQ(t->count, 7);
    EXPECT_EQ(textShown(), 6);
    EXPECT_FALSE(LevelsHandler::Obj->Level1players->activeSelf());
    c->CheckCrouchStatus();
    EXPECT_EQ(t->count, 8);
    EXPECT_EQ(textShown(), 8);
    EXPECT_EQ(open(), "PJFZCU");
    EXPECT_FALSE(t->Disablejoystick);
    EXPECT_TRUE(LevelsHandler::Obj->Level1players->activeSelf());
    EXPECT_EQ(tryEverything(), 8) << "after the last step the lesson stays put";
}

TEST_F(TutorialSteps, KeysWaitForTheControlsTheyStandFor) {
    start(1);
    drag(30.0f, 3);
    // In and out again, so the zoom ends where it began; the step stays at 1.
    c->CheckZoomstatus();  // blocked on screen; the handler itself is not the block
    c->CheckZoomstatus();
    ASSERT_EQ(t->count, 1);
    world.input().keyTap("c");  // crouch at an early step
    world.step(3);
    EXPECT_FALSE(UIcontrol::CheckCrouch);
    EXPECT_EQ(t->count, 1);
    world.input().setAxis("Horizontal", 1.0f);
    world.step();
    EXPECT_FLOAT_EQ(stick->Horizontal(), 1.0f) << "the stick is open at this step";
    pressStick();
    // Past the 3 s answer with the axis still held at 1, so the zero below comes from the freeze.
    world.stepSeconds(3.2f);
    ASSERT_EQ(t->count, 2);
    EXPECT_FLOAT_EQ(stick->Horizontal(), 0.0f) << "frozen, the keys do not walk either";
    world.input().clearAxis("Horizontal");
}

TEST_F(TutorialSteps, OtherMissionsHaveNoTutorialAndEveryControlWorks) {
    start(2);
    EXPECT_EQ(Tutorial::Obj, nullptr);
    // The lesson object is switched off, not destroyed: t can still be read, and its texts count
    // as hidden through their parent.
    EXPECT_FALSE(t->object().activeSelf());
    EXPECT_EQ(open(), "PJFZCU");
    EXPECT_EQ(textShown(), -1);
    world.input().keyTap("c");
    world.step(3);
    EXPECT_TRUE(UIcontrol::CheckCrouch);
    c->CheckZoomstatus();
    EXPECT_TRUE(UIcontrol::Enablezoom);
    EXPECT_EQ(t->count, 0);
}

}  // namespace
