/*
 * Plays out the end of a won mission and checks the offer of a gun for watching a video: when it
 * opens, which gun it shows, how it ends and how it shares the screen with the free gift. The
 * Result struct builds a small scene with the manager, the controller and both popups, and reports
 * the level as complete. A test then presses NEXT and steps the clock, expecting either the popup
 * or the "Loading" scene. Popups delay the way home, so the order of presses and waits matters in
 * each test.
 */
#include <gtest/gtest.h>

#include <string>

#include "content/theme/FreeGiftPopup.h"
#include "content/theme/VideoOfferPopup.h"
#include "menus/Freegiftpopup.h"
#include "menus/Upgradepage.h"
#include "menus/Watchvideoupgradescript.h"
#include "platform/engine/core/Engine.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/Text.h"
#include "platform/engine/ui/Ui.h"
#include "platform/engine/ui/UiImage.h"
#include "platform/services/Prefs.h"
#include "shell/AdManager.h"
#include "shell/UIcontrol.h"
#include "support/World.h"

namespace {

using services::Prefs;

/// A won mission (2 unless said) with the game manager, the level controller's result button,
/// the real offer popup and the real free gift under it; "Loading" stands in for the way home.
struct Result {
    // The owned guns are stored before the scene is built, so its objects find them from the
    // start. The list of offer missions can be set only after the build, when the manager exists,
    // but goes in before the level is reported complete.
    explicit Result(std::initializer_list<int> owned, std::vector<int> offerLevels = {2},
                    int mission = 2) {
        // One character for each gun, '1' for owned. Gun 0 is owned in each case, so {5, 18} sets
        // places 0, 5 and 18.
        std::string guns(Upgradepage::kGunCount, '0');
        guns[0] = '1';
        for (int g : owned) guns[static_cast<std::size_t>(g)] = '1';
        Prefs::SetString(Upgradepage::Gunsunlocked, guns);
        world.engine().scenes().add("Loading", [](engine::Scene&) {});
        UIcontrol::Levelselected = mission;
        world.build([&] {
            manager = &world.create("Gamemanager").addComponent<AdManager>();
            control = &world.create("Levelcontroller").addComponent<UIcontrol>();
            control->Totallevelsinfo.assign(30, UIcontrol::LevelInfo{});
            control->LevelRewardvalues.assign(31, 100);
            control->Nextbuttontext = &world.create("Nexttext").addComponent<engine::Text>();
            engine::Canvas& canvas = engine::Ui::makeCanvas("HUD", 10);
            gift = &content::buildFreeGiftPopup(canvas.object());
            control->Freegiftpopup = &gift->object();
            offer = &content::buildVideoOfferPopup(canvas.object());
        });
        manager->Watchvideoupgradelevelcomplete = std::move(offerLevels);
        world.step();
        manager->RunActions(AdManager::PageType::LC, mission, 0);
        control->Nextbuttontext->text = "NEXT";
    }
    bool open() const { return offer->object().activeSelf(); }
    bool wentHome() { return world.engine().scenes().activeScene().name() == "Loading"; }
    bool buttonsShown() const {
        return engine::Ui::onScreenCenter("Watchvideoupgradebutton") &&
               engine::Ui::onScreenCenter("Upgradeclosebutton");
    }
    // Calls the button's function directly and runs a single step: enough for the offer to open,
    // too short to reach "Loading".
    void pressNext() {
        control->Gotohomenow();
        world.step();
    }

    testing_support::World world;
    // These point to components that live in the world's scene and are not owned here. The tests
    // read them before "Loading" takes over.
    AdManager* manager = nullptr;
    UIcontrol* control = nullptr;
    Watchvideoupgradescript* offer = nullptr;
    Freegiftpopup* gift = nullptr;
};

TEST(VideoOffer, OffersTheFirstOfGunsFiveEighteenAndTwentyTwoNotOwned) {
    struct Case {
        std::initializer_list<int> owned;
        int offered;  // -1: nothing opens
    };
    // The case with 18 owned still offers 5: the first gap in the list counts, not the gun after
    // the last one owned.
    for (Case k :
         {Case{{}, 5}, Case{{5}, 18}, Case{{5, 18}, 22}, Case{{18}, 5}, Case{{5, 18, 22}, -1}}) {
        Result r(k.owned);
        r.pressNext();
        EXPECT_EQ(r.open(), k.offered >= 0) << k.offered;
        EXPECT_FALSE(r.wentHome());
        if (k.offered < 0) {
            // NEXT then leaves at once, and the look rotation is left alone.
            EXPECT_FALSE(Prefs::HasKey(Watchvideoupgradescript::kRotationKey));
            EXPECT_FALSE(r.manager->Sessionpopupopened);
            r.world.stepSeconds(0.5f);
            EXPECT_TRUE(r.wentHome());
            continue;
        }
        // Upgradeindex is the gun's number, while Gunindexvalue is its place among the three
        // offers: gun 18 is at place 1.
        EXPECT_EQ(r.offer->Upgradeindex, k.offered);
        const int place = k.offered == 5 ? 0 : k.offered == 18 ? 1 : 2;
        EXPECT_EQ(r.offer->Gunindexvalue, place);
        for (engine::UiImage* image : r.offer->Allgunimagesinpopup)
            EXPECT_EQ(image->sprite, r.offer->Allweaponsimgs[static_cast<std::size_t>(place)]);
        // If the picture were null, the comparison above could pass with nothing on show.
        ASSERT_NE(r.offer->Allweaponsimgs[static_cast<std::size_t>(place)], nullptr);
        EXPECT_TRUE(r.manager->Sessionpopupopened);
        EXPECT_EQ(Prefs::GetInt(Watchvideoupgradescript::kRotationKey), 1);
    }
}

TEST(VideoOffer, OnlyOnListedMissionsAndOncePerResult) {
    {
        // The result is for mission 2, which is not on this list, so NEXT leads straight home.
        Result unlisted({}, {3, 4});
        unlisted.pressNext();
        EXPECT_FALSE(unlisted.open());
        unlisted.world.stepSeconds(0.5f);
        EXPECT_TRUE(unlisted.wentHome());
    }
    Result listed({});
    listed.pressNext();
    ASSERT_TRUE(listed.open());
    EXPECT_TRUE(AdManager::Checkisanyupgradepopupopened);
    listed.pressNext();  // a second NEXT behind the offer goes home
    listed.world.stepSeconds(0.5f);
    EXPECT_TRUE(listed.wentHome());
}

TEST(VideoOffer, ButtonsAfterThreeSecondsAndOnlyAWatchedVideoWinsTheGun) {
    Result r({5});
    r.pressNext();
    ASSERT_TRUE(r.open());
    r.world.stepSeconds(1.0f);
    r.manager->IsMenuadloaded = true;  // the menu-ad page holds the timer
    r.world.stepSeconds(3.0f);
    r.manager->IsMenuadloaded = false;
    // The counted time is now 1.0 + 1.8 = 2.8 s, just short of three. Had the 3 s under the ad
    // counted, the buttons would be up already. The next 0.4 s brings it to 3.2 s.
    r.world.stepSeconds(1.8f);
    EXPECT_FALSE(r.buttonsShown());
    r.world.stepSeconds(0.4f);
    EXPECT_TRUE(r.buttonsShown());

    r.world.input().tap(
        engine::Ui::screenCenter(*engine::Ui::findByName("Watchvideoupgradebutton")));
    r.world.step(3);
    // A video that was not watched to the end gives no gun and leaves the offer open for another
    // try.
    r.manager->VideoWatchedSuccessfully(false);
    EXPECT_FALSE(Upgradepage::IsGunOwned(18));
    EXPECT_TRUE(r.open());
    r.offer->WatchvideoUpgradebuttonfunction();
    r.manager->VideoWatchedSuccessfully(true);
    EXPECT_TRUE(Upgradepage::IsGunOwned(18));
    // The gun won is also the one selected on the upgrade page. This is the gun's number, not its
    // place in the offer.
    EXPECT_EQ(Upgradepage::Gunindexvalue, 18);
    EXPECT_FALSE(r.open());
    r.world.stepSeconds(0.5f);
    EXPECT_TRUE(r.wentHome());
}

// The play mark and the button's words each keep their own room: centred, the words ran into it.
TEST(VideoOffer, ThePlayMarkStandsClearOfTheButtonsWords) {
    Result r({5});
    r.pressNext();
    ASSERT_TRUE(r.open());
    r.world.stepSeconds(3.5f);
    ASSERT_TRUE(r.buttonsShown());
    engine::SceneObject* button = engine::Ui::findByName("Watchvideoupgradebutton");
    ASSERT_NE(button, nullptr);
    const engine::UiRect icon =
        engine::Ui::screenRect(engine::RectTransform::of(*button->find("Videoicon")));
    engine::SceneObject* words = button->find("Text");
    const engine::UiRect room = engine::Ui::screenRect(engine::RectTransform::of(*words));
    const float wordsWidth = words->getComponent<engine::Text>()->preferredWidth();
    // The words are centred in their room, so they start half the spare width in. With a room at
    // 100, 200 wide, and words of 120, they start at 140 and the icon must end by 132.
    EXPECT_LE(icon.x + icon.width + 8.0f, room.x + (room.width - wordsWidth) / 2.0f);
}

TEST(VideoOffer, ClosingWithoutAVideoGoesHomeWithNoGun) {
    Result r({});
    r.pressNext();
    // The close button comes up with the video button, so the tap has to wait out the delay.
    r.world.stepSeconds(Watchvideoupgradescript::kButtonDelaySeconds + 0.5f);
    r.world.input().tap(engine::Ui::screenCenter(*engine::Ui::findByName("Upgradeclosebutton")));
    r.world.step(3);
    EXPECT_FALSE(r.open());
    // Gun 5 is the one that was on offer, as no listed gun was owned.
    EXPECT_FALSE(Upgradepage::IsGunOwned(5));
    r.world.stepSeconds(0.5f);
    EXPECT_TRUE(r.wentHome());
}

// Missions 6 and 9 have both: a NEXT before the gift is due opens the offer, and the gift then
// waits for it instead of opening underneath, where no one could pick a pack.
TEST(VideoOffer, AGiftDueUnderTheOfferWaitsForItAndTheWayHomeWaitsForTheGift) {
    Result r({}, {6}, 6);
    r.pressNext();
    ASSERT_TRUE(r.open());
    // Called directly instead of waiting, so that the gift falls due while the offer is surely
    // open.
    r.control->Checkgiftpopup();  // its 2 s are up
    EXPECT_FALSE(r.gift->object().activeSelf());

    r.world.stepSeconds(Watchvideoupgradescript::kButtonDelaySeconds + 0.5f);
    ASSERT_TRUE(engine::Ui::onScreenCenter("Upgradeclosebutton"));
    r.world.input().tap(*engine::Ui::onScreenCenter("Upgradeclosebutton"));
    // The same half second takes the player home in the other tests; here the waiting gift opens
    // and holds the way home.
    r.world.stepSeconds(0.5f);
    EXPECT_FALSE(r.open());
    EXPECT_TRUE(r.gift->object().activeSelf());
    EXPECT_FALSE(r.wentHome());

    // The packs can be picked once the gift's intro has run.
    r.world.stepSeconds(r.gift->Introseconds);
    ASSERT_TRUE(engine::Ui::onScreenCenter("Freegiftpack2"));
    r.world.input().tap(*engine::Ui::onScreenCenter("Freegiftpack2"));
    r.world.stepSeconds(3.0f);  // the prize is on show
    EXPECT_TRUE(r.gift->object().activeSelf());
    EXPECT_FALSE(r.wentHome());
    r.world.stepSeconds(1.0f);  // the gift has closed itself, and home it is
    EXPECT_TRUE(r.wentHome());
}

}  // namespace
