#include <gtest/gtest.h>

#include <memory>

#include "content/startup/StartupScene.h"
#include "menus/Dailyrewardscript.h"
#include "menus/Upgradepage.h"
#include "monetisation/MenuAdPageHandler.h"
#include "platform/engine/core/Engine.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/engine/ui/Ui.h"
#include "platform/services/Prefs.h"
#include "shell/AdManager.h"
#include "support/World.h"

namespace {

using services::Prefs;
using Page = AdManager::PageType;

/// One run of the game: the real start-up scene over a stand-in menu, after `runsBefore`
/// earlier runs of the installation.
struct Hunt {
    explicit Hunt(int runsBefore, int storedLook = -1) {
        auto& scenes = world->engine().scenes();
        content::addStartupScene(scenes);
        scenes.add("Menu", [](engine::Scene&) {});
        Prefs::SetString("IsGotWelcomeGift", "true");
        Prefs::SetInt("SessionCount", runsBefore);
        if (storedLook >= 0) Prefs::SetInt(Dailyrewardscript::kRotationKey, storedLook);
        scenes.loadNow(0);
        world->step();
        // Past the splash and the wait for the menu, whose loading overlay covers the popups.
        world->stepSeconds(AdManager::kMenuWaitSeconds + 0.2f);
        manager = AdManager::instance;
        daily = Dailyrewardscript::Obj;
        // The menu-ad page that greets the player is closed (it holds the buttons' timer).
        if (MenuAdPageHandler::instance) MenuAdPageHandler::instance->Close();
    }
    /// A menu visit, and long enough for the once-per-run popups to be offered.
    void visitMenu() {
        manager->RunActions(Page::Menu, 1, 0);
        world->stepSeconds(manager->PopUpDelayTime + 0.2f);
    }
    bool open() const { return daily->object().activeSelf(); }
    bool buttonsShown() const {
        return engine::Ui::findByName("Claimrewardbutton") &&
               engine::Ui::findByName("Watchvideorewardbutton");
    }
    int shownLook() const {
        for (std::size_t i = 0; i < daily->Rewardpopuptypes.size(); ++i)
            if (daily->Rewardpopuptypes[i]->activeSelf()) return static_cast<int>(i);
        return -1;
    }

    std::unique_ptr<testing_support::World> world = std::make_unique<testing_support::World>();
    AdManager* manager = nullptr;
    Dailyrewardscript* daily = nullptr;
};

TEST(DailyReward, OpensOncePerRunNeverInTheFirstAndNotAfterAnotherOncePerRunPopup) {
    struct Case {
        int runsBefore;
        bool otherPopupOpened;
        bool opens;
    };
    for (Case k : {Case{0, false, false}, Case{1, false, true}, Case{5, false, true},
                   Case{1, true, false}}) {
        Hunt run(k.runsBefore);
        ASSERT_NE(run.daily, nullptr);
        run.manager->Sessionpopupopened = k.otherPopupOpened;
        EXPECT_FALSE(run.open());
        run.visitMenu();
        EXPECT_EQ(run.open(), k.opens) << "run " << k.runsBefore + 1;
        if (!k.opens) continue;
        EXPECT_TRUE(run.manager->Sessionpopupopened);
        // Taken, it stays away for the rest of the run, however often the menu opens.
        run.world->stepSeconds(Dailyrewardscript::kButtonDelaySeconds + 0.5f);
        run.daily->ClaimRewardbuttonfunction();
        run.visitMenu();
        EXPECT_FALSE(run.open());
    }
}

TEST(DailyReward, LooksTakeTurnsAcrossRunsAndABadStoredLookStartsAgain) {
    struct Case {
        int stored;
        int shown;
        int storedAfter;
    };
    for (Case k : {Case{-1, 0, 1}, Case{1, 1, 2}, Case{2, 2, 0}, Case{7, 0, 1}}) {
        Hunt run(1, k.stored);
        ASSERT_EQ(run.daily->Rewardpopuptypes.size(), 3u);
        EXPECT_EQ(run.shownLook(), -1);  // no look before it opens
        run.visitMenu();
        EXPECT_EQ(run.shownLook(), k.shown) << "stored " << k.stored;
        EXPECT_EQ(Prefs::GetInt(Dailyrewardscript::kRotationKey), k.storedAfter);
    }
}

TEST(DailyReward, ButtonsComeUpAfterFiveSecondsOpenNotCountingTheMenuAdPage) {
    Hunt run(1);
    run.visitMenu();
    ASSERT_TRUE(run.open());
    EXPECT_FALSE(run.buttonsShown());
    run.world->stepSeconds(3.0f);
    run.manager->IsMenuadloaded = true;  // the menu-ad page holds the timer
    run.world->stepSeconds(4.0f);
    EXPECT_FALSE(run.buttonsShown());
    run.manager->IsMenuadloaded = false;
    run.world->stepSeconds(1.5f);
    EXPECT_FALSE(run.buttonsShown());
    run.world->stepSeconds(0.7f);
    EXPECT_TRUE(run.buttonsShown());
    // Later expiries leave the shown buttons as they are.
    run.world->stepSeconds(Dailyrewardscript::kButtonDelaySeconds + 0.5f);
    EXPECT_TRUE(run.buttonsShown());
}

TEST(DailyReward, PaysAThousandAtOnceOrTwoThousandOnlyForAVideoWatchedToTheEnd) {
    {
        Hunt run(1);
        Upgradepage::Addcash(250);
        run.visitMenu();
        run.world->stepSeconds(Dailyrewardscript::kButtonDelaySeconds + 0.5f);
        run.world->input().tap(
            engine::Ui::screenCenter(*engine::Ui::findByName("Claimrewardbutton")));
        run.world->stepSeconds(0.2f);
        EXPECT_EQ(Upgradepage::CheckCash(), 1250);
        EXPECT_FALSE(run.open());
        run.daily->ClaimRewardbuttonfunction();  // a late second press pays nothing
        EXPECT_EQ(Upgradepage::CheckCash(), 1250);
    }
    {
        Hunt run(1);
        run.visitMenu();
        run.world->stepSeconds(Dailyrewardscript::kButtonDelaySeconds + 0.5f);
        run.daily->Watchvideorewardbuttonfunction();
        run.manager->VideoWatchedSuccessfully(false);
        EXPECT_EQ(Upgradepage::CheckCash(), 0);
        EXPECT_TRUE(run.open());
        EXPECT_TRUE(run.buttonsShown());  // still usable for another try
        run.daily->Watchvideorewardbuttonfunction();
        run.manager->VideoWatchedSuccessfully(true);
        EXPECT_EQ(Upgradepage::CheckCash(), 2000);
        EXPECT_FALSE(run.open());
    }
}

}  // namespace
