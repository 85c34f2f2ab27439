/*
 * Runs a mission controller in a small simulated world and checks its intro timing, countdown,
 * pause, freezing, mission choice and cash display. A test calls `start`, which sets the shared
 * mission selection and builds the controller, its HUD and the levels handler, then steps the
 * world so that timed calls and the clock advance. Results are read back from HUD texts, active
 * flags, the engine's time scale and the controller's static state. Those statics outlive a
 * controller, so several tests set them on purpose before or between steps. Saved values go to an
 * in-memory store that the fixture installs and removes.
 */
#include <gtest/gtest.h>

#include <memory>

#include "menus/Loadinganim.h"
#include "menus/Upgradepage.h"
#include "platform/engine/animation/Animator.h"
#include "platform/engine/core/Engine.h"
#include "platform/engine/ui/Text.h"
#include "platform/services/MemoryStore.h"
#include "platform/services/Prefs.h"
#include "shell/AdManager.h"
#include "shell/DevMode.h"
#include "shell/LevelsHandler.h"
#include "shell/UIcontrol.h"
#include "support/World.h"

namespace {

using Part = UIcontrol::LevelInfo::Bodyparttarget;

/// Stands in for a registered dinosaur: counts the calls the session makes on it by name.
class FakeDino : public engine::Behaviour {
    PRIMAL_COMPONENT(FakeDino)
  public:
    // The session calls these by method name, so a method left out of this table is not reached
    // through the registry.
    static void bindMethods(engine::MethodTable& t) {
        PRIMAL_BIND(t, FakeDino, Disablecompnents);
        PRIMAL_BIND(t, FakeDino, Enablecompnents);
        PRIMAL_BIND(t, FakeDino, Hideallweakpoints);
    }
    void Disablecompnents() { ++disabled; }
    void Enablecompnents() { ++enabled; }
    void Hideallweakpoints() { ++weakpointsHidden; }
    // Counts rather than flags, so a call made twice would show up as 2.
    int disabled = 0, enabled = 0, weakpointsHidden = 0;
};

/// A plain behaviour for members that bind nothing (animals, flyers).
class Member : public engine::Behaviour {
    PRIMAL_COMPONENT(Member)
};

/// A theme scene reduced to the session: the controller with its HUD texts and panels, and
/// a levels handler with mission roots.
class LevelSession : public ::testing::Test {
  protected:
    // Members are built before this body runs, so `store` already exists here. The destructor body
    // runs before the members go, so `Prefs` lets go of the store first.
    LevelSession() { services::Prefs::install(store); }
    ~LevelSession() override { services::Prefs::install(nullptr); }

    engine::Text& text(const std::string& name) {
        return world.create(name).addComponent<engine::Text>();
    }
    engine::SceneObject& panel(const std::string& name, bool active) {
        auto& o = world.create(name);
        o.setActive(active);
        return o;
    }

    /// Builds the session for `mission` with one definition per entry of `defs` (mission n at n -
    /// 1).
    void start(int mission, std::vector<UIcontrol::LevelInfo> defs) {
        // Chosen before the build, because the mission root must already be switched on when
        // `start` returns, without a frame having been stepped.
        UIcontrol::Levelselected = mission;
        world.build([&] {
            auto& o = world.create("Levelcontroller");
            c = &o.addComponent<UIcontrol>();
            c->Totallevelsinfo = std::move(defs);
            // One entry makes the random pick certain, so a test can compare the loading text
            // exactly.
            c->RandomLoadingtexts = {"Crouch to steady your aim."};
            c->Targettext = &text("Targettext");
            c->Leveltargettext = &text("Leveltargettext");
            c->Leveltimertext = &text("Leveltimertext");
            c->Levelobjectivetext = &text("Objectivetext");
            c->Levelobjectivetargettext = &text("Objectivetarget");
            c->Loadingtext = &text("Loadingtext");
            // The controls, map, intro screen and target popup begin in the opposite state to the
            // one the controller's start must give them, so a start that did nothing would be
            // noticed.
            c->Allcontrols = &panel("Allcontrols", true);
            c->Mapset = &panel("Mapset", true);
            c->Introscreen = &panel("Introscreen", false);
            c->Blackscreen = &panel("Blackscreen", false);
            c->Leveltargetpopup = &panel("Leveltargetpopup", true);
            c->Pauseset = &panel("Pauseset", false);
            c->Loadingset = &panel("Loadingset", false);
            auto& levels = world.create("Levels");
            // The list of roots is filled after the component is added, so the handler has to read
            // it later than its own creation.
            handler = &levels.addComponent<LevelsHandler>();
            // Three numbered roots and two names without a number, all inactive, so a root found
            // active was switched on by the handler.
            for (const char* name : {"Missn6", "Missn7", "Missn30", "Props", "MissnX"})
                handler->Alllevels.push_back(&panel(name, false));
        });
    }

    // The target text is built from the number, so `def(5, 240)` gives "TAKE DOWN 5" with 240 s on
    // the clock.
    static UIcontrol::LevelInfo def(int target, int seconds, Part part = Part::Other) {
        UIcontrol::LevelInfo d;
        d.Totaltarget = target;
        d.Leveltimervalue = seconds;
        d.Levelbodyparttarget = part;
        d.Leveltargettextstring = "TAKE DOWN " + std::to_string(target);
        return d;
    }
    // One definition for every mission, so a test may select from 1 to 30 and meet the same rules.
    static std::vector<UIcontrol::LevelInfo> thirty(UIcontrol::LevelInfo d) {
        return std::vector(30, d);
    }

    // Dereferences the lookup directly, so `name` must be an object that exists in the current
    // scene.
    engine::SceneObject& root(const std::string& name) { return *world.scene().findObject(name); }

    testing_support::World world;
    std::shared_ptr<services::MemoryStore> store = std::make_shared<services::MemoryStore>();
    // Both pointers stay null until `start` has run. They do not own anything: the scene holds the
    // components.
    UIcontrol* c = nullptr;
    LevelsHandler* handler = nullptr;
};

// The waits add up to points about 0.05 s either side of 1 s, 3.5 s and 5 s, so a call that comes
// slightly early or late fails a check.
TEST_F(LevelSession, StartSequenceShowsTargetAtOneSecondAndControlsAtFive) {
    start(7, thirty(def(5, 240)));
    EXPECT_EQ(UIcontrol::Obj, c);
    world.step();  // start ran
    EXPECT_FALSE(c->Allcontrols->activeSelf());
    EXPECT_FALSE(c->Mapset->activeSelf());
    EXPECT_TRUE(c->Introscreen->activeSelf());
    EXPECT_FALSE(c->Leveltargetpopup->activeSelf());
    EXPECT_EQ(UIcontrol::Leveltarget, 5);
    EXPECT_EQ(c->Leveltargettext->text, "TAKE DOWN 5");
    EXPECT_EQ(c->Targettext->text, "");

    world.stepSeconds(0.95f);
    EXPECT_EQ(c->Targettext->text, "");
    world.stepSeconds(0.1f);
    EXPECT_EQ(c->Targettext->text, "0 / 5");

    world.stepSeconds(2.4f);  // 3.45 s
    EXPECT_FALSE(c->Blackscreen->activeSelf());
    world.stepSeconds(0.1f);
    EXPECT_TRUE(c->Blackscreen->activeSelf());

    // Raised by hand just before the 5 s call, so that finding it false afterwards proves the call
    // lowers it.
    UIcontrol::Dontrunupdatenow = true;
    world.stepSeconds(1.4f);  // 4.95 s
    EXPECT_FALSE(c->Allcontrols->activeSelf());
    EXPECT_FALSE(c->Leveltargetpopup->activeSelf());
    world.stepSeconds(0.1f);
    EXPECT_TRUE(c->Allcontrols->activeSelf());
    EXPECT_TRUE(c->Mapset->activeSelf());
    EXPECT_FALSE(c->Introscreen->activeSelf());
    EXPECT_FALSE(UIcontrol::Dontrunupdatenow);
    EXPECT_TRUE(c->Leveltargetpopup->activeSelf());
    EXPECT_EQ(c->Levelobjectivetargettext->text, "5");
    EXPECT_EQ(c->Levelobjectivetext->text, "TAKE DOWN 5");

    // The kill count is shared state that the text does not follow by itself; `Settarget` has to
    // be called to show "3 / 5".
    UIcontrol::Noofdinoskilled = 3;
    c->Settarget();
    EXPECT_EQ(c->Targettext->text, "3 / 5");
    c->CloseLevelobjectivepopup();
    EXPECT_FALSE(c->Leveltargetpopup->activeSelf());
}

// Leaves the statics as an earlier mission might have, then builds a new session. No frame is
// stepped before the checks, so the reset must happen during creation and not in the controller's
// start.
TEST_F(LevelSession, CreationResetsSharedStateButKeepsTheSelection) {
    UIcontrol::Noofdinoskilled = 9;
    UIcontrol::Noofheartshots = 2;
    UIcontrol::Brainshot = UIcontrol::Enableshoot = UIcontrol::Isresumepageopened = true;
    UIcontrol::Dontrunupdatenow = UIcontrol::CheckCrouch = UIcontrol::Enablezoom = true;
    UIcontrol::CheckJump = true;
    start(6, thirty(def(2, 100)));
    EXPECT_EQ(UIcontrol::Noofdinoskilled, 0);
    EXPECT_EQ(UIcontrol::Noofheartshots, 0);
    // Joined with "or", so a single flag left true fails the line.
    EXPECT_FALSE(UIcontrol::Brainshot || UIcontrol::Enableshoot || UIcontrol::Isresumepageopened);
    EXPECT_FALSE(UIcontrol::Dontrunupdatenow || UIcontrol::CheckCrouch || UIcontrol::Enablezoom);
    EXPECT_TRUE(UIcontrol::CheckJump);  // its control clears it
    EXPECT_EQ(UIcontrol::Levelselected, 6);
    EXPECT_EQ(world.engine().targetFrameRate, 60);
}

TEST_F(LevelSession, OrganFlagsComeFromTheDefinition) {
    struct Case {
        Part part;
        bool brain, lungs, heart, weakpoint;
    };
    // Captured by reference in the scene builder, so each load makes its definitions from the case
    // being tried.
    Part part = Part::Other;
    // A fresh scene per mission, as the game loads one.
    world.engine().scenes().add("Mission", [&](engine::Scene& scene) {
        scene.createObject("Levelcontroller").addComponent<UIcontrol>().Totallevelsinfo =
            thirty(def(3, 100, part));
    });
    UIcontrol::Levelselected = 2;
    for (const Case& k : {Case{Part::Heart, false, false, true, false},
                          Case{Part::Brain, true, false, false, false},
                          Case{Part::Lungs, false, true, false, false},
                          Case{Part::Weakpoint, false, false, false, true},
                          Case{Part::Other, false, false, false, false}}) {
        part = k.part;
        // The flags are raised after the load and before the step. Creation resets some of them,
        // so raising them earlier would not show that start clears what the definition does not
        // ask for. For `Heart`, three flags must fall and one must stay.
        world.engine().scenes().loadNow(0);
        // The previous mission may have left any flag set; the definition decides them all.
        UIcontrol::Brainshot = UIcontrol::Lungshot = UIcontrol::Heartshot =
            UIcontrol::Weakpointshot = true;
        world.step();
        EXPECT_EQ(UIcontrol::Brainshot, k.brain) << static_cast<int>(k.part);
        EXPECT_EQ(UIcontrol::Lungshot, k.lungs) << static_cast<int>(k.part);
        EXPECT_EQ(UIcontrol::Heartshot, k.heart) << static_cast<int>(k.part);
        EXPECT_EQ(UIcontrol::Weakpointshot, k.weakpoint) << static_cast<int>(k.part);
    }
}

TEST_F(LevelSession, TimerShowsMinutesAndSecondsLeft) {
    start(7, thirty(def(5, 125)));
    world.step();  // start ran: 125 s on the clock
    ASSERT_FLOAT_EQ(c->Leveltimervalue, 125.0f);
    while (c->Leveltimervalue >= 125.0f) world.step();  // up to the scene's first fixed step
    // Just under 125 s is cut down to 124 whole seconds, which is 2 minutes and 4 seconds.
    EXPECT_EQ(c->Leveltimertext->text, "2:04");
    EXPECT_EQ(c->Min, 2);
    EXPECT_EQ(c->Sec, 4);

    world.stepSeconds(4.9f);  // about 120.08 s left
    EXPECT_EQ(c->Leveltimertext->text, "2:00");
    // About 119.88 s remain, so the minute changes as soon as the clock passes below 120 s.
    world.stepSeconds(0.2f);
    EXPECT_EQ(c->Leveltimertext->text, "1:59");
    EXPECT_EQ(c->nicetime, "1:59");

    // About 0.88 s remain: the text already reads "0:00" while the clock is still running, so the
    // text alone does not mean that time is up.
    world.stepSeconds(119.0f);
    EXPECT_EQ(c->Leveltimertext->text, "0:00");
    EXPECT_LT(c->Leveltimervalue, 1.0f);
    // Steps past zero to check that the text does not turn negative.
    world.stepSeconds(2.0f);
    EXPECT_EQ(c->Leveltimertext->text, "0:00");
    EXPECT_LE(c->Leveltimervalue, 0.0f);
    EXPECT_TRUE(UIcontrol::Isresumepageopened);  // the continue page took over
}

TEST_F(LevelSession, MissionOneHasNoClock) {
    start(1, thirty(def(1, 0)));
    // A marker no clock would write. If it survives three seconds of play, the timer text was not
    // touched, and the zero seconds in the definition did not count as time run out.
    c->Leveltimertext->text = "--:--";
    world.stepSeconds(3.0f);
    EXPECT_EQ(c->Leveltimertext->text, "--:--");
    EXPECT_FALSE(engine::Log::contains("time is up"));
}

// The two static flags are lowered before the next condition is set, so each stop is owed to one
// condition alone. The finished status comes last and is left set.
TEST_F(LevelSession, TimerStandsStillWhileFrozenOrOnTheContinuePage) {
    start(7, thirty(def(5, 100)));
    world.stepSeconds(1.0f);
    float left = c->Leveltimervalue;
    UIcontrol::Isresumepageopened = true;
    world.stepSeconds(2.0f);
    EXPECT_FLOAT_EQ(c->Leveltimervalue, left);
    UIcontrol::Isresumepageopened = false;
    UIcontrol::Dontrunupdatenow = true;
    world.stepSeconds(2.0f);
    EXPECT_FLOAT_EQ(c->Leveltimervalue, left);
    UIcontrol::Dontrunupdatenow = false;
    c->Levelfinishedstatus = true;
    world.stepSeconds(2.0f);
    EXPECT_FLOAT_EQ(c->Leveltimervalue, left);
}

TEST_F(LevelSession, PauseStopsTheTimerAndTheIntroCalls) {
    start(7, thirty(def(5, 200)));
    world.stepSeconds(2.0f);
    float left = c->Leveltimervalue;
    c->Showpauseset();
    EXPECT_EQ(world.engine().timeScale(), 0.0f);
    EXPECT_TRUE(c->Pauseset->activeSelf());
    // Ten real seconds at time scale zero add no play time, so neither the clock nor the delayed
    // calls may move.
    world.stepSeconds(10.0f);
    EXPECT_FLOAT_EQ(c->Leveltimervalue, left);
    EXPECT_FALSE(c->Allcontrols->activeSelf());  // the 5 s call waits with the game
    EXPECT_FALSE(c->Blackscreen->activeSelf());

    c->Hidepauseset();
    EXPECT_EQ(world.engine().timeScale(), 1.0f);
    EXPECT_FALSE(c->Pauseset->activeSelf());
    world.stepSeconds(2.9f);  // 4.9 s of play
    EXPECT_FALSE(c->Allcontrols->activeSelf());
    world.stepSeconds(0.2f);
    EXPECT_TRUE(c->Allcontrols->activeSelf());
    // Play time is 2.0 + 2.9 + 0.2 = 5.1 s. The ten paused seconds are left out, and the tolerance
    // allows for the clock moving in steps.
    EXPECT_NEAR(c->Leveltimervalue, 200.0f - 5.1f, 0.05f);
}

TEST_F(LevelSession, GoingHomeFromThePausePanelRestoresTimeAndLoadsTheLoadingScene) {
    bool loaded = false;
    // Registered before the session starts, so the load by name finds a scene, and the builder
    // records that it really ran.
    world.engine().scenes().add("Loading", [&](engine::Scene&) { loaded = true; });
    start(7, thirty(def(5, 200)));
    world.stepSeconds(6.0f);
    c->Showpauseset();
    c->Gotohomenow();
    // Pausing had set the scale to zero. Going home must put it back, or the next scene would
    // begin with time stopped.
    EXPECT_EQ(world.engine().timeScale(), 1.0f);
    EXPECT_TRUE(c->Loadingset->activeSelf());
    EXPECT_EQ(c->Loadingtext->text, "Crouch to steady your aim.");
    // The loading scene is a stop on the way; this static carries the name of the scene wanted
    // after it.
    EXPECT_EQ(Loadinganim::Levelname, "Menu");
    world.stepSeconds(1.0f);
    EXPECT_TRUE(loaded);
    EXPECT_EQ(world.scene().name(), "Loading");
    // The session's scene has been replaced by now, so these last checks use the engine and
    // statics and leave `c` alone.
    EXPECT_EQ(UIcontrol::Obj, nullptr);
}

TEST_F(LevelSession, OnlyTheSelectedMissionRootIsActivated) {
    start(7, thirty(def(5, 200)));
    EXPECT_EQ(LevelsHandler::Obj, handler);
    EXPECT_TRUE(root("Missn7").activeSelf());
    // "Props" and "MissnX" hold no mission number, so they also check that such names are passed
    // over without being taken for a mission.
    for (const char* other : {"Missn6", "Missn30", "Props", "MissnX"})
        EXPECT_FALSE(root(other).activeSelf()) << other;
}

TEST_F(LevelSession, SelectionPastTheLastMissionPlaysTheLastOne) {
    // After every mission is won the unlocked count, and with it the preselection, is 31.
    auto defs = thirty(def(5, 200));
    // The last definition differs from the others, so the target of 8 shows that entry 30 was used
    // for selection 31.
    defs.back() = def(8, 420);
    start(31, defs);
    world.stepSeconds(0.1f);
    EXPECT_TRUE(root("Missn30").activeSelf());
    EXPECT_EQ(UIcontrol::Leveltarget, 8);
    // After 0.1 s about 419.9 s of the 420 remain, cut to 419, which is 6 minutes and 59 seconds.
    EXPECT_EQ(c->Leveltimertext->text, "6:59");
}

// Dinosaurs are reached through bound methods and the animal through its animator, so the two
// kinds are checked in different ways: call counts for one, the enabled state for the other.
TEST_F(LevelSession, FreezeAndReleaseReachEveryRegisteredMember) {
    start(7, thirty(def(5, 200)));
    FakeDino* dinos[2];
    engine::Animator* animalAnimator = nullptr;
    world.build([&] {
        for (auto*& d : dinos) d = &world.create("Dino").addComponent<FakeDino>();
        auto& animal = world.create("Animal");
        animalAnimator = &animal.addComponent<engine::Animator>();
        c->Allrescueanimals.push_back(&animal.addComponent<Member>());
        c->Allflyingdinos.push_back(
            &world.create("Flyer").addComponent<Member>());  // no agent: skipped
    });
    for (FakeDino* d : dinos) c->AllAIbehaviours.push_back(d);

    c->DisEngageallAgents();
    EXPECT_EQ(dinos[0]->disabled, 1);
    EXPECT_EQ(dinos[1]->disabled, 1);
    EXPECT_FALSE(animalAnimator->enabled());
    c->EnableEngageallAgents();
    EXPECT_EQ(dinos[1]->enabled, 1);
    EXPECT_TRUE(animalAnimator->enabled());
    c->Hidealldinosweakpoints();
    c->HideallAIshealthbars();  // nobody here binds it: nothing happens
    EXPECT_EQ(dinos[0]->weakpointsHidden, 1);
}

// The first dinosaur is the one destroyed, so the freeze has to get past a dead entry to reach the
// second. Afterwards `dinos[0]` must not be used, as it is a plain pointer to a component that is
// gone.
TEST_F(LevelSession, DestroyedHudPartsAndRegistryMembersAreSkipped) {
    start(7, thirty(def(5, 200)));
    FakeDino* dinos[2];
    world.build([&] {
        for (auto*& d : dinos) d = &world.create("Dino").addComponent<FakeDino>();
    });
    for (FakeDino* d : dinos) c->AllAIbehaviours.push_back(d);
    c->Totalcoinstext = &text("Totalcoinstext");
    world.step();
    // Gone without telling the session: a dinosaur that never unregisters, HUD texts the
    // session writes every frame and on demand.
    for (engine::SceneObject* o : {&dinos[0]->object(), &c->Leveltimertext->object(),
                                   &c->Targettext->object(), &c->Totalcoinstext->object()})
        world.engine().destroy(*o);
    // Six seconds take in the target text at 1 s and the controls at 5 s, as well as the clock's
    // regular writes.
    world.stepSeconds(6.0f);  // the intro writes the target, the clock runs
    c->CheckCash();
    c->DisEngageallAgents();
    // The controller's references read as null once their object is destroyed, which is what lets
    // it skip them. The registry entry stays in place and is not removed.
    EXPECT_EQ(c->Leveltimertext.get(), nullptr);
    EXPECT_EQ(c->AllAIbehaviours[0].get(), nullptr);
    EXPECT_EQ(dinos[1]->disabled, 1);
}

TEST_F(LevelSession, StartReportsTheLevelToTheGameManager) {
    AdManager* manager = nullptr;
    world.build([&] { manager = &world.create("Gamemanager").addComponent<AdManager>(); });
    std::vector<std::pair<AdManager::PageType, int>> events;
    // Attached before the session exists, so a report sent during its start cannot be missed.
    manager->Pageevents.addListener([&](AdManager::PageType p, int lvl, int) {
        events.push_back({p, lvl});
    });
    AdManager::Checkisanyupgradepopupopened = true;
    start(7, thirty(def(5, 200)));
    world.step();
    // Must hold before `events[0]` is read, and it also rules out a second report.
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].first, AdManager::PageType::InGame);
    EXPECT_EQ(events[0].second, 7);
    EXPECT_EQ(manager->Currentlevelnumber, 7);
    EXPECT_FALSE(AdManager::Checkisanyupgradepopupopened);
}

TEST_F(LevelSession, SpaceCompletesTheMissionOnlyInDevelopment) {
    start(7, thirty(def(5, 200)));
    c->LevelRewardvalues.assign(31, 0);
    // Rewards are indexed by the mission number itself, hence 31 entries, whereas the definition
    // of mission 7 sits at index 6.
    c->LevelRewardvalues[7] = 700;
    world.step();
    // Development mode is off first, so twelve ignored presses leave the mission open and the cash
    // at 0 for the second round.
    for (bool dev : {false, true}) {
        DevMode::Enabled = dev;
        // Presses over frames with no physics step, one or two: the first one counts.
        for (int i = 0; i < 12; ++i) {
            world.input().keyTap("space");
            world.step(2);
        }
        world.step(2);
        EXPECT_EQ(c->Levelfinishedstatus, dev);
        // Twelve presses must still pay 700 and not 12 x 700 = 8400.
        EXPECT_EQ(Upgradepage::CheckCash(), dev ? 700 : 0);  // the normal reward, once
    }
}

TEST_F(LevelSession, CashDisplayReadsTheStore) {
    start(7, thirty(def(5, 200)));
    c->Totalcoinstext = &text("Totalcoinstext");
    Upgradepage::Addcash(1500);
    // The controller's `CheckCash` writes the stored balance into the text; it does not return it
    // as `Upgradepage::CheckCash` does.
    c->CheckCash();
    EXPECT_EQ(c->Totalcoinstext->text, "1500");
}

}  // namespace
