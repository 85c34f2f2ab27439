/*
 * Checks the game manager: session counting, the list of popups, page events and the callbacks for
 * rating and rewarded video. Saved values live in a memory store that is installed before a
 * manager exists, because the manager reads and writes them as it starts. Most cases call make
 * with a number of popups and of earlier sessions, then send page events or call the manager and
 * look at its flags. The manager is also reached through a static instance, and some of its flags
 * are static too.
 */
#include <gtest/gtest.h>

#include <climits>
#include <memory>

#include "platform/engine/core/Engine.h"
#include "platform/services/MemoryStore.h"
#include "platform/services/Prefs.h"
#include "shell/AdManager.h"
#include "support/World.h"

namespace {

using Page = AdManager::PageType;

/// A game manager object with a popup canvas of `popups` children, as the start-up scene has.
class GameManager : public ::testing::Test {
  protected:
    GameManager() {
        services::Prefs::install(store);
        services::Prefs::SetString("IsGotWelcomeGift", "true");  // no welcome page in these cases
    }
    // Prefs is global, so the store is taken out again and its values do not reach the next
    // fixture.
    ~GameManager() override { services::Prefs::install(nullptr); }

    void make(int popups, int sessionsBefore) {
        // The count must be saved before the manager starts, since starting adds one to it: 4
        // becomes 5.
        services::Prefs::SetInt("SessionCount", sessionsBefore);
        world.build([&] {
            auto& root = world.create("Gamemanager");
            manager = &root.addComponent<AdManager>();
            auto& canvas = world.create("Popupcanvas", &root);
            manager->Canvasobj = &canvas.transform();
            for (int i = 0; i < popups; ++i) world.create("Popup" + std::to_string(i), &canvas);
        });
        world.step();  // start
    }
    // Children are numbered in the order of their creation, so popup(i) is the object named
    // "Popup" and i.
    engine::SceneObject& popup(int i) { return *manager->Canvasobj->object().children()[i]; }

    testing_support::World world;
    std::shared_ptr<services::MemoryStore> store = std::make_shared<services::MemoryStore>();
    AdManager* manager = nullptr;
};

TEST_F(GameManager, StartCountsTheSessionAndNamesTheObject) {
    make(0, 4);
    EXPECT_EQ(AdManager::instance, manager);
    EXPECT_EQ(manager->SessionCount, 5);
    EXPECT_EQ(services::Prefs::GetInt("SessionCount"), 5);
    EXPECT_EQ(manager->object().name, "AdManager");
    EXPECT_EQ(manager->LastAdShownTime, -90.0f);
    // No remote folder is set by default: nothing is fetched.
    EXPECT_EQ(manager->MenuAdUrl, "");
    EXPECT_EQ(manager->AllCommonUrl, "");
}

TEST_F(GameManager, SessionCountStaysAtItsLargestValue) {
    // Adding one to INT_MAX would overflow, so the count has to stay where it is, in memory and in
    // the store.
    make(0, INT_MAX);
    EXPECT_EQ(manager->SessionCount, INT_MAX);
    EXPECT_EQ(services::Prefs::GetInt("SessionCount"), INT_MAX);
}

TEST_F(GameManager, PopupsAreGatheredWithoutTheLastThreeChildren) {
    make(6, 1);
    // Of six children the last three, numbers 3 to 5, count as overlays, which leaves 0 to 2 as
    // popups.
    ASSERT_EQ(manager->Allpopups.size(), 3u);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(manager->Allpopups[i], &popup(i));
    for (int i = 0; i < 6; ++i) popup(i).setActive(i == 4);
    EXPECT_FALSE(AdManager::Checkanyactivepopupmethod());  // an overlay is not a popup
    popup(1).setActive(true);
    EXPECT_TRUE(AdManager::Checkforactivepopups());
    for (int i = 0; i < 6; ++i) popup(i).setActive(true);
    AdManager::CloseAllactivepopups();
    // Closing switches off the gathered popups and leaves the overlays as they were.
    for (int i = 0; i < 6; ++i) EXPECT_EQ(popup(i).activeSelf(), i >= 3) << i;
}

TEST_F(GameManager, FewerThanFourCanvasChildrenGatherNothing) {
    make(3, 1);
    EXPECT_TRUE(manager->Allpopups.empty());
}

TEST_F(GameManager, EveryPageEventReachesTheListenersWithItsLevel) {
    make(0, 1);
    std::vector<std::tuple<Page, int, int>> heard;
    manager->Pageevents.addListener(
        [&](Page p, int lvl, int score) { heard.emplace_back(p, lvl, score); });
    manager->RunActions(Page::LvlSelection, 9, 0);
    manager->RunActions(Page::LF, 9, 0);
    ASSERT_EQ(heard.size(), 2u);
    EXPECT_EQ(heard[1], std::make_tuple(Page::LF, 9, 0));
    EXPECT_EQ(manager->Currentlevelnumber, 9);
}

TEST_F(GameManager, LevelStartAndLevelCompleteClearTheOfferFlag) {
    make(0, 1);
    for (Page p : {Page::InGame, Page::LC}) {
        // Set again in each round, because the page before has just cleared it.
        AdManager::Checkisanyupgradepopupopened = true;
        manager->RunActions(p, 5, 0);
        EXPECT_FALSE(AdManager::Checkisanyupgradepopupopened) << static_cast<int>(p);
    }
    AdManager::Checkisanyupgradepopupopened = true;
    manager->RunActions(Page::LF, 5, 0);
    EXPECT_TRUE(AdManager::Checkisanyupgradepopupopened);
    // The query answers no even though the flag is still set after the failed level.
    EXPECT_FALSE(AdManager::Checkanyupgradepopupinlevelcomplete());
}

TEST_F(GameManager, SessionPopupsWaitForTheMenuDelayAndSkipTheFirstSession) {
    struct Case {
        int sessionsBefore;
        bool alreadyOpened;
        bool offered;
    };
    // A fresh start-up per case, as a new run of the game gives.
    world.engine().scenes().add("Startup", [](engine::Scene& scene) {
        scene.createObject("Gamemanager").addComponent<AdManager>();
    });
    // The manager adds one to the saved count, so the cases are sessions 1, 2 and 2. Only a second
    // session whose popup has not been opened gets the offer.
    for (Case k : {Case{0, false, false}, Case{1, false, true}, Case{1, true, false}}) {
        services::Prefs::SetInt("SessionCount", k.sessionsBefore);
        world.engine().scenes().loadNow(0);
        world.step();
        // Loading the scene made a new manager, so the instance is read afresh and the listener
        // goes on the new one.
        AdManager* m = AdManager::instance;
        ASSERT_NE(m, nullptr);
        m->Sessionpopupopened = k.alreadyOpened;
        int offers = 0;
        m->Sessionpopups.addListener([&] { ++offers; });
        m->RunActions(Page::Menu, 1, 0);
        // Nothing at 0.9 s and the offer by 1.1 s puts the menu delay at about one second.
        world.stepSeconds(0.9f);
        EXPECT_EQ(offers, 0);
        world.stepSeconds(0.2f);
        EXPECT_EQ(offers, k.offered ? 1 : 0) << "session " << k.sessionsBefore + 1;
    }
}

TEST_F(GameManager, RatingStepEndsAtOnceWithoutARatePopup) {
    make(0, 1);
    int calls = 0;
    manager->ShowRatePopWithCallback(4, [&] { ++calls; });
    EXPECT_EQ(calls, 1);
    // The callback has been dropped once it was called, so it cannot run a second time.
    EXPECT_FALSE(manager->RateSuccessEvent);
}

TEST_F(GameManager, RewardedVideoWithoutAProviderCallsNothing) {
    make(0, 1);
    bool called = false;
    manager->ShowRewardVideoWithCallback([&](bool) { called = true; });
    world.stepSeconds(1.0f);
    EXPECT_FALSE(called);
    EXPECT_TRUE(manager->RewardSuccessEvent);  // pending until replaced
}

}  // namespace
