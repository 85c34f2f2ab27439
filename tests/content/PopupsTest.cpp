/*
 * Drives the popups from the main menu with simulated taps, keys and time, on the real start-up,
 * menu and loading scenes. Each test boots its own run, which skips the welcome gift, waits for
 * the menu and closes the ad page that greets the player, and then opens a popup through a button,
 * a key or its handler. Results are read where a choice ends up: the cash balance, the addresses
 * given to the browser, the calls on the device bridge or a request to quit. Entrances, late close
 * buttons and late rewards are checked against the clock, so the step lengths matter.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "content/loading/LoadingScene.h"
#include "content/menu/ButtonFeel.h"
#include "content/menu/MenuScene.h"
#include "content/startup/StartupScene.h"
#include "menus/Buttonanim.h"
#include "menus/Upgradepage.h"
#include "monetisation/CoinsClaimPopHandler.h"
#include "monetisation/ExitPopHandler.h"
#include "monetisation/MenuAdPageHandler.h"
#include "monetisation/MoreGamesHandler.h"
#include "monetisation/RatePopHandler.h"
#include "monetisation/RewardCallbacksHandler.h"
#include "monetisation/SharePopHandler.h"
#include "monetisation/WebViewController.h"
#include "platform/engine/core/Engine.h"
#include "platform/engine/core/Screen.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/Text.h"
#include "platform/engine/ui/Ui.h"
#include "platform/engine/ui/UiImage.h"
#include "platform/services/Prefs.h"
#include "platform/services/Reachability.h"
#include "platform/services/ads/AdScreen.h"
#include "shell/AdManager.h"
#include "support/World.h"

namespace {

using services::Prefs;
using Desc = AdManager::RewardDescType;

/// A run of the game on the main menu: the real start-up, menu and loading scenes, past the
/// welcome page and the wait for the menu.
struct Menurun {
    // Must run before a test touches manager or a popup's instance, since the scenes loaded here
    // create them. Its ASSERTs end only this method, not the test that called it.
    void boot(bool online = true) {
        engine::Screen::setSize(1280, 720);
        auto& scenes = world.engine().scenes();
        // Added first because loadNow(0) below picks a scene by its index and has to get the
        // start-up scene.
        content::addStartupScene(scenes);
        content::addMenuScene(scenes);
        content::addLoadingScene(scenes);
        // Empty scenes under the five theme names, so that these names are known without building
        // the real levels.
        for (int theme = 1; theme <= 5; ++theme)
            scenes.add("Theme" + std::to_string(theme) + "_new", [](engine::Scene&) {});
        services::Reachability::setMode(online ? services::Reachability::Mode::Reachable
                                               : services::Reachability::Mode::Unreachable);
        // Marks the gift as already accepted; otherwise the welcome page would open and hold the
        // menu back until it was answered.
        Prefs::SetString("IsGotWelcomeGift", "true");
        scenes.loadNow(0);
        world.step();
        world.stepSeconds(AdManager::kMenuWaitSeconds + 1.0f);
        ASSERT_EQ(world.scene().name(), "Menu");
        manager = AdManager::instance;
        // The menu-ad page greets the player once a run; it is closed here.
        ASSERT_TRUE(MenuAdPageHandler::instance->object().activeSelf());
        MenuAdPageHandler::instance->Close();
    }
    // Stricter than finding the object by name: a button that exists but cannot be pressed yet is
    // found by findByName and still gives false here.
    static bool pressable(const std::string& name) {
        auto names = engine::Ui::interactableButtonsOnScreen();
        return std::find(names.begin(), names.end(), name) != names.end();
    }
    // The time stepped after the tap is part of the test's clock, so checks against a deadline
    // have to count settle as well.
    void tap(const std::string& name, float settle = 0.6f) {
        engine::SceneObject* o = engine::Ui::findByName(name);
        ASSERT_NE(o, nullptr) << name;
        world.input().tap(engine::Ui::screenCenter(*o));
        world.stepSeconds(settle);
    }
    void key(const char* name) {
        world.input().keyTap(name);
        world.stepSeconds(0.7f);
    }
    // A missing text becomes a readable marker, so a comparison fails with a message instead of
    // reading through a null reference.
    static std::string text(engine::Ref<engine::Text>& t) { return t ? t->text : "<none>"; }
    const std::vector<std::string>& opened() { return world.services().browser->opened(); }
    // Keeps, in order, the bridge calls that open or hide a page. rfind with position 0 matches
    // only at the start of the name, and it minds the case: showExitView is kept while
    // ShowToastMessage is not.
    std::vector<std::string> pluginCalls() {
        std::vector<std::string> out;
        for (const auto& c : world.services().bridge->calls)
            if (c.method.rfind("show", 0) == 0 || c.method == "hideWebView")
                out.push_back(c.method);
        return out;
    }

    testing_support::World world;
    AdManager* manager = nullptr;
};

TEST(Popups, RateStarsLightTheChosenStarsAndOnlyFourOrMoreGoToTheStore) {
    struct Case {
        std::vector<int> stars;  // pressed in turn
        int rateCoins;
        const char* button;  // the one shown afterwards, then pressed
        bool store;
    };
    // The last star pressed decides: 5 then 2 leaves two lit and stays away from the store, while
    // 1 then 4 goes there. The third case visits the store with a reward of 0, which must open no
    // claim popup.
    for (const Case& k : {Case{{5, 2}, 50, "Ratethankyoubutton", false},
                          Case{{1, 4}, 50, "Ratebutton", true}, Case{{5}, 0, "Ratebutton", true}}) {
        SCOPED_TRACE(k.button);
        Menurun r;
        r.boot();
        r.manager->RateCoins = k.rateCoins;
        // The popup comes up only after levels in this list, so it has to contain the 4 passed
        // below.
        r.manager->RatingPopInLevels = {4};
        int done = 0;
        r.manager->ShowRatePopWithCallback(4, [&] { ++done; });
        r.world.stepSeconds(r.manager->PopUpDelayTime + 0.6f);
        RatePopHandler& pop = *RatePopHandler::instance;
        ASSERT_TRUE(pop.object().activeSelf());
        for (int s : k.stars) r.tap("Star" + std::to_string(s), 0.2f);
        int lit = 0;
        for (auto& star : pop.FillStars) lit += star->activeSelf();
        EXPECT_EQ(lit, k.stars.back());
        EXPECT_TRUE(Menurun::pressable(k.button));
        EXPECT_EQ(Menurun::pressable("Ratebutton"), std::string(k.button) == "Ratebutton");
        EXPECT_EQ(done, 0);  // the level waits for the popup

        r.tap(k.button);
        EXPECT_EQ(Prefs::GetString("IsRated"), "true");
        EXPECT_FALSE(pop.object().activeSelf());
        EXPECT_EQ(done, 1);
        // Left empty for a low rating, so the comparison also proves that no page was opened.
        std::vector<std::string> store;
        if (k.store)
            store.push_back(services::Browser::current().storePageBase +
                            services::Application::kIdentifier);
        EXPECT_EQ(r.opened(), store);
        // The tap has already stepped 0.6 s, so this reaches 1.8 s after the press, when nothing
        // may be paid yet. The next step of 0.4 s reaches 2.2 s, past the moment of payment.
        r.world.stepSeconds(1.2f);
        EXPECT_EQ(Upgradepage::CheckCash(), 0);
        r.world.stepSeconds(0.4f);  // 2 s after the press
        bool paid = k.store && k.rateCoins > 0;
        EXPECT_EQ(Upgradepage::CheckCash(), paid ? k.rateCoins : 0);
        CoinsClaimPopHandler& claim = *CoinsClaimPopHandler::instance;
        EXPECT_EQ(claim.object().activeSelf(), paid);
        if (paid) {
            EXPECT_EQ(Menurun::text(claim.Desc), "Thank you for Rating!");
            EXPECT_EQ(Menurun::text(claim.RewardDesc), "Your reward 50 Coins");
        }
        // Rated, it is not offered again after a level.
        r.manager->ShowRatePopWithCallback(4, [&] { ++done; });
        // No time was stepped since the call, so the callback ran inside it and the level is not
        // held up.
        EXPECT_EQ(done, 2);
    }
}

TEST(Popups, TheRateButtonInTheSettingsGoesDullOnceThePlayerHasRated) {
    Menurun r;
    r.boot();
    r.tap("Settingsbutton", 1.2f);
    ASSERT_TRUE(Menurun::pressable("Settingsratebutton"));
    r.tap("Settingsratebutton");
    ASSERT_TRUE(RatePopHandler::instance->object().activeSelf());
    // Three stars end on the thank-you button without a visit to the store, and that must count as
    // rated too.
    r.tap("Star3", 0.2f);
    r.tap("Ratethankyoubutton");
    EXPECT_FALSE(
        engine::Ui::findByName("Settingsratebutton")->getComponent<engine::Button>()->interactable);
}

TEST(Popups, CloseButtonsCannotBePressedDuringTheirFirstTwoAndAHalfSeconds) {
    // open brings up the popup and returns its object, whose active state tells whether the popup
    // is still there.
    struct Case {
        const char* close;
        std::function<engine::SceneObject&(AdManager&)> open;
    };
    const std::vector<Case> cases = {
        {"Coinsclaimclosebutton",
         [](AdManager&) -> engine::SceneObject& {
             RewardCallbacksHandler::instance->AddCoins(50, Desc::Sharing,
                                                        AdManager::RewardType::Coins);
             return CoinsClaimPopHandler::instance->object();
         }},
        {"Shareclosebutton",
         [](AdManager& m) -> engine::SceneObject& {
             m.ShowSharePopUp();
             return SharePopHandler::instance->object();
         }},
        {"Menuadclosebutton",
         [](AdManager& m) -> engine::SceneObject& {
             // Without a delay the page opens at once, so the close button's waiting time starts
             // with the test's own clock.
             m.menuAdDelay = 0.0f;
             MenuAdPageHandler::instance->Open();
             return MenuAdPageHandler::instance->object();
         }},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.close);
        Menurun r;
        r.boot();
        engine::SceneObject& popup = k.open(*r.manager);
        r.world.step();
        ASSERT_TRUE(popup.activeSelf());
        r.world.stepSeconds(1.0f);
        EXPECT_FALSE(Menurun::pressable(k.close));
        // A tap where the button will be reaches nothing that closes the popup.
        engine::SceneObject* button = engine::Ui::findByName(k.close);
        ASSERT_NE(button, nullptr);
        r.world.input().tap(engine::Ui::screenCenter(*button));
        // Brings the popup to about 2.3 s, still inside the blocked time. It also shows that the
        // early tap was not stored and acted on later.
        r.world.stepSeconds(1.3f);
        EXPECT_TRUE(popup.activeSelf());
        EXPECT_FALSE(Menurun::pressable(k.close));
        r.world.stepSeconds(0.8f);  // 3.1 s: grown to full size
        EXPECT_TRUE(Menurun::pressable(k.close));
        // The box itself has arrived whole, wherever its entrance came from.
        if (engine::SceneObject* box = popup.find("PopUp")) {
            EXPECT_NEAR(box->transform().localScale.x, 1.0f, 1e-3f);
            EXPECT_NEAR(box->transform().localPosition.y, 0.0f, 1.0f);
        }
        r.tap(k.close);
        EXPECT_FALSE(popup.activeSelf());
    }
}

TEST(Popups, ASecondVideoFromTheClaimPopupPaysWithoutASecondPopup) {
    Menurun r;
    r.boot();
    // Differs from the first reward of 50, so the final balance shows which payments were made.
    r.manager->RewardToWatchAnotherVideo = 200;
    RewardCallbacksHandler::instance->AddCoins(50, Desc::WatchVideo, AdManager::RewardType::Coins);
    r.world.stepSeconds(0.5f);  // slid in
    CoinsClaimPopHandler& claim = *CoinsClaimPopHandler::instance;
    EXPECT_EQ(Menurun::text(claim.Desc), "Thank you for Watching!");
    EXPECT_EQ(Menurun::text(claim.Videocoinstext), "+200 COINS");
    r.tap("Coinsclaimvideobutton");
    // The game's own ad screen: the video runs to its end.
    ASSERT_TRUE(services::AdScreen::current().showing());
    r.world.stepSeconds(12.5f);
    // 50 from the first reward and 200 from the video. Paying the video twice would give 450, and
    // paying the first reward again 300.
    EXPECT_EQ(Upgradepage::CheckCash(), 250);
    EXPECT_FALSE(claim.object().activeSelf());
    const auto& calls = r.world.services().bridge->calls;
    ASSERT_FALSE(calls.empty());
    // The toast is the last call on the bridge and stands in for the second claim popup.
    EXPECT_EQ(calls.back().method, "ShowToastMessage");
    EXPECT_EQ(calls.back().args, std::vector<std::string>{"200 Coins added successfully"});
}

TEST(Popups, BackKeyOnlineShowsHidesAndShowsThePluginsExitPage) {
    Menurun r;
    r.boot();
    r.manager->ExitLink = "https://primalscope.example/exit";
    // Each press flips the page, and the handler's showExitView flag holds whether the next one
    // shows or hides it.
    r.key("escape");
    r.key("escape");
    r.key("escape");
    EXPECT_EQ(r.pluginCalls(),
              (std::vector<std::string>{"showExitView", "hideWebView", "showExitView"}));
    EXPECT_EQ(r.world.services().bridge->calls.back().args,
              (std::vector<std::string>{r.manager->ExitLink, r.manager->Applicationid}));
    EXPECT_TRUE(WebViewController::instance->showExitView);
    EXPECT_FALSE(ExitPopHandler::instance->isNativeExtiOpened);
    // The plugin says it hid the page: the next press shows it again.
    WebViewController::instance->onWebViewHidden("");
    // Without the callback this press would hide the page, as the second one did, because the flag
    // would still say that it is showing.
    r.key("escape");
    EXPECT_EQ(r.pluginCalls().back(), "showExitView");
}

TEST(Popups, BackKeyOfflineOrWithoutAnExitPageOpensTheGamesOwnExitPopup) {
    for (bool online : {false, true}) {
        SCOPED_TRACE(online ? "online, no exit page" : "offline");
        Menurun r;
        r.boot(online);
        // Each pass breaks just one of the two conditions: offline there is a link but no
        // connection, online there is a connection but no link.
        r.manager->ExitLink = online ? "" : "https://primalscope.example/exit";
        ExitPopHandler& exit = *ExitPopHandler::instance;
        r.key("escape");
        EXPECT_TRUE(exit.isNativeExtiOpened);
        EXPECT_TRUE(exit.ExitInNoNet->activeSelf());
        r.world.stepSeconds(1.0f);
        EXPECT_NEAR(exit.PopUp->transform().localScale.x, 1.0f, 1e-3f);
        r.key("escape");
        EXPECT_FALSE(exit.isNativeExtiOpened);
        EXPECT_FALSE(exit.ExitInNoNet->activeSelf());
        // Neither the opening nor the closing press may reach the plugin when the game shows its
        // own popup.
        EXPECT_TRUE(r.pluginCalls().empty());
        // The second press closed the popup, so it is opened once more to reach its quit button.
        r.key("escape");
        r.tap("Quityesbutton");
        EXPECT_TRUE(r.world.engine().quitRequested());
    }
}

TEST(Popups, OnTheDesktopTheExitPageIsAPanelThatAnswersLikeThePlugin) {
    Menurun r;
    // Takes the place of the recording bridge and goes in before boot, so that start-up already
    // runs with the desktop one.
    services::DeviceBridge::install(std::make_shared<services::DesktopDeviceBridge>());
    r.boot();
    r.manager->ExitLink = "https://primalscope.example/exit";
    // Looked up in the persistent scene and not in the menu, and found while the page is still
    // closed.
    engine::SceneObject* page = r.world.engine().scenes().persistentScene().findObject("Webview");
    ASSERT_NE(page, nullptr);
    r.key("escape");
    ASSERT_TRUE(page->activeSelf());
    EXPECT_EQ(engine::Ui::findByName("Webviewtitle")->getComponent<engine::Text>()->text,
              "LEAVING ALREADY?");
    r.tap("Webviewopenbutton");
    EXPECT_EQ(r.opened(), std::vector<std::string>{r.manager->ExitLink});
    // Staying hides the page and tells the bridge, as the plugin's callback does.
    r.tap("Webviewstaybutton");
    EXPECT_FALSE(page->activeSelf());
    EXPECT_FALSE(WebViewController::instance->showExitView);
    // One press is enough to bring the page back, which proves that staying reset the flag and did
    // not merely hide the panel.
    r.key("escape");
    EXPECT_TRUE(page->activeSelf());
    r.key("escape");  // the back key closes it too
    EXPECT_FALSE(page->activeSelf());
    r.key("escape");
    r.tap("Webviewleavebutton");
    EXPECT_TRUE(r.world.engine().quitRequested());
}

}  // namespace

namespace {

TEST(Popups, TheGamesOwnPromotionsFillTheMoreGamesPanelAndTheMenuAdPage) {
    Menurun r;
    // Started offline, so the pictures and links checked below have to come with the game.
    r.boot(false);
    ASSERT_FALSE(r.manager->MgImgList.empty());
    ASSERT_NE(r.manager->MgImgList[0], nullptr);
    EXPECT_EQ(MenuAdPageHandler::instance->MenuAdImg->sprite, r.manager->menuAdImg);
    r.tap("Moregamesbutton");
    MoreGamesHandler& panel = *MoreGamesHandler::instance;
    ASSERT_TRUE(panel.object().activeSelf());
    ASSERT_TRUE(panel.MGList[0]->activeSelf());
    EXPECT_EQ(panel.MGList[0]->find("Gamepicture")->getComponent<engine::UiImage>()->sprite,
              r.manager->MgImgList[0]);
    // Buttons count from one and the lists from zero, so Moregame1 has to open the link at index
    // 0.
    r.tap("Moregame1");
    EXPECT_EQ(r.opened(), std::vector<std::string>{r.manager->MgLinkToList[0]});
}

// A box over the menu hides what is under it: through a translucent one the menu's title and
// buttons read as part of the popup.
TEST(Popups, EveryPopupBoxIsSolid) {
    Menurun r;
    r.boot();
    int boxes = 0;
    // Passing true includes inactive objects, so popups that are closed at this moment are
    // examined as well.
    for (Buttonanim* pop : r.world.engine().findObjectsOfType<Buttonanim>(true)) {
        auto* box = pop->object().getComponent<engine::UiImage>();
        // The way home's loading screen shares the canvas but covers the screen itself.
        bool popup = false, loading = false;
        // Walks up through all ancestors, since the canvas may be several levels above and a
        // Loading object anywhere on the way rules the box out.
        for (engine::SceneObject* o = pop->object().parent(); o; o = o->parent()) {
            popup = popup || o->name == "Popupcanvas";
            loading = loading || o->name == "Loading";
        }
        popup = popup && !loading;
        // Leaves out animated objects outside the popups, those without an image, and buttons,
        // which carry a Selectable and may have their own look.
        if (!popup || !box || pop->object().getComponent<engine::Selectable>()) continue;
        SCOPED_TRACE(pop->object().parent()->name + "/" + pop->object().name);
        EXPECT_FLOAT_EQ(box->color.a, 1.0f);
        ++boxes;
    }
    // Guards against a search that matches nothing, in which case no box would have been checked
    // and the test would still pass.
    EXPECT_GT(boxes, 5);
}

// The menu-ad page's badge and close button stay on the picture's top corners on any window.
TEST(Popups, TheMenuAdBadgeAndCloseButtonSitOnThePicturesCorners) {
    Menurun r;
    r.boot();
    MenuAdPageHandler::instance->Open();
    r.world.stepSeconds(4.0f);  // the close button grows in after 2.5 s
    // The name has to be on screen, because the result of findByName is dereferenced without a
    // check.
    auto rect = [](const char* name) {
        return engine::Ui::screenRect(engine::RectTransform::of(*engine::Ui::findByName(name)));
    };
    // The comparisons are strict, so a corner that lies exactly on the edge does not count as
    // held.
    auto holds = [](const engine::UiRect& box, glm::vec2 p) {
        return p.x > box.x && p.x < box.x + box.width && p.y > box.y && p.y < box.y + box.height;
    };
    // A wide, a squarer and a very wide window, so an anchor that fits just one shape shows up.
    for (glm::ivec2 win : {glm::ivec2(1280, 720), glm::ivec2(1024, 768), glm::ivec2(2560, 1080)}) {
        SCOPED_TRACE(std::to_string(win.x) + "x" + std::to_string(win.y));
        engine::Screen::setSize(win.x, win.y);
        // Lets the canvas lay itself out for the new size before the rectangles are read.
        r.world.step(2);
        const engine::UiRect picture = rect("Menuadimage");
        const float top = picture.y + picture.height;  // screen rectangles run bottom up
        // The 30 units are meant for a window 720 high and grow with its height: 30 pixels at 720,
        // 32 at 768 and 45 at 1080.
        EXPECT_TRUE(holds(rect("Adbadge"), {picture.x + 30.0f * win.y / 720.0f, top}));
        EXPECT_TRUE(holds(rect("Menuadclosebutton"), {picture.x + picture.width, top}));
    }
    // The size is set on Screen itself and not on this test's world, so it is put back for tests
    // that follow.
    engine::Screen::setSize(1280, 720);
}

}  // namespace
