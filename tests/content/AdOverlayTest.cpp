/*
 * Shows ads through the real ad manager and checks what the overlay draws, in simulated time. The
 * fixture boots the start-up scene, narrows the ad rotation to entry 2 and loads an interstitial;
 * each test then requests an ad, steps the world and looks up overlay objects by name. Results
 * also come from the current ad screen, the engine's time scale and the reward callback. An ad
 * must be loaded, and given time to arrive, before it is shown.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "content/ads/AdOverlay.h"
#include "content/startup/StartupScene.h"
#include "monetisation/AllAdsHandler.h"
#include "platform/engine/core/Engine.h"
#include "platform/engine/core/Screen.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/Text.h"
#include "platform/engine/ui/Ui.h"
#include "platform/engine/ui/UiRect.h"
#include "platform/services/Prefs.h"
#include "platform/services/ads/AdScreen.h"
#include "shell/AdManager.h"
#include "support/World.h"

namespace {

/// The real start-up scene, its ad overlay drawing what the simulated networks show.
class AdOverlayOnScreen : public ::testing::Test {
  protected:
    AdOverlayOnScreen() {
        services::Prefs::SetString("IsGotWelcomeGift", "true");
        auto& scenes = world.engine().scenes();
        // The start-up scene is added first because loadNow(0) picks by position; the other two
        // have empty builders and add no objects of their own.
        content::addStartupScene(scenes);
        scenes.add("Menu", [](engine::Scene&) {});
        scenes.add("Loading", [](engine::Scene&) {});
        scenes.loadNow(0);
        world.step();
        // The overlay, not the test's recording screen, shows the ads now.
        overlay = world.engine().findObjectOfType<content::AdOverlay>();
        manager = AdManager::instance;
        manager->RequestRewardVideo();
        // A single entry makes the choice of network predictable. The index is set again after the
        // list changes, so that it starts from the new list.
        manager->RotationAdsList = {2};
        manager->SetInitialAdIndex();
        AllAdsHandler::instance->LoadInterstitialB();
        world.stepSeconds(1.5f);
    }
    bool onScreen(const char* name) { return engine::Ui::findByName(name) != nullptr; }
    // Goes through the input at the object's centre instead of calling a handler, so the object
    // must really be hit. A failed assertion here leaves only this helper; the calling test
    // carries on.
    void tap(const char* name) {
        engine::SceneObject* o = engine::Ui::findByName(name);
        ASSERT_NE(o, nullptr) << name;
        world.input().tap(engine::Ui::screenCenter(*o));
        world.step(3);
    }
    // A missing object reads as an empty string, so a comparison with expected text fails without
    // dereferencing null.
    std::string text(const char* name) {
        engine::SceneObject* o = engine::Ui::findByName(name);
        return o ? o->getComponent<engine::Text>()->text : std::string();
    }

    testing_support::World world;
    content::AdOverlay* overlay = nullptr;
    AdManager* manager = nullptr;
};

TEST_F(AdOverlayOnScreen, InterstitialIsMarkedCountsDownAndClosesWhenAllowed) {
    ASSERT_NE(overlay, nullptr);
    // No step separates this call from the checks: the overlay must be up and time held when
    // ShowAd returns.
    manager->ShowAd();
    ASSERT_TRUE(services::AdScreen::current().showing());
    EXPECT_TRUE(onScreen("Adscreen"));
    EXPECT_TRUE(onScreen("Adbadge"));
    EXPECT_FALSE(text("Adheadline").empty());
    EXPECT_EQ(world.engine().timeScale(), 0.0f);  // the game holds still under the ad
    EXPECT_EQ(text("Adsource"), "Sponsored  |  AdNetworkB");
    EXPECT_FALSE(onScreen("Adclosebutton"));  // not in the first seconds
    // The countdown has to advance although the time scale is 0. It runs for about six seconds:
    // after 1.0 it reads 5, and the 6.1 seconds stepped further down outlast it.
    world.stepSeconds(1.0f);
    EXPECT_EQ(text("Adcountdown"), "Closes in 5");
    world.stepSeconds(1.5f);
    ASSERT_TRUE(onScreen("Adclosebutton"));
    world.input().keyTap("escape");  // the back key presses the close button
    world.step(3);
    EXPECT_FALSE(services::AdScreen::current().showing());
    EXPECT_FALSE(onScreen("Adscreen"));
    EXPECT_EQ(world.engine().timeScale(), 1.0f);

    // Left alone, the next one closes by itself when its countdown ends.
    AllAdsHandler::instance->LoadInterstitialB();
    world.stepSeconds(1.5f);
    manager->ShowAd();
    ASSERT_TRUE(services::AdScreen::current().showing());
    world.stepSeconds(6.1f);
    EXPECT_FALSE(services::AdScreen::current().showing());
}

TEST_F(AdOverlayOnScreen, RewardedVideoPaysOnlyWhenWatchedToItsEnd) {
    // Collects each callback value in order, so the comparisons catch a missing or repeated call
    // as well as a wrong result.
    std::vector<bool> heard;
    manager->RotationVideoAdsList = {2};
    manager->SetInitialAdIndex();
    manager->ShowRewardVideoWithCallback([&](bool r) { heard.push_back(r); });
    ASSERT_TRUE(onScreen("Adprogress"));
    EXPECT_TRUE(onScreen("Forfeittext"));
    // Late enough for the close button to be up, yet well short of the video's end, which the
    // second half reaches within 10.2 seconds.
    world.stepSeconds(3.0f);
    tap("Adclosebutton");  // early: forfeits the reward
    world.stepSeconds(0.5f);
    EXPECT_EQ(heard, std::vector<bool>{false});
    EXPECT_EQ(world.engine().timeScale(), 1.0f);

    world.stepSeconds(1.5f);  // B reloads its video
    manager->ShowRewardVideoWithCallback([&](bool r) { heard.push_back(r); });
    ASSERT_TRUE(onScreen("Adprogress"));
    world.stepSeconds(10.2f);
    EXPECT_EQ(text("Progresstext"), "REWARD EARNED!");
    EXPECT_FALSE(onScreen("Forfeittext"));
    world.stepSeconds(2.0f);  // the end card closes by itself
    EXPECT_FALSE(onScreen("Adscreen"));
    EXPECT_EQ(heard, (std::vector<bool>{false, true}));
}

// The card, the countdown and the reward line stay whole and apart on any window shape.
TEST_F(AdOverlayOnScreen, TheVideoScreenFitsAnyWindowShape) {
    manager->RotationVideoAdsList = {2};
    manager->SetInitialAdIndex();
    manager->ShowRewardVideoWithCallback([](bool) {});
    ASSERT_TRUE(onScreen("Adprogress"));
    const char* const parts[] = {"Adcard", "Progresstext", "Forfeittext", "Adclosebutton"};
    for (glm::ivec2 win : {glm::ivec2(1280, 720), glm::ivec2(1024, 768), glm::ivec2(2560, 1080)}) {
        SCOPED_TRACE(std::to_string(win.x) + "x" + std::to_string(win.y));
        engine::Screen::setSize(win.x, win.y);
        // Three windows at 3.0 seconds each make 9 seconds of one video. A fourth would reach 12,
        // past the end, where the forfeit line is gone and its lookup would fail.
        world.stepSeconds(3.0f);  // the close button is up by now
        std::vector<engine::UiRect> rects;
        for (const char* name : parts) {
            engine::SceneObject* o = engine::Ui::findByName(name);
            ASSERT_NE(o, nullptr) << name;
            const engine::UiRect r = engine::Ui::screenRect(engine::RectTransform::of(*o));
            EXPECT_TRUE(r.x >= 0.0f && r.x + r.width <= win.x + 0.5f)
                << name << " leaves the window";
            rects.push_back(r);
        }
        // Indices 1 and 2 are the progress and forfeit lines in parts, and 0 is the card: each
        // line must end before the card begins, with half a pixel for rounding.
        for (int line : {1, 2})
            EXPECT_LE(rects[static_cast<std::size_t>(line)].y +
                          rects[static_cast<std::size_t>(line)].height,
                      rects[0].y + 0.5f)
                << parts[line] << " on the card";
    }
    engine::Screen::setSize(1280, 720);
}

}  // namespace
