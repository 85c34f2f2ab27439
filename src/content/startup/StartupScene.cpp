#include "content/startup/StartupScene.h"

#include <filesystem>

#include "content/Assets.h"
#include "content/Game.h"
#include "content/WarmUp.h"
#include "content/ads/AdOverlay.h"
#include "content/art/IconArt.h"
#include "content/loading/LoadingScreen.h"
#include "content/menu/ButtonFeel.h"
#include "content/startup/DailyRewardPopup.h"
#include "content/startup/PromotionPages.h"
#include "content/startup/RewardPopups.h"
#include "content/theme/GameTables.h"
#include "content/theme/HudStyle.h"
#include "menus/Keybutton.h"
#include "menus/Legalpanel.h"
#include "menus/Menukeys.h"
#include "menus/Notifynow.h"
#include "monetisation/AdNetworkDHandler.h"
#include "monetisation/AllAdsHandler.h"
#include "monetisation/AnalyticsSetup.h"
#include "monetisation/CrashReportInit.h"
#include "monetisation/ProgressAnalyticsController.h"
#include "monetisation/RewardCallbacksHandler.h"
#include "monetisation/Session_N_PageNav_CountDisplay.h"
#include "monetisation/SocialSdkHandler.h"
#include "monetisation/WebViewController.h"
#include "monetisation/WelcomePageHandler.h"
#include "monetisation/XMLLoadHandler.h"
#include "platform/engine/audio/AudioSource.h"
#include "platform/engine/core/Engine.h"
#include "platform/engine/core/Log.h"
#include "platform/engine/core/Random.h"
#include "platform/engine/core/Scene.h"
#include "platform/engine/render/Camera.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/engine/ui/ScrollRect.h"
#include "platform/engine/ui/Text.h"
#include "platform/engine/ui/UiImage.h"
#include "shell/AdManager.h"
#include "shell/DevMode.h"
#include "shell/DontDestroyOnLoad.h"

namespace content {

namespace {
std::string& remoteBaseSetting() {
    static std::string url;
    return url;
}
}  // namespace

void setRemoteBase(std::string url) {
    remoteBaseSetting() = std::move(url);
}
const std::string& remoteBase() {
    return remoteBaseSetting();
}

namespace {

using engine::UiPlacement;
using S = HudStyle;

constexpr int kWelcomeGift = 500;
// What the coins-claim popup's second video pays.
constexpr int kSecondVideoCoins = 200;

void welcomePage(engine::SceneObject& canvas) {
    engine::SceneObject& page =
        S::flat(canvas, "Welcomepage", UiPlacement::fill(), {0.01f, 0.02f, 0.03f, 0.82f}).object();
    auto& handler = page.addComponent<WelcomePageHandler>();

    engine::SceneObject& popup =
        S::headedPanel(page, "PopUp", UiPlacement::centered({0, 0}, {760, 580}),
                       {0.16f, 0.12f, 0.05f, 0.95f}, "WELCOME, HUNTER!")
            .object();
    handler.PopUp = &popup;

    engine::Text& desc = S::text(
        popup, "Desc", UiPlacement::at({0.5f, 1.0f}, {0, -104}, {660, 110}),
        "Track and take down prehistoric beasts across five wild lands. Claim your gift of " +
            std::to_string(kWelcomeGift) + " coins to gear up in the armoury.",
        24, S::kText);
    desc.lineSpacing = 1.15f;
    handler.Desc = &desc;

    // The coin and the claim button span the same width as EXIT and ACCEPT beneath them:
    // 600 units, from -300 to 300.
    engine::Ui::makeImage(popup, "Coinicon", UiPlacement::centered({-266, -10}, {68, 68}),
                          content::IconArt::make(content::IconArt::Icon::Coin, 96, S::kAccent))
        .raycastTarget = false;
    handler.ClaimBtn =
        &S::button(popup, "Claimbutton", UiPlacement::centered({40, -10}, {520, 72}),
                   "CLAIM " + std::to_string(kWelcomeGift) + " COINS", {0.85f, 0.58f, 0.12f, 1.0f},
                   [&handler] { handler.claimBtnClick(); });
    handler.Claimlabel = handler.ClaimBtn->object().find("Text")->getComponent<engine::Text>();
    handler.Claimedtext = std::to_string(kWelcomeGift) + " COINS CLAIMED";
    S::button(popup, "Exitbutton", UiPlacement::centered({-180, -104}, {240, 72}), "EXIT", S::kStop,
              [&handler] { handler.Closeappclicked(); });
    S::button(popup, "Acceptbutton", UiPlacement::centered({140, -104}, {320, 72}), "ACCEPT & PLAY",
              S::kGo, [&handler] { handler.Acceptbuttonclicked(); })
        .object()
        .addComponent<Keybutton>()
        .role = Keybutton::Role::Default;

    S::text(popup, "Legal", UiPlacement::at({0.5f, 0.0f}, {0, 94}, {700, 28}),
            "By playing you accept our terms and privacy policy.", 18, S::kTextDim);
    S::button(popup, "Termsbutton", UiPlacement::at({0.5f, 0.0f}, {-125, 36}, {230, 42}),
              "Terms of Service", S::kSteel, [&handler] { handler.Termsbuttonclicked(); });
    S::button(popup, "Privacybutton", UiPlacement::at({0.5f, 0.0f}, {125, 36}, {230, 42}),
              "Privacy Policy", S::kSteel, [&handler] { handler.Privacypolicyclicked(); });
}

/// The legal pages as text, over everything, for when no browser can show them.
void legalPanel(engine::SceneObject& canvas) {
    engine::SceneObject& root =
        S::flat(canvas, "Legalpanel", UiPlacement::fill(), {0.0f, 0.0f, 0.0f, 0.75f}).object();
    auto& panel = root.addComponent<Legalpanel>();
    engine::SceneObject& box = S::panel(root, "Legalbox", UiPlacement::centered({0, 0}, {900, 620}),
                                        {0.06f, 0.09f, 0.12f, 1.0f})
                                   .object();
    panel.Titletext = &S::text(box, "Legaltitle", UiPlacement::at({0.5f, 1}, {0, -24}, {700, 50}),
                               "", 36, S::kText, true);
    S::flat(box, "Legalrule", UiPlacement::at({0.5f, 1}, {0, -80}, {200, 3}), S::kAccent)
        .raycastTarget = false;
    engine::Button& close = S::iconButton(
        box, "Legalclosebutton", UiPlacement::at({1, 1}, {-18, -18}, {60, 60}),
        content::IconArt::make(content::IconArt::Icon::Close, 64), [&panel] { panel.Close(); });
    close.object().addComponent<Keybutton>().role = Keybutton::Role::Back;

    engine::ScrollRect& view =
        engine::Ui::makeScrollView(box, "Legalscroll", UiPlacement::fill(28, 28, 28, 100), true);
    view.object().getComponent<engine::UiImage>()->color = {0.0f, 0.0f, 0.0f, 0.25f};
    view.scrollStep = 60.0f;
    panel.Bodycontent = view.content;
    engine::Text& body = S::text(view.content->object(), "Legaltext",
                                 UiPlacement::fill(20, 20, 20, 20), "", 20, S::kText);
    body.lineSpacing = 1.2f;
    body.alignment = engine::Text::Alignment::UpperLeft;
    body.raycastTarget = false;
    panel.Bodytext = &body;
}

/// Where the game's own page `name` is shipped, as an absolute path.
std::string legalPage(const char* name) {
    std::error_code ec;
    auto path = std::filesystem::absolute(std::filesystem::path(assetsDir()) / "legal" / name, ec);
    return (ec ? std::filesystem::path(assetsDir()) / "legal" / name : path).string();
}

/// The game's own configuration documents and their pictures.
std::string shippedDocuments() {
    std::error_code ec;
    auto path = std::filesystem::absolute(std::filesystem::path(assetsDir()) / "remote", ec);
    return (ec ? std::filesystem::path(assetsDir()) / "remote" : path).string();
}

engine::SceneObject& loadingOverlay(engine::SceneObject& canvas) {
    // Up to 8 s while the menu is waited for: the spinner shows the game is not stuck.
    const auto& hints = gameTables().RandomLoadingtexts;
    std::string hint = hints.empty() ? std::string()
                                     : hints[static_cast<std::size_t>(engine::Random::range(
                                           0, static_cast<int>(hints.size())))];
    engine::SceneObject& o = *loadingScreen(canvas, "Loading", "LOADING", hint).root;
    // Nothing measurable loads here: no bar, only the spinner.
    for (const char* part : {"Progresstrack", "Progressfill", "Loadingnumber", "Percent"})
        if (engine::SceneObject* p = o.find(part)) p->setActive(false);
    o.setActive(false);
    return o;
}

engine::SceneObject& splashBackdrop(engine::SceneObject& canvas) {
    // Black behind the splash and a raycast target, so touches meanwhile reach nothing below.
    engine::SceneObject& o =
        S::flat(canvas, "Splashbackdrop", UiPlacement::fill(), {0.0f, 0.0f, 0.0f, 1.0f}).object();
    o.setActive(false);
    return o;
}

void devBanner(engine::SceneObject& canvas) {
    // Tells a developer the keyboard shortcuts are live; over every scene of the run.
    engine::SceneObject& o =
        S::panel(canvas, "Devbanner", UiPlacement::at({0.0f, 0.0f}, {12, 12}, {150, 34}),
                 {0.55f, 0.12f, 0.10f, 0.85f})
            .object();
    o.getComponent<engine::UiImage>()->raycastTarget = false;
    S::text(o, "Text", UiPlacement::fill(), "DEV MODE", 16, S::kText, true);
    // The session number on its own plate beside it, for whoever reads a report or a
    // screenshot; wide enough for any count.
    UiPlacement beside = UiPlacement::at({1.0f, 0.5f}, {8, 0}, {250, 34});
    beside.pivot = {0.0f, 0.5f};
    engine::Text& count = S::caption(o, "Sessioncount", beside, "", 15);
    count.object().addComponent<Session_N_PageNav_CountDisplay>().isSessionNavteCount = true;
    o.setActive(DevMode::Enabled);
}

}  // namespace

void buildStartupScene(engine::Scene& scene) {
    engine::SceneObject& view = scene.createObject("Startupcamera");
    auto& cam = view.addComponent<engine::Camera>();
    cam.clearFlags = engine::Camera::ClearFlags::SolidColor;
    cam.backgroundColor = {0.0f, 0.0f, 0.0f, 1.0f};

    engine::SceneObject& root = scene.createObject("Gamemanager");
    auto& manager = root.addComponent<AdManager>();
    root.addComponent<DontDestroyOnLoad>();
    // The ad framework lives beside the game manager for the whole run.
    root.addComponent<RewardCallbacksHandler>();
    root.addComponent<AllAdsHandler>();
    root.addComponent<AdNetworkDHandler>();
    root.addComponent<WebViewController>();
    // After the game manager, so its documents are read before the manager's first frame.
    root.addComponent<XMLLoadHandler>().Shippedfolder = shippedDocuments();
    root.addComponent<AnalyticsSetup>();
    root.addComponent<ProgressAnalyticsController>();
    root.addComponent<CrashReportInit>();
    root.addComponent<SocialSdkHandler>();
    root.addComponent<Notifynow>().Allnotificaiontexts = {
        "The herds are on the move. Your scope is waiting, hunter!",
        "Fresh tracks by the river. Come back and take the shot!",
        "A new beast roams the valley. Are you ready?",
    };
    manager.Game_Category = AdManager::GameCategory::Action;
    manager.Remotebaseurl = remoteBase();
    manager.WelcomeGiftReward = kWelcomeGift;
    manager.RewardToWatchAnotherVideo = kSecondVideoCoins;
    manager.Privacypolicyurl = legalPage("privacy.html");
    manager.Termofserviceurl = legalPage("terms.html");

    // Drawn over every scene of the run. Popups come first; the last three children are
    // overlays, which closing all popups leaves alone.
    engine::Canvas& canvas = engine::Ui::makeCanvas("Popupcanvas", 100, &root);
    canvas.scaleMode = engine::Canvas::ScaleMode::Expand;  // as the menu's pages under it
    manager.Canvasobj = &canvas.object().transform();
    welcomePage(canvas.object());
    buildDailyRewardPopup(canvas.object(), canvas.object());
    auto& popupSound = canvas.object().addComponent<engine::AudioSource>();
    popupSound.volume = 0.8f;
    buildPromotionPages(canvas.object(), popupSound);
    buildRewardPopups(canvas.object(), popupSound);
    legalPanel(canvas.object());
    manager.Loading = &loadingOverlay(canvas.object());
    manager.Splashbackdrop = &splashBackdrop(canvas.object());
    devBanner(canvas.object());
    // Escape and Enter on the popups, whatever scene is under them.
    canvas.object().addComponent<Menukeys>();
    ButtonFeel::addToButtons(canvas.object());
    // Ads go over everything, popups included; Escape closes one once it may be closed.
    ButtonFeel::addToButtons(buildAdOverlay(root).object());

    // The menu's pictures and music are made while the splash and the start-up wait show.
    auto& warm = scene.createObject("Warmup").addComponent<WarmUp>();
    warm.jobs = menuWarmUp();
    manager.Menuprepared = [ref = engine::Ref<WarmUp>(&warm)] { return !ref || ref->done(); };
}

void addStartupScene(engine::SceneManager& scenes) {
    gameTables();  // a bad table is reported before anything runs
    if (scenes.sceneCount() != 0)
        engine::Log::error("------ the start-up scene must be the first of the build list ------");
    scenes.add(kStartupSceneName, buildStartupScene);
}

}  // namespace content
