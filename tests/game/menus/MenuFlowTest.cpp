/*
 * Walks through the menu as a player would and checks which pages are visible, which mission is
 * selected and what the game manager is told. Each test seeds the saved progress or static state
 * it depends on, builds the scene, then alternates page calls with simulated time. The waits
 * matter: a page change takes about a second, the new page appears halfway through, and both pages
 * are visible in between.
 */
#include "MenuFixture.h"

namespace {

using menutest::MenuScene;
using services::Prefs;

TEST_F(MenuScene, FirstCreationWritesTheFirstRunValuesAndOnlyMissionOneIsOpen) {
    build(false);

    // One character per gun, with gun 0 the only one owned at the start.
    EXPECT_EQ(Prefs::GetString("Gunsunlocked"), "100000000000000000000000000000");
    EXPECT_EQ(Prefs::GetInt("Totalmissionsunlocked"), 1);
    EXPECT_EQ(UIcontrol::Levelselected, 1);
    EXPECT_TRUE(Menupage::Isstarted);
    EXPECT_TRUE(Menupage::IsFromChallengespage);
    EXPECT_TRUE(shown(&menu->object()));
    EXPECT_FALSE(shown(&missions->object()));
    EXPECT_FALSE(shown(&armoury->object()));
    EXPECT_FALSE(shown(armoury->Upgradecam));
    EXPECT_FALSE(shown(&settings->object()));

    openMissions();
    EXPECT_FALSE(shown(missions->Totallocks[0]));
    EXPECT_TRUE(shown(missions->Totalunlocks[0]));
    EXPECT_TRUE(shown(missions->Totallocks[1]));
    EXPECT_FALSE(shown(missions->Totalunlocks[1]));
    EXPECT_FLOAT_EQ(missions->_scrollrectref->value(), 0.0f);  // one open mission: no scroll
}

struct UnlockCase {
    int stored;       // "Totalmissionsunlocked"
    int preselected;  // UIcontrol::Levelselected after creation
    // The expected position is the stored count divided by 30, so 3 gives 0.1 and 10 gives a
    // third. A count of 2 leaves the bar at 0, and 31 ends at 1.
    float scroll;     // scroll bar after opening (0: left where it was)
};

class MissionLocks : public MenuScene, public ::testing::WithParamInterface<UnlockCase> {};

TEST_P(MissionLocks, ButtonKIsOpenBelowTheStoredCountAndTheListScrollsToIt) {
    const UnlockCase c = GetParam();
    // Must come before the build, since the preselection is checked as soon as the scene exists.
    Prefs::SetInt("Totalmissionsunlocked", c.stored);
    build(false);
    EXPECT_EQ(UIcontrol::Levelselected, c.preselected);

    openMissions();
    for (int k = 0; k < Missionselectionpage::kMissionCount; ++k) {
        SCOPED_TRACE("button " + std::to_string(k));
        // With 2 stored, buttons 0 and 1 are open and button 2 is locked; with 31 stored, all 30
        // are open.
        EXPECT_EQ(shown(missions->Totalunlocks[static_cast<std::size_t>(k)]), k < c.stored);
        EXPECT_EQ(shown(missions->Totallocks[static_cast<std::size_t>(k)]), k >= c.stored);
    }
    EXPECT_NEAR(missions->_scrollrectref->value(), c.scroll, 1e-5f);
}

// After the last mission the stored count is 31: the preselection stays a real mission.
INSTANTIATE_TEST_SUITE_P(Counts, MissionLocks,
                         ::testing::Values(UnlockCase{2, 2, 0.0f}, UnlockCase{3, 3, 0.1f},
                                           UnlockCase{10, 10, 10.0f / 30.0f},
                                           UnlockCase{30, 30, 1.0f}, UnlockCase{31, 30, 1.0f}));

TEST_F(MenuScene, PickingAMissionOpensTheArmouryForItAndALockedOneOnlyClicks) {
    Prefs::SetInt("Totalmissionsunlocked", 5);
    build(false);
    openMissions();

    // Stops any click left over from opening the page, so the next check can only be met by the
    // locked button.
    silence();
    missions->Challengeclicked(5);  // mission 6: locked
    EXPECT_TRUE(clicked());
    // Longer than a full page change, so an armoury opened by mistake would be visible by now.
    world.stepSeconds(1.2f);
    EXPECT_EQ(UIcontrol::Levelselected, 5);
    EXPECT_TRUE(shown(&missions->object()));
    EXPECT_FALSE(shown(&armoury->object()));

    // The argument is a button index, so 2 selects mission 3.
    missions->Challengeclicked(2);  // mission 3
    EXPECT_EQ(UIcontrol::Levelselected, 3);
    EXPECT_TRUE(shown(menu->Fadeobj));
    world.stepSeconds(0.45f);
    EXPECT_FALSE(shown(&armoury->object()));  // the armoury comes in half a second after the leave
    // The two waits add up to 0.55 seconds and so straddle the half-second mark at which the
    // armoury appears.
    world.stepSeconds(0.1f);
    EXPECT_TRUE(shown(&armoury->object()));
    EXPECT_TRUE(shown(armoury->Upgradecam));
    EXPECT_TRUE(shown(&missions->object()));  // both show while they cross
    world.stepSeconds(0.5f);
    EXPECT_FALSE(shown(&missions->object()));

    // Back from the armoury returns to mission selection.
    armoury->Backbuttonclicked();
    world.stepSeconds(1.1f);
    EXPECT_TRUE(shown(&missions->object()));
    EXPECT_FALSE(shown(&armoury->object()));
    EXPECT_FALSE(shown(armoury->Upgradecam));
    EXPECT_TRUE(shown(&menu->Bgimage->object()));
}

TEST_F(MenuScene, ReturningFromAMissionOpensTheArmouryOnTheMissionItLeftFor) {
    // The statics are set before the build because the scene decides during its creation whether
    // this is a first start or a return.
    Menupage::Isstarted = true;  // the menu scene ran before in this run
    Prefs::SetInt("Totalmissionsunlocked", 7);
    UIcontrol::Levelselected = 2;                // the mission just played
    Missionselectionpage::Returningmission = 2;  // and lost: RETRY
    build(false);

    // With 7 missions open, a first creation would preselect 7; keeping 2 shows that the mission
    // being retried wins.
    EXPECT_EQ(UIcontrol::Levelselected, 2);
    world.stepSeconds(0.6f);
    EXPECT_TRUE(shown(&armoury->object()));
    world.stepSeconds(0.5f);
    EXPECT_FALSE(shown(&menu->object()));
    EXPECT_TRUE(shown(&armoury->object()));
}

TEST_F(MenuScene, SettingsOpenOverTheMenuAndCloseWithoutHidingIt) {
    build(false);
    menu->ShowSettingsnow();
    EXPECT_TRUE(shown(&settings->object()));
    EXPECT_TRUE(shown(&menu->object()));
    settings->SettingsDown();
    world.stepSeconds(1.1f);
    EXPECT_FALSE(shown(&settings->object()));
    EXPECT_TRUE(shown(&menu->object()));
}

TEST_F(MenuScene, EachPageReportsItsOpeningToTheGameManager) {
    Prefs::SetInt("Totalmissionsunlocked", 9);
    build(true);
    // A hard assertion, because the next line indexes the list.
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0], std::make_pair(Page::Menu, 1));

    openMissions();
    missions->Challengeclicked(3);
    world.stepSeconds(1.1f);
    menu->Menupageup();  // opening the main menu again is no page event
    world.step();

    ASSERT_EQ(events.size(), 3u);
    // The level means something different per page: mission selection reports the 9 open missions,
    // while the armoury reports the picked mission, index 3 plus 1.
    EXPECT_EQ(events[1], std::make_pair(Page::LvlSelection, 9));
    EXPECT_EQ(events[2], std::make_pair(Page::Upgrade, 4));
}

TEST_F(MenuScene, WithoutAGameManagerThePagesStillWork) {
    build(false);
    openMissions();
    missions->Challengeclicked(0);
    world.stepSeconds(1.1f);
    EXPECT_TRUE(shown(&armoury->object()));
    EXPECT_TRUE(shown(armoury->Playbutton));
}

}  // namespace
