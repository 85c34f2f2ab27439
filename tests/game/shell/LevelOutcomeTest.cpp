/*
 * Checks how a mission ends: a win with its reward and unlock, a failure, and the continue page
 * that stands between running out of time or health and failing. The fixture's start selects a
 * mission, builds a controller with result texts and panels, and lets the intro pass. A case then
 * ends the mission or runs the clock down, and reads the texts, the panels and the saved cash and
 * unlocks. One store lasts for the whole case, so several missions can follow one another as in a
 * real game. An outcome counts once; whatever comes after it must change nothing.
 */
#include <gtest/gtest.h>

#include <memory>

#include "menus/Missionselectionpage.h"
#include "menus/Upgradepage.h"
#include "monetisation/Internaladvertisement.h"
#include "platform/engine/core/Engine.h"
#include "platform/engine/ui/Text.h"
#include "platform/engine/ui/UiImage.h"
#include "platform/services/MemoryStore.h"
#include "platform/services/Prefs.h"
#include "platform/services/Reachability.h"
#include "player/playercontroller.h"
#include "shell/AdManager.h"
#include "shell/UIcontrol.h"
#include "support/World.h"

namespace {

/// Stands in for a registered dinosaur: counts freezes and releases.
class FrozenDino : public engine::Behaviour {
    PRIMAL_COMPONENT(FrozenDino)
  public:
    // UIcontrol cannot know a class that is declared only here, so the two methods are entered by
    // name in the method table.
    static void bindMethods(engine::MethodTable& t) {
        PRIMAL_BIND(t, FrozenDino, Disablecompnents);
        PRIMAL_BIND(t, FrozenDino, Enablecompnents);
    }
    void Disablecompnents() { frozen = true; }
    void Enablecompnents() { frozen = false; }
    // Holds the last call only: true after a freeze, false after a release.
    bool frozen = false;
};

/// A session with its result screen and continue page, past the intro, rewards 100 * n for
/// mission n (mission 4 pays 1500).
class LevelOutcome : public ::testing::Test {
  protected:
    LevelOutcome() { services::Prefs::install(store); }
    ~LevelOutcome() override {
        services::Prefs::install(nullptr);
        // Some cases force the connection on or off. The mode is global, so it goes back to Auto
        // here.
        services::Reachability::setMode(services::Reachability::Mode::Auto);
    }

    engine::Text& text(const std::string& name) {
        return world.create(name).addComponent<engine::Text>();
    }
    engine::SceneObject& panel(const std::string& name, bool active) {
        auto& o = world.create(name);
        o.setActive(active);
        return o;
    }

    void start(int mission, int seconds, bool withManager = false) {
        // Must be set before the controller is built, as it is the static that tells it which
        // mission to play.
        UIcontrol::Levelselected = mission;
        world.build([&] {
            if (withManager) manager = &world.create("Gamemanager").addComponent<AdManager>();
            auto& o = world.create("Levelcontroller");
            c = &o.addComponent<UIcontrol>();
            UIcontrol::LevelInfo d;
            d.Totaltarget = 3;
            d.Leveltimervalue = seconds;
            c->Totallevelsinfo.assign(30, d);
            // Thirty-one entries, with 0 included, so the index is the mission number: entry 2 is
            // 200 and entry 4 is 1500.
            for (int n = 0; n <= 30; ++n) c->LevelRewardvalues.push_back(n == 4 ? 1500 : 100 * n);
            c->Allcontrols = &panel("Allcontrols", true);
            c->Levelcompleteset = &panel("Levelcompleteset", false);
            c->Crosspromotiontile = &world.create("Promotedgame", c->Levelcompleteset.get())
                                         .addComponent<Internaladvertisement>();
            c->Levelstatstext = &text("Levelstatstext");
            c->Levelcaptiontext = &text("Levelcaptiontext");
            c->Nextbuttontext = &text("Nextbuttontext");
            c->Totalkills = &text("Totalkills");
            c->Totalheadshots = &text("Totalheadshots");
            c->Totalreward = &text("Totalreward");
            c->Totaltime = &text("Totaltime");
            c->Totalcoinstext = &text("Totalcoinstext");
            c->Resumepageset = &panel("Resumepageset", false);
            for (int i = 0; i < 3; ++i)
                c->Resumessets.push_back(&panel("Look" + std::to_string(i), false));
            c->Resumefillimg.push_back(&world.create("Fill").addComponent<engine::UiImage>());
            c->Resumetyptext = &text("Resumetyptext");
            c->Resumetimeobjs.push_back(&panel("Clock", false));
            // The heart starts shown and the clock hidden, the reverse of what a time-out needs,
            // so that case proves both are switched.
            c->Resumehealthobjs.push_back(&panel("Heart", true));
            c->Freegiftpopup = &panel("Freegiftpopup", false);
            auto& dino = world.create("Dino");
            // The local object has the same name as the member, hence this-> to reach the member.
            this->dino = &dino.addComponent<FrozenDino>();
            c->AllAIbehaviours.push_back(this->dino);
        });
        world.stepSeconds(5.5f);  // intro over, controls up
    }
    // Gives the index of the first look that is shown, or -1 when none is.
    int look() const {
        for (int i = 0; i < 3; ++i)
            if (c->Resumessets[i]->activeSelf()) return i;
        return -1;
    }
    void runOutOfTime() {
        // Cuts the clock to its last moment instead of waiting out the whole limit.
        c->Leveltimervalue = 0.05f;
        world.stepSeconds(0.2f);
        // A failed ASSERT leaves only this helper, not the case that called it, so the case would
        // carry on.
        ASSERT_TRUE(UIcontrol::Isresumepageopened);
    }

    testing_support::World world;
    std::shared_ptr<services::MemoryStore> store = std::make_shared<services::MemoryStore>();
    UIcontrol* c = nullptr;
    AdManager* manager = nullptr;
    FrozenDino* dino = nullptr;
};

TEST_F(LevelOutcome, WinPaysTheTableRewardAndUnlocksOnlyFromTheHighestOpenMission) {
    services::Prefs::SetInt("Totalmissionsunlocked", 4);
    services::Prefs::SetInt("Totalcash", 200);
    start(4, 120);
    UIcontrol::Noofdinoskilled = 3;
    UIcontrol::Noofheadshots = 2;
    // Mission 4 is the highest open one, so the win opens 5, and its 1500 brings the cash from 200
    // to 1700.
    c->ShowLevelComplete();
    EXPECT_TRUE(c->Levelfinishedstatus);
    EXPECT_TRUE(c->Levelcompleteset->activeSelf());
    EXPECT_FALSE(c->Allcontrols->activeSelf());
    EXPECT_EQ(c->Levelstatstext->text, "LEVEL COMPLETE");
    EXPECT_EQ(c->Levelcaptiontext->text, "AMAZING PERFORMANCE");
    EXPECT_EQ(c->Nextbuttontext->text, "NEXT");
    EXPECT_EQ(c->Crosspromotiontile->Advertisementgames, Internaladvertisement::Games::Game1);
    EXPECT_EQ(c->Totalreward->text, "1500");
    EXPECT_EQ(c->Totalkills->text, "3");
    EXPECT_EQ(c->Totalheadshots->text, "2");
    EXPECT_EQ(c->Totaltime->text, c->nicetime);
    EXPECT_EQ(c->Totalcoinstext->text, "1700");
    EXPECT_EQ(services::Prefs::GetInt("Totalcash"), 1700);
    EXPECT_EQ(services::Prefs::GetInt("Totalmissionsunlocked"), 5);

    // Ending again, either way, changes nothing.
    c->ShowLevelFail();
    // Had this second win counted, the cash would now be 3200.
    c->ShowLevelComplete();
    EXPECT_EQ(c->Levelstatstext->text, "LEVEL COMPLETE");
    EXPECT_EQ(services::Prefs::GetInt("Totalcash"), 1700);

    // A replay pays again in full and unlocks nothing.
    start(2, 120);
    // Mission 2 pays 200, which makes 1900. It lies below the highest open mission, so 5 remains.
    c->ShowLevelComplete();
    EXPECT_EQ(services::Prefs::GetInt("Totalcash"), 1900);
    EXPECT_EQ(services::Prefs::GetInt("Totalmissionsunlocked"), 5);
}

TEST_F(LevelOutcome, TheWayHomeTellsTheMenuWhichMissionComesNext) {
    start(4, 120);
    c->ShowLevelFail();
    c->Gotohomenow();  // RETRY
    // After a failure the menu is sent back to the same mission, after a win to the one that
    // follows it.
    EXPECT_EQ(Missionselectionpage::Returningmission, 4);
    start(4, 120);
    c->ShowLevelComplete();
    c->Gotohomenow();  // NEXT
    EXPECT_EQ(Missionselectionpage::Returningmission, 5);
}

TEST_F(LevelOutcome, FreeGiftOnlyAfterEveryThirdMission) {
    for (int mission : {3, 4, 5, 6}) {
        start(mission, 120);
        c->ShowLevelComplete();
        // The gift comes about two seconds after the result: not yet at 1.9 s, and by 2.1 s if the
        // mission number divides by three, as 3 and 6 do.
        world.stepSeconds(1.9f);
        EXPECT_FALSE(c->Freegiftpopup->activeSelf()) << mission;
        world.stepSeconds(0.2f);
        EXPECT_EQ(c->Freegiftpopup->activeSelf(), mission % 3 == 0) << mission;
    }
}

TEST_F(LevelOutcome, FailStoresNothingAndFreezesTheHunt) {
    services::Prefs::SetInt("Totalcash", 50);
    services::Prefs::SetInt("Totalmissionsunlocked", 3);
    start(3, 120);
    c->ShowLevelFail();
    EXPECT_EQ(c->Levelstatstext->text, "LEVEL FAIL");
    // Without this, two empty strings would pass the comparison below.
    ASSERT_FALSE(c->nicetime.empty());
    EXPECT_EQ(c->Totaltime->text, c->nicetime);  // the time that was left, as on a win
    EXPECT_EQ(c->Levelcaptiontext->text, "BETTER LUCK NEXT TIME");
    EXPECT_EQ(c->Nextbuttontext->text, "RETRY");
    EXPECT_EQ(c->Crosspromotiontile->Advertisementgames, Internaladvertisement::Games::Game2);
    EXPECT_EQ(c->Totalreward->text, "0");
    EXPECT_TRUE(dino->frozen);
    EXPECT_EQ(services::Prefs::GetInt("Totalcash"), 50);
    EXPECT_EQ(services::Prefs::GetInt("Totalmissionsunlocked"), 3);
    c->ShowLevelComplete();  // too late: it ended once
    EXPECT_EQ(c->Levelstatstext->text, "LEVEL FAIL");
    EXPECT_EQ(services::Prefs::GetInt("Totalcash"), 50);
}

TEST_F(LevelOutcome, TimeOutOffersFullTimeAndRunsOutIntoFailure) {
    start(3, 120);
    runOutOfTime();
    EXPECT_EQ(c->Resumetyptext->text, "GET FULL TIME!");
    EXPECT_TRUE(c->Resumetimeobjs[0]->activeSelf());  // a clock, not a heart, for time
    EXPECT_FALSE(c->Resumehealthobjs[0]->activeSelf());
    EXPECT_EQ(look(), 0);
    EXPECT_TRUE(c->Resumepageset->activeSelf());
    EXPECT_TRUE(dino->frozen);
    // The page had been open for about 0.15 s, so some 2.65 s of its 5 are gone and the fill is
    // near one half.
    world.stepSeconds(2.5f);
    EXPECT_NEAR(c->Resumefillimg[0]->fillAmount(), 0.5f, 0.05f);
    EXPECT_FALSE(c->Levelfinishedstatus);
    // This takes the page past 5 s, at which point it closes by itself and the mission fails.
    world.stepSeconds(2.6f);
    EXPECT_TRUE(c->Levelfinishedstatus);
    EXPECT_FALSE(UIcontrol::Isresumepageopened);
    EXPECT_FALSE(c->Resumepageset->activeSelf());
    EXPECT_EQ(c->Levelstatstext->text, "LEVEL FAIL");
    EXPECT_EQ(c->Totalreward->text, "0");
}

TEST_F(LevelOutcome, OnlyARewardedVideoContinues) {
    services::Reachability::setMode(services::Reachability::Mode::Unreachable);
    start(3, 120, true);
    runOutOfTime();
    // The button leaves a callback with the manager. The case takes it out and answers in place of
    // a video provider.
    c->Watchvideobuttonclicked();
    ASSERT_TRUE(manager->RewardSuccessEvent);
    auto skipped = std::move(manager->RewardSuccessEvent);
    skipped(false);  // skipped: the page and its countdown stay
    EXPECT_TRUE(UIcontrol::Isresumepageopened);
    EXPECT_TRUE(dino->frozen);

    c->Watchvideobuttonclicked();
    // The first callback was moved away, so the button had to be pressed again for a new one.
    auto watched = std::move(manager->RewardSuccessEvent);
    watched(true);
    EXPECT_FALSE(UIcontrol::Isresumepageopened);
    EXPECT_FALSE(dino->frozen);
    EXPECT_FLOAT_EQ(c->Leveltimervalue, 120.0f);  // the whole limit again
    // Longer than the 5 s of the continue page, so a countdown still running would end the mission
    // here.
    world.stepSeconds(6.0f);
    EXPECT_FALSE(c->Levelfinishedstatus);
    EXPECT_LT(c->Leveltimervalue, 115.0f);  // the clock runs again

    // A success that arrives after the page ran out revives nothing.
    runOutOfTime();
    c->Watchvideobuttonclicked();
    auto late = std::move(manager->RewardSuccessEvent);
    // The callback is held back until the page has run out. It must then find the mission over and
    // leave the dinosaur frozen.
    world.stepSeconds(5.2f);
    ASSERT_TRUE(c->Levelfinishedstatus);
    late(true);
    EXPECT_TRUE(c->Levelfinishedstatus);
    EXPECT_TRUE(dino->frozen);
}

TEST_F(LevelOutcome, FourDeathsOfferFullHealthAndTheFifthFailsAtOnce) {
    start(3, 120);
    playercontroller* player = nullptr;
    world.build([&] { player = &world.create("Player").addComponent<playercontroller>(); });
    // Gives the new player a frame to start before it takes damage.
    world.step();
    for (int death = 1; death <= 4; ++death) {
        // More than the full 100 hit points, so a single hit is a death.
        player->DamagePlayer(150.0f);
        ASSERT_TRUE(UIcontrol::Isresumepageopened) << death;
        EXPECT_EQ(c->Resumetyptext->text, "GET FULL HEALTH!");
        EXPECT_TRUE(c->Resumehealthobjs[0]->activeSelf());
        EXPECT_FALSE(c->Resumetimeobjs[0]->activeSelf());
        c->Resumegame();  // as a watched video does
        EXPECT_FALSE(player->IsDead);
        EXPECT_FLOAT_EQ(player->hitpoints, 100.0f);
        EXPECT_GT(c->Leveltimervalue, 100.0f);  // the clock is not refilled for a death
    }
    player->DamagePlayer(150.0f);
    // The fifth death skips the offer, so the failure is already there without a frame having
    // passed.
    EXPECT_FALSE(UIcontrol::Isresumepageopened);
    EXPECT_TRUE(c->Levelfinishedstatus);
    EXPECT_EQ(c->Levelstatstext->text, "LEVEL FAIL");
}

TEST_F(LevelOutcome, ContinueLooksRotateAcrossPagesAndInstallations) {
    start(3, 120);
    std::vector<int> seen;
    for (int i = 0; i < 4; ++i) {
        c->ShowResuemPage();
        seen.push_back(look());
        c->Resumegame();
    }
    // There are three looks, so the fourth page begins again at 0.
    EXPECT_EQ(seen, (std::vector<int>{0, 1, 2, 0}));
    services::Prefs::SetInt("Upgradesextended", 9);  // out of range counts as 0
    c->ShowResuemPage();
    EXPECT_EQ(look(), 0);
    // The bad number has been replaced in the store by that of the look on show.
    EXPECT_EQ(services::Prefs::GetInt("Upgradesextended"), 0);
}

TEST_F(LevelOutcome, MissionOneNeverTimesOut) {
    // A limit of 0 would be over at once in a timed mission.
    start(1, 0);
    world.stepSeconds(3.0f);
    EXPECT_FALSE(UIcontrol::Isresumepageopened);
    EXPECT_FALSE(c->Levelfinishedstatus);
    c->ShowLevelComplete();
    EXPECT_EQ(c->Totaltime->text, "--:--") << "no limit, no time left to show";
}

TEST_F(LevelOutcome, WinWaitsForTheRatingPopupAndCannotFailMeanwhile) {
    // Forced on, so the case does not depend on the network of the machine it runs on.
    services::Reachability::setMode(services::Reachability::Mode::Reachable);
    start(4, 120, true);
    // Lists the mission about to be won, so its result has to wait for the rating step.
    manager->RatingPopInLevels = {4};
    c->ShowLevelComplete();
    EXPECT_FALSE(c->Levelcompleteset->activeSelf());
    // The win is settled although nothing shows yet, so this must neither open the result screen
    // nor turn it into a failure.
    c->ShowLevelFail();  // the last dinosaur's check falls due while the popup is up
    EXPECT_FALSE(c->Levelcompleteset->activeSelf());
    manager->RatePopupCheckDone();  // the popup closes
    EXPECT_TRUE(c->Levelcompleteset->activeSelf());
    EXPECT_EQ(c->Levelstatstext->text, "LEVEL COMPLETE");
    // The reward of mission 4 on an empty purse, paid once in spite of the wait.
    EXPECT_EQ(services::Prefs::GetInt("Totalcash"), 1500);
}

}  // namespace
