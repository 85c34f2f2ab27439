#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "content/startup/StartupScene.h"
#include "menus/Dailyrewardscript.h"
#include "menus/Legalpanel.h"
#include "menus/Upgradepage.h"
#include "monetisation/Crosspromotion.h"
#include "monetisation/WelcomePageHandler.h"
#include "monetisation/XMLLoadHandler.h"
#include "platform/engine/core/Engine.h"
#include "platform/engine/core/Log.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/Text.h"
#include "platform/engine/ui/Ui.h"
#include "platform/services/Prefs.h"
#include "platform/services/Reachability.h"
#include "shell/AdManager.h"
#include "shell/DevMode.h"
#include "support/World.h"

namespace {

using services::Prefs;

/// The real start-up scene with stand-ins for the menu (build index 1) and the loading scene.
class Startup : public ::testing::Test {
  protected:
    Startup() {
        auto& scenes = world.engine().scenes();
        scenes.add(content::kStartupSceneName, [this](engine::Scene& scene) {
            content::buildStartupScene(scene);
            // A game without its own documents waits for fetched ones, 8 s at most.
            if (!shippedDocuments)
                scene.findObject("Gamemanager")
                    ->getComponent<XMLLoadHandler>()
                    ->Shippedfolder.clear();
        });
        scenes.add("Menu", [this](engine::Scene&) { ++menuLoads; });
        scenes.add("Loading", [](engine::Scene&) {});
    }

    void boot() {
        world.engine().scenes().loadNow(0);
        world.step();
    }
    bool onScreen(const char* name) { return engine::Ui::findByName(name) != nullptr; }
    /// A tap in the middle of a UI object, as a player's finger would make it.
    void tap(const char* name) {
        engine::SceneObject* o = engine::Ui::findByName(name);
        ASSERT_NE(o, nullptr) << name;
        world.input().tap(engine::Ui::screenCenter(*o));
        world.stepSeconds(0.6f);  // a popup that opens again has slid in by then
    }
    std::string scene() { return world.scene().name(); }

    testing_support::World world;
    int menuLoads = 0;
    bool shippedDocuments = true;
};

TEST_F(Startup, FirstStartCountsSessionOneAndShowsTheWelcomePageAfterTheSplash) {
    boot();
    EXPECT_EQ(Prefs::GetInt("SessionCount"), 1);
    EXPECT_EQ(AdManager::instance->SessionCount, 1);
    ASSERT_EQ(world.services().splash->played().size(), 1u);
    EXPECT_EQ(world.services().splash->played()[0], "SplashVideo.mp4");
    EXPECT_TRUE(WelcomePageHandler::instance->object().activeSelf());
    EXPECT_TRUE(onScreen("Splashbackdrop"));
    // The page slides in from above over 0.4 s.
    const glm::vec3& slide = WelcomePageHandler::instance->PopUp->transform().localPosition;
    EXPECT_GT(slide.y, 500.0f);

    // A tap during the splash reaches nothing under it.
    world.stepSeconds(0.5f);
    EXPECT_NEAR(slide.y, 0.0f, 1.0f);
    tap("Claimbutton");
    EXPECT_EQ(Upgradepage::CheckCash(), 0);
    world.stepSeconds(2.0f);
    EXPECT_FALSE(onScreen("Splashbackdrop"));

    world.stepSeconds(10.0f);
    EXPECT_EQ(menuLoads, 0);  // the welcome page must be answered first
    EXPECT_EQ(scene(), "Startup");
}

TEST_F(Startup, ClaimPaysOnceThenAcceptOpensTheMenuAtOnce) {
    boot();
    world.stepSeconds(2.5f);
    // The coin and the claim button span the row of EXIT and ACCEPT beneath them.
    auto rect = [](const char* name) {
        return engine::Ui::screenRect(
            *engine::Ui::findByName(name)->getComponent<engine::RectTransform>());
    };
    EXPECT_NEAR(rect("Coinicon").x, rect("Exitbutton").x, 0.5f);
    EXPECT_NEAR(rect("Claimbutton").x + rect("Claimbutton").width,
                rect("Acceptbutton").x + rect("Acceptbutton").width, 0.5f);
    tap("Claimbutton");
    EXPECT_EQ(Upgradepage::CheckCash(), 500);
    EXPECT_FALSE(WelcomePageHandler::instance->ClaimBtn->interactable);
    EXPECT_EQ(WelcomePageHandler::instance->Claimlabel->text, "500 COINS CLAIMED");
    EXPECT_TRUE(WelcomePageHandler::instance->object().activeSelf());  // back for the acceptance
    EXPECT_FALSE(Prefs::HasKey("IsGotWelcomeGift"));
    tap("Claimbutton");
    EXPECT_EQ(Upgradepage::CheckCash(), 500);

    // The game's own documents are in: nothing more to wait for.
    tap("Acceptbutton");
    EXPECT_EQ(Prefs::GetString("IsGotWelcomeGift"), "true");
    EXPECT_FALSE(WelcomePageHandler::instance->object().activeSelf());
    EXPECT_EQ(menuLoads, 1);
    EXPECT_EQ(scene(), "Menu");
    EXPECT_FALSE(onScreen("Loading"));
    EXPECT_TRUE(AdManager::instance->IsMenuLoaded);
}

TEST_F(Startup, LaterStartSkipsTheWelcomePageAndKeepsTheManagerAcrossLoads) {
    Prefs::SetString("IsGotWelcomeGift", "true");
    Prefs::SetInt("SessionCount", 1);
    boot();
    EXPECT_EQ(Prefs::GetInt("SessionCount"), 2);
    EXPECT_FALSE(WelcomePageHandler::instance->object().activeSelf());
    world.stepSeconds(1.9f);
    EXPECT_EQ(menuLoads, 0);  // the splash still plays
    world.stepSeconds(0.2f);
    EXPECT_EQ(menuLoads, 1);

    // The manager, its popup canvas and its popups live on in the menu scene.
    AdManager* manager = AdManager::instance;
    ASSERT_NE(manager, nullptr);
    EXPECT_EQ(manager->object().name, "AdManager");
    EXPECT_EQ(world.engine().find("AdManager"), &manager->object());
    std::vector<std::string> popups;
    for (engine::SceneObject* p : manager->Allpopups) popups.push_back(p->name);
    EXPECT_EQ(popups, (std::vector<std::string>{"Welcomepage", "Dailyrewardpopup", "Menuadpage",
                                                "Moregamespanel", "Webview", "Ratepopup",
                                                "Sharepopup", "Coinsclaimpopup", "Legalpanel"}));
    EXPECT_EQ(manager->Allpopups[0], &WelcomePageHandler::instance->object());
    EXPECT_EQ(manager->Allpopups[1], &Dailyrewardscript::Obj->object());
    // None is open while nothing asked for one.
    EXPECT_FALSE(AdManager::Checkanyactivepopupmethod());
    world.engine().scenes().loadNow(2);
    world.step();
    EXPECT_EQ(AdManager::instance, manager);
    world.stepSeconds(9.0f);
    EXPECT_EQ(menuLoads, 1);  // the menu is opened once a run
}

TEST_F(Startup, WithoutItsOwnDocumentsTheMenuWaitsEightSecondsAtMost) {
    shippedDocuments = false;
    Prefs::SetString("IsGotWelcomeGift", "true");
    boot();
    world.stepSeconds(7.9f);
    EXPECT_EQ(menuLoads, 0);
    world.stepSeconds(0.2f);
    EXPECT_EQ(menuLoads, 1);
}

TEST_F(Startup, TheWaitForTheMenuShowsAMovingLoadingScreen) {
    shippedDocuments = false;
    Prefs::SetString("IsGotWelcomeGift", "true");
    boot();
    world.stepSeconds(2.0f);
    engine::SceneObject* loading = AdManager::instance->Loading;
    ASSERT_TRUE(loading && loading->activeInHierarchy());
    engine::SceneObject* spinner = loading->find("Spinner");
    ASSERT_TRUE(spinner && spinner->activeInHierarchy());
    const glm::quat before = spinner->transform().localRotation;
    world.stepSeconds(0.25f);
    EXPECT_NE(spinner->transform().localRotation, before);
    EXPECT_NE(loading->find("Hintpanel/Hinttext")->getComponent<engine::Text>()->text, "");
}

TEST_F(Startup, TheWaitForTheMenuCountsRealSecondsThroughLongFrames) {
    shippedDocuments = false;
    Prefs::SetString("IsGotWelcomeGift", "true");
    boot();
    // Long first frames of a window: 7.5 s of real time, but only 1 s of game time (each
    // frame's game step is capped).
    world.step(3, 2.5f);
    EXPECT_EQ(menuLoads, 0);
    world.step(1, 0.6f);
    EXPECT_EQ(menuLoads, 1);
}

TEST_F(Startup, TheGamesOwnDocumentsApplyWholeOfflineWithTheirPictures) {
    services::Reachability::setMode(services::Reachability::Mode::Unreachable);
    boot();
    const XMLLoadHandler* loader = XMLLoadHandler::instance;
    ASSERT_NE(loader, nullptr);
    ASSERT_GE(loader->Records.size(), 2u);
    for (int i = 0; i < 2; ++i) {
        SCOPED_TRACE(loader->Records[i].document);
        EXPECT_EQ(loader->Records[i].source, XMLLoadHandler::Source::Shipped);
        EXPECT_TRUE(loader->Records[i].whole) << loader->Records[i].reason;
    }
    const AdManager* m = AdManager::instance;
    ASSERT_NE(m->menuAdImg, nullptr);
    EXPECT_GT(m->menuAdImg->width, 0);
    EXPECT_EQ(m->MenuAdLinkTo.rfind("https://", 0), 0u);
    // Every slot of the cross-promotion has its picture and a web address to lead to.
    auto entries = Crosspromotion::Entries();
    ASSERT_EQ(entries.size(), 10u);
    for (const auto& e : entries) {
        SCOPED_TRACE(e.picturelink);
        EXPECT_NE(e.picture, nullptr);
        EXPECT_EQ(e.linkto.rfind("https://", 0), 0u);
    }
    EXPECT_FALSE(m->RatingPopInLevels.empty());
    EXPECT_FALSE(engine::Log::contains("No Internet Connection"));  // no remote address is set
}

TEST_F(Startup, TheGamesOwnLegalPagesOpenInTheBrowser) {
    boot();
    world.stepSeconds(2.5f);
    tap("Termsbutton");
    tap("Privacybutton");
    const auto& opened = world.services().browser->opened();
    ASSERT_EQ(opened.size(), 2u);
    EXPECT_EQ(opened[0].rfind("file:///", 0), 0u) << opened[0];
    EXPECT_NE(opened[0].find("/legal/terms.html"), std::string::npos) << opened[0];
    EXPECT_NE(opened[1].find("/legal/privacy.html"), std::string::npos) << opened[1];
    EXPECT_FALSE(Legalpanel::instance->object().activeSelf());
    tap("Exitbutton");
    EXPECT_TRUE(world.engine().quitRequested());
}

TEST_F(Startup, TheDevBannerAndTheSessionCountSitSideBySide) {
    DevMode::Enabled = true;
    Prefs::SetInt("SessionCount", 2147483646);  // the widest count there is, once counted
    boot();
    world.stepSeconds(0.6f);  // the count is written half a second in
    engine::SceneObject* banner = engine::Ui::findByName("Devbanner");
    engine::SceneObject* count = engine::Ui::findByName("Sessioncount");
    ASSERT_NE(banner, nullptr);
    ASSERT_NE(count, nullptr);
    const engine::Text& label = *count->getComponent<engine::Text>();
    EXPECT_EQ(label.text, "SessionCount=2147483647");
    const engine::UiRect b = engine::Ui::screenRect(engine::RectTransform::of(*banner));
    const engine::UiRect c = engine::Ui::screenRect(engine::RectTransform::of(*count));
    EXPECT_GE(c.x, b.x + b.width);
    EXPECT_LE(label.preferredWidth(), c.width);
}

TEST_F(Startup, WithoutABrowserALegalPageShowsAsTextInTheGameAndEscapeClosesIt) {
    world.services().browser->cannotStart = true;
    boot();
    world.stepSeconds(2.5f);
    tap("Privacybutton");
    Legalpanel& panel = *Legalpanel::instance;
    ASSERT_TRUE(panel.object().activeSelf());
    EXPECT_EQ(panel.Titletext->text, "PRIVACY POLICY");
    const std::string& body = panel.Bodytext->text;
    EXPECT_NE(body.find("collects no personal information"), std::string::npos) << body;
    EXPECT_EQ(body.find('<'), std::string::npos);                  // no markup
    EXPECT_EQ(body.find("{"), std::string::npos);                  // nor the page's style sheet
    EXPECT_NE(body.find("\n- Your progress"), std::string::npos);  // list items on lines
    // The whole page fits the scrolled content, and the panel is what a tap reaches now.
    EXPECT_GE(panel.Bodycontent->rect().height,
              panel.Bodytext->preferredHeight(panel.Bodytext->rectTransform().rect().width));
    EXPECT_EQ(engine::Ui::interactableButtonsOnScreen(),
              std::vector<std::string>{"Legalclosebutton"});

    world.input().keyTap("escape");
    world.step(3);
    EXPECT_FALSE(panel.object().activeSelf());
    EXPECT_TRUE(WelcomePageHandler::instance->object().activeSelf());
    EXPECT_TRUE(world.services().browser->opened().empty());
}

}  // namespace

namespace {

TEST(WelcomeGift, IsPaidOncePerInstallationEvenWhenThePlayerLeavesAfterClaiming) {
    std::vector<services::Entry> saved;
    for (int start = 1; start <= 3; ++start) {
        SCOPED_TRACE(start);
        testing_support::World world;
        for (const auto& e : saved) world.services().store->put(e);
        auto& scenes = world.engine().scenes();
        content::addStartupScene(scenes);
        scenes.add("Menu", [](engine::Scene&) {});
        scenes.loadNow(0);
        world.step();
        world.stepSeconds(2.5f);
        ASSERT_TRUE(WelcomePageHandler::instance->object().activeSelf());
        auto& claim = *WelcomePageHandler::instance->ClaimBtn;
        // From the second start on the page says the gift is taken.
        EXPECT_EQ(claim.interactable, start == 1);
        WelcomePageHandler::instance->claimBtnClick();  // as its button does
        EXPECT_EQ(Upgradepage::CheckCash(), 500);
        EXPECT_EQ(WelcomePageHandler::instance->Claimlabel->text, "500 COINS CLAIMED");
        WelcomePageHandler::instance->Closeappclicked();  // "exit"
        EXPECT_TRUE(world.engine().quitRequested());
        saved = world.services().store->entries();
    }
}

}  // namespace
