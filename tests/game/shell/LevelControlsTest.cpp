/*
 * Checks the controls of a running level: the x-ray lens and its charge, the one-time help, the
 * zoom, crouch and jump buttons, and the ways into and out of the pause. The fixture supplies just
 * the HUD parts that are written to, and cases add panels of their own where they need them.
 * Buttons are pressed by calling the controller's methods; keys and loss of focus go through the
 * simulated input and take effect as frames pass. Zoom, crouch and jump are static flags, while
 * the charge belongs to the controller.
 */
#include <gtest/gtest.h>

#include "platform/engine/audio/AudioClip.h"
#include "platform/engine/audio/AudioSource.h"
#include "platform/engine/audio/AudioSynth.h"
#include "platform/engine/core/Engine.h"
#include "platform/engine/core/Log.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/UiImage.h"
#include "platform/services/MemoryStore.h"
#include "platform/services/Prefs.h"
#include "shell/UIcontrol.h"
#include "support/World.h"

namespace {

/// The level controller with the HUD parts its controls write into and its seven sounds.
class LevelControls : public ::testing::Test {
  protected:
    LevelControls() {
        services::Prefs::install(store);
        // Kept apart from the constructor so that a case can begin another mission on the same
        // store.
        start();
    }
    ~LevelControls() override { services::Prefs::install(nullptr); }

    void start() {
        world.build([&] {
            auto& o = world.create("Levelcontroller");
            c = &o.addComponent<UIcontrol>();
            UIcontrol::LevelInfo timed;
            timed.Leveltimervalue = 600;  // no time-out in the middle of a case
            // Thirty equal entries, so the limit is 600 s whichever of these missions is selected.
            c->Totallevelsinfo.assign(30, timed);
            c->Crosshair = &world.create("Crosshair").addComponent<engine::UiImage>();
            c->Xrayfillimg = &world.create("Xrayfill").addComponent<engine::UiImage>();
            c->Xraylensbutton = &world.create("Xraylensbutton").addComponent<engine::Button>();
            auto& help = world.create("Infraredhelp");
            help.setActive(false);
            c->Infraredhelp = &help;
            c->Othersoundsource = &o.addComponent<engine::AudioSource>();
            // The sounds are named by their index, so playing() shows which entry of the list a
            // control chose.
            for (int i = 0; i < 7; ++i)
                c->Othersoundclips.push_back(
                    engine::AudioSynth::tone("Sound" + std::to_string(i), 400.0f, 0.05f));
        });
        world.step();
    }

    engine::SceneObject& pausePanel() {
        auto& pause = world.create("Pauseset");
        // Hidden before the controller gets it, so that a case sees it appear only through a
        // pause.
        pause.setActive(false);
        c->Pauseset = &pause;
        return pause;
    }

    // For use after a control has made its sound; until then the fixture has given the source no
    // clip.
    const std::string& playing() const { return c->Othersoundsource->clip()->name(); }

    testing_support::World world;
    std::shared_ptr<services::MemoryStore> store = std::make_shared<services::MemoryStore>();
    UIcontrol* c = nullptr;
};

TEST_F(LevelControls, LensDrainsFifteenSecondsThenRefillsInAboutTenWhileDisabled) {
    c->EnableXraylensnow();
    // Right after the press the bar is at 0. Two frames later it shows the charge, still above
    // 0.99 because 15 s have hardly begun to drain.
    EXPECT_FLOAT_EQ(c->Xrayfillimg->fillAmount(), 0.0f);
    EXPECT_FALSE(c->Xraylensbutton->enabled());
    EXPECT_TRUE(engine::Log::contains("x-ray look"));
    world.step(2);
    EXPECT_GT(c->Xrayfillimg->fillAmount(), 0.99f);  // the charge shows again at once

    // With the two frames before, about 14.83 s have passed, just short of 15; the next 0.4 s take
    // it over the end.
    world.stepSeconds(14.8f);
    EXPECT_TRUE(c->Resetxrayfill);
    world.stepSeconds(0.4f);
    EXPECT_FALSE(c->Resetxrayfill);
    EXPECT_EQ(c->Xrayfillcountvar, 1);
    EXPECT_TRUE(engine::Log::contains("normal look"));
    EXPECT_FALSE(c->Xraylensbutton->enabled());

    // The refill began about 0.2 s ago, so this makes some 10.2 s, short of 10.34. The half second
    // after it completes the charge.
    world.stepSeconds(10.0f);  // 15 / 1.45 = 10.34 s
    EXPECT_FALSE(c->Xraylensbutton->enabled());
    world.stepSeconds(0.5f);
    EXPECT_TRUE(c->Xraylensbutton->enabled());
    EXPECT_FLOAT_EQ(c->Xrayfillimg->fillAmount(), 1.0f);
    EXPECT_FLOAT_EQ(c->Xrayfilltimervalue, 15.0f);
}

TEST_F(LevelControls, LensChargeStandsStillWhilePaused) {
    c->EnableXraylensnow();
    world.stepSeconds(5.0f);
    float charge = c->Xrayfilltimervalue;
    c->Showpauseset();
    // Frames go on under the pause, so a charge that drained by the frame would show a difference
    // here.
    world.stepSeconds(5.0f);
    EXPECT_FLOAT_EQ(c->Xrayfilltimervalue, charge);
}

TEST_F(LevelControls, InfraredHelpShowsOncePerInstallation) {
    c->Showinfraredhelp();
    EXPECT_TRUE(c->Infraredhelp->activeSelf());
    EXPECT_EQ(services::Prefs::GetString("Infraredhelp"), "Shown");
    // Closed by hand, as the player would do.
    c->Infraredhelp->setActive(false);

    start();  // the next mission, same store
    c->Showinfraredhelp();
    // The new controller has a help panel of its own, which stays hidden because "Shown" is still
    // in the store.
    EXPECT_FALSE(c->Infraredhelp->activeSelf());
}

TEST_F(LevelControls, ZoomCrouchAndJumpTogglesPlayTheirSounds) {
    c->CheckZoomstatus();
    EXPECT_TRUE(UIcontrol::Enablezoom);
    // The crosshair is away for as long as the zoom is on.
    EXPECT_FALSE(c->Crosshair->object().activeSelf());
    EXPECT_EQ(playing(), "Sound1");
    c->CheckZoomstatus();
    EXPECT_FALSE(UIcontrol::Enablezoom);
    EXPECT_TRUE(c->Crosshair->object().activeSelf());
    EXPECT_EQ(playing(), "Sound0");

    c->CheckCrouchStatus();
    EXPECT_TRUE(UIcontrol::CheckCrouch);
    EXPECT_EQ(playing(), "Sound5");
    c->CheckJumpfunc();  // crouched: only stands up
    EXPECT_FALSE(UIcontrol::CheckCrouch);
    EXPECT_FALSE(UIcontrol::CheckJump);
    EXPECT_EQ(playing(), "Sound6");
    // The call before used itself up on standing, so it takes this second one to jump.
    c->CheckJumpfunc();
    EXPECT_TRUE(UIcontrol::CheckJump);
    c->DisableJumpe();
    EXPECT_FALSE(UIcontrol::CheckJump);
}

TEST_F(LevelControls, KeyboardZAndEscapeWorkOnlyOnceTheControlsAreShown) {
    auto& controls = world.create("Allcontrols");
    c->Allcontrols = &controls;
    engine::SceneObject& pause = pausePanel();
    controls.setActive(false);
    world.input().keyTap("z");
    // A key only acts as frames run, so a tap is followed by two of them before anything is
    // checked.
    world.step(2);
    EXPECT_FALSE(UIcontrol::Enablezoom);

    controls.setActive(true);
    world.input().keyTap("z");
    world.step(2);
    EXPECT_TRUE(UIcontrol::Enablezoom);
    world.input().keyTap("escape");
    world.step(2);
    EXPECT_EQ(world.engine().timeScale(), 0.0f);
    // Frames still run at time scale 0, which is why the same key can end the pause.
    world.input().keyTap("escape");
    world.step(2);
    EXPECT_EQ(world.engine().timeScale(), 1.0f);
    EXPECT_FALSE(pause.activeSelf());
}

TEST_F(LevelControls, EscapeClosesACardOverPlayBeforeItPauses) {
    c->Allcontrols = &world.create("Allcontrols");
    engine::SceneObject& pause = pausePanel();
    auto& objective = world.create("Leveltargetpopup");
    c->Leveltargetpopup = &objective;
    c->Infraredhelp->setActive(true);

    // One card a key: the objective first, then the lens callout, and only then the pause.
    for (engine::SceneObject* card : {&objective, c->Infraredhelp.get()}) {
        // Both cards are open at the start, so this also checks that one tap does not close two.
        world.input().keyTap("escape");
        world.step(2);
        EXPECT_FALSE(card->activeSelf()) << card->name;
        EXPECT_FALSE(pause.activeSelf());
        EXPECT_EQ(world.engine().timeScale(), 1.0f);
    }
    world.input().keyTap("escape");
    world.step(2);
    EXPECT_TRUE(pause.activeSelf());

    // A card that opens under the pause panel waits: Escape resumes first.
    objective.setActive(true);
    // The card is open and the pause is on: the tap must end the pause and leave the card for a
    // later one.
    world.input().keyTap("escape");
    world.step(2);
    EXPECT_FALSE(pause.activeSelf());
    EXPECT_TRUE(objective.activeSelf());
}

TEST_F(LevelControls, LosingTheWindowPausesPlayOnlyWhileTheControlsAreShown) {
    auto& controls = world.create("Allcontrols");
    c->Allcontrols = &controls;
    engine::SceneObject& pause = pausePanel();
    controls.setActive(false);  // the intro
    // Focus is lost while the controls are hidden, so there is no play to pause.
    world.input().loseFocus();
    world.step(2);
    EXPECT_FALSE(pause.activeSelf());

    controls.setActive(true);
    for (int away = 0; away < 2; ++away) {  // the second time it stays paused, not resumed
        // Losing focus sets the pause and does not toggle it as Escape does, so a second loss must
        // leave it on.
        world.input().loseFocus();
        world.step(2);
        EXPECT_TRUE(pause.activeSelf());
        EXPECT_EQ(world.engine().timeScale(), 0.0f);
    }
}

}  // namespace
