/*
 * Calls the gun page's button handlers directly and reads back its labels, arrow opacity and the
 * selected gun. The selection, the cash and the unlocked guns live in statics and saved
 * preferences, not in the page, so the tests can arrange them without going through the interface.
 * Where the preselection matters they do so before openArmoury, whose mission number also decides
 * whether browsing is limited to infrared guns.
 */
#include "MenuFixture.h"
#include "menus/Loadinganim.h"

namespace {

using Infrared = Upgradepage::Weapons::Infrared;
using services::Prefs;

class Armoury : public menutest::MenuScene {
  protected:
    void SetUp() override { build(false); }

    // Each entry is the selection after a click, so seen[0] is already the result of the first
    // step and the starting gun is not recorded.
    std::vector<int> browse(bool next, int steps) {
        std::vector<int> seen;
        for (int i = 0; i < steps; ++i) {
            next ? armoury->Nextbuttonclicked() : armoury->Prevbuttonclicked();
            seen.push_back(Upgradepage::Gunindexvalue);
        }
        return seen;
    }
    // An arrow is drawn at 0.5 when there is nothing further in its direction and at 1.0
    // otherwise.
    float alpha(engine::UiImage* arrow) const { return arrow->color.a; }
};

TEST_F(Armoury, FirstRunShowsPlayOnGunZeroAndThePriceOnGunOne) {
    openArmoury(1);
    EXPECT_TRUE(shown(armoury->Playbutton));
    EXPECT_FALSE(shown(armoury->Buytbutton));
    EXPECT_EQ(shownGun(), 0);
    EXPECT_EQ(armoury->Assigndamage->text, "20");
    EXPECT_EQ(armoury->Assinginfraredstatus->text, "DISABLE");
    EXPECT_FLOAT_EQ(alpha(armoury->Previousbutton), 0.5f);
    EXPECT_FLOAT_EQ(alpha(armoury->Nextbutton), 1.0f);

    armoury->Nextbuttonclicked();
    EXPECT_FALSE(shown(armoury->Playbutton));
    EXPECT_TRUE(shown(armoury->Buytbutton));
    EXPECT_EQ(armoury->_Pricetext->text, "1000");
    EXPECT_EQ(armoury->Assinginfraredstatus->text, "ENABLE");
    EXPECT_EQ(shownGun(), 1);
}

TEST_F(Armoury, BrowsingStopsAtBothEndsButStillClicksAndTurnsTheTable) {
    openArmoury(1);
    // Earlier sounds are cleared so that clicked() can only answer for the press that follows.
    silence();
    armoury->Prevbuttonclicked();
    EXPECT_EQ(Upgradepage::Gunindexvalue, 0);
    EXPECT_TRUE(clicked());
    EXPECT_TRUE(armoury->Gunanim->getTrigger("Rotateonce"));

    std::vector<int> seen = browse(true, 31);
    // From gun 0 the 29th click, at index 28, reaches the last gun, and the two clicks after it
    // stay there.
    EXPECT_EQ(seen[28], 29);
    EXPECT_EQ(seen[29], 29);
    EXPECT_EQ(seen[30], 29);
    EXPECT_EQ(shownGun(), 29);
    EXPECT_FLOAT_EQ(alpha(armoury->Nextbutton), 0.5f);
    EXPECT_FLOAT_EQ(alpha(armoury->Previousbutton), 1.0f);
    silence();
    // A trigger stays set until it is consumed or reset, so without this the turns made while
    // browsing would satisfy the check below.
    armoury->Gunanim->resetTrigger("Rotateonce");
    armoury->Nextbuttonclicked();
    EXPECT_TRUE(clicked());
    EXPECT_TRUE(armoury->Gunanim->getTrigger("Rotateonce"));
}

TEST_F(Armoury, BuyingNeedsAtLeastThePriceAndExactlyThePriceLeavesNothing) {
    openArmoury(1);
    Upgradepage::Gunindexvalue = 3;  // costs 3000

    // One short of the price: the purchase has to leave both the cash and the ownership untouched.
    Prefs::SetInt("Totalcash", 2999);
    armoury->Purchasegunnow();
    EXPECT_EQ(Upgradepage::CheckCash(), 2999);
    EXPECT_FALSE(Upgradepage::IsGunOwned(3));
    EXPECT_TRUE(shown(armoury->Buytbutton));
    // The cash was changed after the page opened and no frame has run since, so the handler must
    // refresh the label even when it refuses.
    EXPECT_EQ(armoury->Availablecahtext->text, "2999");

    Prefs::SetInt("Totalcash", 3000);
    armoury->Purchasegunnow1();
    EXPECT_EQ(Upgradepage::CheckCash(), 0);
    // Each gun has one character, counted from the left: gun 0 was there from the start and gun 3
    // has just been added.
    EXPECT_EQ(Prefs::GetString("Gunsunlocked"), "100100000000000000000000000000");
    EXPECT_EQ(Upgradepage::Gunindexvalue, 3);
    EXPECT_TRUE(shown(armoury->Playbutton));
    EXPECT_FALSE(shown(armoury->Buytbutton));
    EXPECT_EQ(armoury->Availablecahtext->text, "0");
}

TEST_F(Armoury, InfraredMissionWithAPlainGunBrowsesOnlyInfraredGuns) {
    Upgradepage::Gunindexvalue = 2;  // no infrared
    openArmoury(4);
    EXPECT_TRUE(armoury->IsInfraredlevel);
    EXPECT_EQ(Upgradepage::Gunindexvalue, 1);       // nothing infrared owned: the first of the list
    EXPECT_FALSE(shown(armoury->Infraredtextobj));  // the gun shown now has infrared
    // This is a position in the list of infrared guns, not a gun number: position 0 is gun 1,
    // position 1 is gun 3, and so on.
    EXPECT_EQ(armoury->Infraredgunindexvalue, 0);
    EXPECT_FLOAT_EQ(alpha(armoury->Previousbutton), 0.5f);

    std::vector<int> seen = browse(true, 15);
    // Fourteen steps lead from gun 1 to gun 29, and the fifteenth stays on it.
    std::vector<int> expected{3, 5, 7, 9, 11, 13, 15, 17, 19, 21, 23, 25, 27, 29, 29};
    EXPECT_EQ(seen, expected);
    EXPECT_FLOAT_EQ(alpha(armoury->Nextbutton), 0.5f);
    EXPECT_FLOAT_EQ(alpha(armoury->Previousbutton), 1.0f);
    EXPECT_EQ(browse(false, 2), (std::vector<int>{27, 25}));
}

TEST_F(Armoury, InfraredPreselectionTakesTheBestOwnedInfraredGun) {
    Upgradepage::Unlockbikenow(3);
    Upgradepage::Unlockbikenow(7);
    Upgradepage::Unlockbikenow(10);
    Upgradepage::Gunindexvalue = 10;  // owned, but no infrared
    openArmoury(6);
    // Gun 10 is the highest one owned but has no infrared, so the choice falls to 7 over 3. In the
    // infrared list gun 7 sits at position 3, as checked below.
    EXPECT_EQ(Upgradepage::Gunindexvalue, 7);
    EXPECT_EQ(armoury->Checksnipergunindexvalue, 7);
    EXPECT_EQ(armoury->Infraredgunindexvalue, 3);
    EXPECT_TRUE(shown(armoury->Playbutton));
}

TEST_F(Armoury, InfraredMissionWithAnInfraredGunBrowsesEveryGunAndWarnsOnPlainOnes) {
    Upgradepage::Unlockbikenow(1);
    Upgradepage::Gunindexvalue = 1;
    openArmoury(4);
    // The flag says that browsing is restricted, not that the mission needs infrared. It stays
    // false here because the gun brought along already has it.
    EXPECT_FALSE(armoury->IsInfraredlevel);
    EXPECT_FALSE(shown(armoury->Infraredtextobj));

    armoury->Nextbuttonclicked();
    EXPECT_EQ(Upgradepage::Gunindexvalue, 2);
    EXPECT_TRUE(shown(armoury->Infraredtextobj));
    // Two steps back go from gun 2 past the infrared gun 1 to gun 0, which is plain again.
    armoury->Prevbuttonclicked();
    armoury->Prevbuttonclicked();
    EXPECT_EQ(Upgradepage::Gunindexvalue, 0);
    EXPECT_TRUE(shown(armoury->Infraredtextobj));
    EXPECT_TRUE(shown(armoury->Playbutton));  // an owned gun can still be taken

    // A normal mission never shows the notice and never restricts.
    armoury->UpgradeDown();
    world.stepSeconds(1.1f);
    openArmoury(5);
    EXPECT_FALSE(armoury->IsInfraredlevel);
    EXPECT_FALSE(shown(armoury->Infraredtextobj));
}

TEST_F(Armoury, PlayLoadsTheLoadingSceneTowardTheMissionsTheme) {
    world.engine().scenes().add("Loading", [](engine::Scene&) {});
    struct Case {
        int mission;
        const char* scene;
    };
    // Mission 31 is what the preselection would be after the last mission without the limit.
    for (Case c : {Case{7, "Theme2_new"}, Case{30, "Theme5_new"}, Case{31, "Theme5_new"}}) {
        SCOPED_TRACE(c.mission);
        UIcontrol::Levelselected = c.mission;
        Loadinganim::Levelname.clear();
        EXPECT_EQ(armoury->Missionscenename(), c.scene);
    }
    openArmoury(7);
    armoury->Playbuttonclicked();
    EXPECT_EQ(Loadinganim::Levelname, "Theme2_new");
    // The gun is hidden within the click itself, while the scene change shows only after the next
    // frame.
    EXPECT_FALSE(shown(&armoury->Gunanim->object()));
    world.step();
    EXPECT_EQ(world.engine().scenes().activeScene().name(), "Loading");
}

TEST_F(Armoury, TheSelectedGunSurvivesAReturnToTheMenu) {
    Upgradepage::Unlockbikenow(5);
    // These statics outlive the scene and must be set before the menu is built again, as that is
    // when it can see that a mission has just ended.
    Menupage::Isstarted = true;
    Missionselectionpage::Returningmission = 1;  // the way home from mission 1
    world.engine().scenes().add("Menu", [](engine::Scene&) {});
    world.engine().scenes().loadNow(0);  // the scene of the mission is gone
    build(false);
    world.stepSeconds(0.6f);
    // Nothing here assigns the selection directly, so 5 has to come out of the unlock and the
    // rebuilt menu.
    EXPECT_EQ(Upgradepage::Gunindexvalue, 5);
    EXPECT_EQ(shownGun(), 5);
    EXPECT_TRUE(shown(armoury->Playbutton));
}

}  // namespace
