/*
 * Runs start-up, adverts, popups and page analytics for the whole game. After the splash and a
 * welcome page or a wait, OpenMenuScene loads the menu; pages then report to RunActions, which
 * requests ads, schedules them by method name and sends events. Interstitials and rewarded videos
 * each have a rotation list of network codes, and an attempt to show one moves that rotation on.
 * Callbacks for ratings and rewards wait in a single field each, which is emptied before the call.
 * Other classes reach this object through the static instance.
 */
#include "shell/AdManager.h"

#include <algorithm>
#include <limits>

#include "menus/Legalpanel.h"
#include "menus/Upgradepage.h"
#include "menus/Watchvideoupgradescript.h"
#include "monetisation/AdEventLog.h"
#include "monetisation/AdNetworkDHandler.h"
#include "monetisation/AllAdsHandler.h"
#include "monetisation/AnalyticsSetup.h"
#include "monetisation/MenuAdPageHandler.h"
#include "monetisation/MoreGamesHandler.h"
#include "monetisation/ProgressAnalyticsController.h"
#include "monetisation/RatePopHandler.h"
#include "monetisation/RewardCallbacksHandler.h"
#include "monetisation/SharePopHandler.h"
#include "monetisation/SocialBtnsController.h"
#include "monetisation/WebViewController.h"
#include "monetisation/WelcomePageHandler.h"
#include "platform/engine/core/Engine.h"
#include "platform/engine/core/Log.h"
#include "platform/engine/core/Scene.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/engine/core/StaticState.h"
#include "platform/engine/input/Input.h"
#include "platform/services/Browser.h"
#include "platform/services/DeviceBridge.h"
#include "platform/services/Prefs.h"
#include "platform/services/Reachability.h"
#include "platform/services/SplashVideo.h"
#include "platform/services/Toast.h"
#include "platform/services/ads/AdScreen.h"
#include "shell/AdRotation.h"
#include "shell/DevMode.h"

AdManager* AdManager::instance = nullptr;
bool AdManager::Checkisanyupgradepopupopened = false;

PRIMAL_STATIC_RESET(AdManager, {
    AdManager::instance = nullptr;
    AdManager::Checkisanyupgradepopupopened = false;
});

// Each category has its own document. A value outside the enum gives nullptr, which awake turns
// into an empty MenuAdUrl.
const char* AdManager::Menuaddocument(GameCategory category) {
    switch (category) {
        case AdManager::GameCategory::Driving:
            return "Driving.xml";
        case AdManager::GameCategory::Simulation:
            return "Simulation.xml";
        case AdManager::GameCategory::Action:
            return "Action.xml";
        case AdManager::GameCategory::Racing:
            return "Racing.xml";
        case AdManager::GameCategory::Casual:
            return "Casual.xml";
        case AdManager::GameCategory::Tapping:
            return "Tapping.xml";
        case AdManager::GameCategory::Match3:
            return "Match3.xml";
        case AdManager::GameCategory::Other:
            return "Innovative.xml";
    }
    return nullptr;
}

namespace {

// Codes start at 1 and the table at 0, so code 1 reads kNames[0]. Code 0, which codeAt returns for
// a missing slot, gives an empty name.
const char* networkName(int code) {
    if (code >= 1 && code <= 4) return services::AdNetworkSettingsTable::kNames[code - 1];
    return "";
}

bool contains(const std::vector<int>& list, int value) {
    return std::find(list.begin(), list.end(), value) != list.end();
}

// Any slot outside the list, including the -1 set before a rotation starts, reads as 0, and the
// switches on the code treat 0 as no network.
int codeAt(const std::vector<int>& list, int slot) {
    if (slot < 0 || slot >= static_cast<int>(list.size())) return 0;
    return list[static_cast<std::size_t>(slot)];
}

void logLine(const std::string& text) {
    engine::Log::info("------ " + text + " ------");
}

}  // namespace

// invoke finds methods by these names, as in invoke("ShowAd", LsAdDelay), so renaming a method
// means changing its strings too.
void AdManager::bindMethods(engine::MethodTable& t) {
    PRIMAL_BIND(t, AdManager, Opensessionbasedpopups);
    PRIMAL_BIND(t, AdManager, LoadFirstScene);
    PRIMAL_BIND(t, AdManager, ShowSocialBtns);
    PRIMAL_BIND(t, AdManager, HideSocialBtns);
    PRIMAL_BIND(t, AdManager, ShowLCMoreGames);
    PRIMAL_BIND(t, AdManager, HideLCMoreGames);
    PRIMAL_BIND(t, AdManager, Privacypolicybuttonfunction);
    PRIMAL_BIND(t, AdManager, Termsofserviceuttonfunction);
    PRIMAL_BIND(t, AdManager, SetInitialAdIndex);
    PRIMAL_BIND(t, AdManager, RequestAd);
    PRIMAL_BIND(t, AdManager, RequestAdWithDelay);
    PRIMAL_BIND(t, AdManager, ShowAd);
    PRIMAL_BIND(t, AdManager, RequestRewardVideo);
    PRIMAL_BIND(t, AdManager, RatePopupCheckDone);
    PRIMAL_BIND(t, AdManager, ShowRatePopUp);
    PRIMAL_BIND(t, AdManager, ShowSharePopUp);
    PRIMAL_BIND(t, AdManager, ShareIT);
    PRIMAL_BIND(t, AdManager, ShowMoreGames);
}

void AdManager::awake() {
    instance = this;
    // Makes the first request due at time 0: with a spacing of 30 the last ad counts as shown at
    // -30, and -30 + 30 = 0.
    LastAdShownTime = -static_cast<float>(AdDelay);
    // An empty base leaves both addresses as they were set. Otherwise a missing final slash is
    // added first, so that the document name does not run into the base.
    if (!Remotebaseurl.empty()) {
        std::string base = Remotebaseurl;
        if (base.back() != '/') base += '/';
        const char* document = Menuaddocument(Game_Category);
        AllCommonUrl = base + "allcomman.xml";
        MenuAdUrl = document ? base + document : std::string();
    }
    Playsplash();
    // The platform has no screen sleep time-out to lift: desktops do not dim a running game.
}

void AdManager::Playsplash() {
    // The backdrop also swallows touches, so nothing under the splash can be pressed.
    if (Splashbackdrop) Splashbackdrop->setActive(true);
    services::SplashVideo::current().play(kSplashVideo, [this] {
        // The video can end after this object has gone or been replaced. Only the pointer is
        // compared before any member is touched.
        if (instance != this) return;
        // OpenMenuScene waits for this flag when it opens the menu early.
        splashDone_ = true;
        if (Splashbackdrop) Splashbackdrop->setActive(false);
    });
}

void AdManager::onEnable() {
    sceneLoadedHandler_ = engine::Engine::current().scenes().onSceneLoaded(
        [this](engine::Scene& scene) { Onsceneloaded(scene); });
}

void AdManager::onDisable() {
    // A handler of 0 means not subscribed, and it is put back to 0 below, so a second disable does
    // not unsubscribe twice.
    if (sceneLoadedHandler_) engine::Engine::current().scenes().unsubscribe(sceneLoadedHandler_);
    sceneLoadedHandler_ = 0;
}

void AdManager::start() {
    if (Loading) Loading->setActive(true);
    LoadFirstScene();
    // The count stays at its largest value rather than wrap round to a "first run".
    int stored = services::Prefs::GetInt("SessionCount", 0);
    // The first launch reads 0 and stores 1, the value that Opensessionbasedpopups takes as the
    // first session.
    SessionCount = stored < std::numeric_limits<int>::max() ? stored + 1 : stored;
    services::Prefs::SetInt("SessionCount", SessionCount);
    object().name = "AdManager";
    SetInitialAdIndex();
    if (Canvasobj) {
        // The last three children of the popup canvas are overlays, never popups.
        const auto& children = Canvasobj->object().children();
        // Adding 3 to i avoids size() - 3, which would wrap to a huge number with fewer than three
        // children. With five children, the first two are taken.
        for (std::size_t i = 0; i + 3 < children.size(); ++i)
            Allpopups.push_back(children[i].get());
    }
}

void AdManager::onDestroy() {
    if (instance == this) instance = nullptr;
}

// On a first run this opens the welcome page and returns without scheduling the menu, so it has to
// be called again once the page is done. It returns early if the menu is already loaded.
void AdManager::LoadFirstScene() {
    if (Loading) Loading->setActive(false);
    if (!services::Prefs::HasKey("IsGotWelcomeGift")) {
        if (WelcomePageHandler::instance) {
            WelcomePageHandler::instance->Open();
            welcomeShown_ = true;
            return;
        }
        // Without a welcome page in the scene nobody could ever accept it: go on to the menu.
        engine::Log::warning(
            "------ AdManager: no welcome page in the scene; opening the menu ------");
    }
    if (IsMenuLoaded) return;
    if (Loading) Loading->setActive(true);
    // Counted from launch in real time, so a window's slow first frames fall inside the wait;
    // after the welcome page it counts from the page's close.
    float wait = menuAdImg || Startupdocuments ? 0.0f : kMenuWaitSeconds;
    // If the full wait were 5 s and 2 s had passed since launch, 3 s would remain; max keeps a
    // late start from giving a negative wait.
    if (!welcomeShown_) wait = std::max(0.0f, wait - engine::Time::realtimeSinceStartup());
    startRoutine(OpenMenuScene(wait, false));
}

void AdManager::Startupdocumentsready() {
    // Set before the early returns, so that a later LoadFirstScene finds it and starts with no
    // wait of its own.
    Startupdocuments = true;
    if (IsMenuLoaded) return;
    bool welcomeShowing =
        WelcomePageHandler::instance && WelcomePageHandler::instance->object().activeInHierarchy();
    // Until the welcome gift is accepted the menu must not open over the page; LoadFirstScene
    // takes over from there.
    if (welcomeShowing || services::Prefs::GetString("IsGotWelcomeGift", "") != "true") return;
    // The menu-ad picture's arrival has already asked for the menu.
    if (menuAdImg) return;
    startRoutine(OpenMenuScene(0.0f, true));
}

// More than one of these routines can be waiting at once, one from the timer and one from the
// documents. Each checks IsMenuLoaded after its wait, so the first to finish loads the menu and
// the others end.
engine::Routine AdManager::OpenMenuScene(float waitTime, bool IsFromXml) {
    // Real seconds: the first frames of a window are long, and the wait counts from launch.
    co_await engine::realSeconds(waitTime);
    // Early, the menu comes up once the splash is over and the start-up scene has made its
    // pictures and sounds, so its first frame does not stall; never past the start-up wait.
    auto ready = [this] {
        // Once the start-up limit has passed, an unfinished splash or preparation no longer holds
        // the menu back. A Menuprepared that is not set counts as prepared.
        return IsMenuLoaded || engine::Time::realtimeSinceStartup() >= kMenuWaitSeconds ||
               (splashDone_ && (!Menuprepared || Menuprepared()));
    };
    if (!ready()) co_await engine::until(ready);
    if (IsMenuLoaded) {
        engine::Log::info(std::string("------ OpenMenuScene (") +
                          (IsFromXml ? "picture" : "timer") + "): the menu is already open ------");
        co_return;
    }
    engine::Log::info(std::string("------ OpenMenuScene (") + (IsFromXml ? "picture" : "timer") +
                      "): opening the menu ------");
    // Index 1 is the menu scene, the same index Onsceneloaded tests for.
    engine::Engine::current().scenes().loadScene(1);
    IsMenuLoaded = true;
}

void AdManager::Onsceneloaded(engine::Scene& scene) {
    if (scene.buildIndex() != 1) return;
    if (Loading) Loading->setActive(false);
    // The advert opens only once while IsMenuAdOpened stays set. If its picture has not arrived
    // yet the flag stays false, so a later load of the menu can still show it.
    if (AdInPages[0] == 1 && menuAdImg && !IsMenuAdOpened && MenuAdPageHandler::instance) {
        MenuAdPageHandler::instance->Open();
        IsMenuAdOpened = true;
    }
}

// Each page first does its ad and popup work, then sends its analytics, and calls the Pageevents
// listeners last. A page's ads are on when its entry in AdInPages holds the entry's index plus
// one: entry 1 must be 2, entry 3 must be 4. Six entries are read.
void AdManager::RunActions(PageType CurrentPage, int LvlNo, int score) {
    // Stored first because Checkanyupgradepopupinlevelcomplete looks up this level later.
    Currentlevelnumber = LvlNo;
    currentPage_ = CurrentPage;
    switch (CurrentPage) {
        case PageType::Menu:
            // Loaded here for the mission-selection and armoury pages that may follow.
            if (AdInPages[1] == 2 || AdInPages[2] == 3) RequestAd();
            invoke("Opensessionbasedpopups", PopUpDelayTime);
            RequestRewardVideo();
            break;
        case PageType::LvlSelection:
            RequestRewardVideo();
            // Only shows: the ad for this page was requested when the menu was reported.
            if (AdInPages[1] == 2) invoke("ShowAd", LsAdDelay);
            break;
        case PageType::Upgrade:
            RequestRewardVideo();
            if (AdInPages[2] == 3) invoke("ShowAd", LsAdDelay);
            break;
        case PageType::InGame:
            RequestRewardVideo();
            // Loaded here for the level's end pages.
            if (AdInPages[3] == 4 || AdInPages[4] == 5 || AdInPages[5] == 6) RequestAd();
            Checkisanyupgradepopupopened = false;
            break;
        case PageType::LC:
            // The share popup and the advert are scheduled separately, each with its own delay, so
            // the delays decide which comes first.
            CheckAndDisplayPopUp(LvlNo);
            if (AdInPages[3] == 4) invoke("ShowAd", LcAdDelay);
            Checkisanyupgradepopupopened = false;
            break;
        case PageType::LF:
            if (AdInPages[5] == 6) invoke("ShowAd", LfAdDelay);
            break;
        case PageType::PreLF:
            if (AdInPages[4] == 5) invoke("ShowAd", PreLfAdDelay);
            break;
    }
    // Every page ends with its progression event; four pages add a standard event after it.
    if (ProgressAnalyticsController::Instance)
        ProgressAnalyticsController::Instance->SetProgressEvent(CurrentPage, LvlNo, score);
    switch (CurrentPage) {
        case PageType::Menu:
            AnalyticsSetup::Setevent(LvlNo, "Menu");
            break;
        case PageType::InGame:
            AnalyticsSetup::Setevent(LvlNo, "Levelstart");
            break;
        case PageType::LC:
            AnalyticsSetup::Setevent(LvlNo, "Levelcomplete");
            break;
        case PageType::LF:
            AnalyticsSetup::Setevent(LvlNo, "Levelfail");
            break;
        default:
            break;
    }
    Pageevents.invoke(CurrentPage, LvlNo, score);
}

void AdManager::Opensessionbasedpopups() {
    // The first session passes without popups. The flag is only read here; this method does not
    // set it.
    if (Sessionpopupopened || SessionCount == 1) return;
    Sessionpopups.invoke();
}

void AdManager::ShowRatePopWithCallback(int LvlNo, RatePopupCallback SuccessCallback) {
    // Has to be stored before the check, because a check that finds no popup due calls it straight
    // away.
    RateSuccessEvent = std::move(SuccessCallback);
    CheckAndDisplayRatePopUp(LvlNo);
}

// Returns true only if the offer really opened. The level comes from the last RunActions call, so
// the page must have been reported before this is asked.
bool AdManager::Checkanyupgradepopupinlevelcomplete() {
    Watchvideoupgradescript* offer = Watchvideoupgradescript::Obj;
    if (!offer || !instance) return false;
    const auto& levels = instance->Watchvideoupgradelevelcomplete;
    if (std::find(levels.begin(), levels.end(), instance->Currentlevelnumber) == levels.end())
        return false;
    return offer->Open(Watchvideoupgradescript::Watchvideopopuptype::Levelcompeltebased);
}

bool AdManager::Checkanyactivepopupmethod() {
    if (!instance) return false;
    return std::any_of(instance->Allpopups.begin(), instance->Allpopups.end(),
                       [](engine::SceneObject* p) { return p && p->activeSelf(); });
}

void AdManager::CloseAllactivepopups() {
    if (!instance) return;
    for (engine::SceneObject* p : instance->Allpopups)
        if (p && p->activeSelf()) p->setActive(false);
}

void AdManager::ShowToast(const std::string& msg) {
    // The web view's own toast has priority; the platform toast is used only when there is no such
    // controller, and its failure is logged so that a message cannot stop the game.
    if (WebViewController::instance) {
        WebViewController::instance->ShowToastMsg(msg);
        return;
    }
    try {
        services::Toast::current().show(msg);
    } catch (const std::exception& e) {
        engine::Log::error("------ ShowToast \"" + msg + "\": " + e.what() + " ------");
    }
}

void AdManager::Privacypolicybuttonfunction() {
    Openlegalpage(Privacypolicyurl, "PRIVACY POLICY");
}

void AdManager::Termsofserviceuttonfunction() {
    Openlegalpage(Termofserviceurl, "TERMS OF SERVICE");
}

void AdManager::Openlegalpage(const std::string& address, const std::string& title) {
    if (address.empty()) {
        engine::Log::warning("------ Openlegalpage: no address set for " + title + " ------");
        return;
    }
    // The game ships its own pages as files; a web address is opened as it is.
    bool local = address.find("://") == std::string::npos;
    services::Browser& browser = services::Browser::current();
    // The in-game panel is a fallback for shipped pages only; a web address that cannot be opened
    // ends here.
    if (local ? browser.openLocalPage(address) : browser.openUrl(address)) return;
    // No browser: the page is still there to read, inside the game.
    if (local && Legalpanel::instance) Legalpanel::instance->Open(title, address);
}

bool AdManager::isWifi_OR_Data_Availble() {
    return services::Reachability::isReachable();
}

const char* AdManager::Pagename(PageType page) {
    switch (page) {
        case PageType::Menu:
            return "Menu";
        case PageType::LvlSelection:
            return "LvlSelection";
        case PageType::Upgrade:
            return "Upgrade";
        case PageType::InGame:
            return "InGame";
        case PageType::LC:
            return "LC";
        case PageType::LF:
            return "LF";
        case PageType::PreLF:
            return "PreLF";
    }
    return "?";
}

std::string AdManager::Currentpagename() const {
    // Holds no page until the first RunActions call, hence "none".
    return currentPage_ ? Pagename(*currentPage_) : "none";
}

// ---- rotations ----

void AdManager::setNextInterstitialAdIndex() {
    // SetInitialAdIndex and ShowAd set the check count to 0 before they call this, so each advance
    // begins a fresh count.
    advanceAdRotation(RotationAdsList, AdIndexAtRAdsList, RotationAdCheckCount);
}

void AdManager::setNextVideoAdIndex() {
    advanceAdRotation(RotationVideoAdsList, AdIndexAtVideoRAdsList, RotationVideoAdCheckCount);
}

void AdManager::SetInitialAdIndex() {
    // -1 means no usable slot, which ShowAd and Showrewardvideoatslot test for; the advances below
    // start from it.
    AdIndexAtRAdsList = -1;
    AdIndexAtVideoRAdsList = -1;
    RotationAdCheckCount = 0;
    setNextInterstitialAdIndex();
    RotationVideoAdCheckCount = 0;
    setNextVideoAdIndex();
}

// ---- interstitials ----

void AdManager::RequestAd() {
    if (!isWifi_OR_Data_Availble()) return;
    // Replaces a load that is still waiting, so several pages asking in a row leave one pending
    // load and not a queue.
    cancelInvoke("RequestAdWithDelay");
    float now = engine::Time::time();
    // With the last attempt at 100 s, a spacing of 60 s and the time now 120 s, the ad is due at
    // 160 s; the wait is half of the remaining 40 s, so loading starts at 140 s.
    float due = LastAdShownTime + static_cast<float>(AdDelay);
    // Never sooner than halfway between now and the end of the spacing after the last attempt.
    if (now < due)
        invoke("RequestAdWithDelay", (due - now) * 0.5f);
    else
        RequestAdWithDelay();
}

void AdManager::RequestAdWithDelay() {
    // The session limit is tested here as well as in ShowAd, so early sessions do not load ads
    // that would not be shown.
    if (SessionCount < AdsStartFromSession) return;
    AllAdsHandler* chain = AllAdsHandler::instance;
    AdNetworkDHandler* d = AdNetworkDHandler::instance;
    // Loads only for the network at the current slot, the one ShowAd will ask next. Code 0 falls
    // through to the default and loads nothing.
    switch (codeAt(RotationAdsList, AdIndexAtRAdsList)) {
        case 1:
            if (chain) chain->LoadInterstitialA();
            break;
        case 2:
            if (chain) chain->LoadInterstitialB();
            break;
        case 4:
            if (d) d->LoadInterstitialD();
            break;
        default:  // AdNetworkC has no load step
            break;
    }
    // Depends on the whole list and not on the current slot: network 3 is enabled as soon as it
    // appears anywhere in the rotation.
    if (chain && contains(RotationAdsList, 3)) chain->IsEnableInterstitialC = true;
}

// The two early returns leave the rotation and the time of the last ad untouched. Past them, every
// call counts as an attempt and moves to the next slot.
void AdManager::ShowAd() {
    using services::AdKind;
    if (SessionCount < AdsStartFromSession) {
        AdEventLog::add(AdKind::Interstitial, "show", "", "not in this session");
        return;
    }
    if (AdIndexAtRAdsList < 0 || RotationAdsList.empty()) {
        engine::Log::info("------- Wait for addelay or Ads Not Activated");
        AdEventLog::add(AdKind::Interstitial, "show", "", "no usable slot");
        return;
    }
    // One ad at a time: over another ad (a scheduled call that came due meanwhile) a network
    // could not show, yet its chain would count the ad as shown.
    AllAdsHandler* chain =
        services::AdScreen::current().showing() ? nullptr : AllAdsHandler::instance;
    int code = codeAt(RotationAdsList, AdIndexAtRAdsList);
    // Opens the log entry that endAttempt closes, so the network calls must stay between the two.
    AdEventLog::beginAttempt(AdKind::Interstitial, networkName(code));
    if (chain) {
        switch (code) {
            case 1:
                chain->ShowInterstitialA();
                break;
            case 2:
                chain->ShowInterstitialB();
                break;
            case 3:
                chain->ShowInterstitialC();
                break;
            case 4:
                if (AdNetworkDHandler::instance) AdNetworkDHandler::instance->ShowInterstitialD();
                break;
            default:
                break;
        }
    }
    // "nothing ready" is what remains after the other two cases, and it is passed even when a
    // network was called.
    AdEventLog::endAttempt(!chain && AllAdsHandler::instance ? "an ad is already on screen"
                           : code == 0                       ? "empty slot"
                                                             : "nothing ready");
    // The attempt counts whether or not anything was shown.
    LastAdShownTime = engine::Time::time();
    RotationAdCheckCount = 0;
    // Moves on after the show call, because the code for this attempt was read from the old slot.
    setNextInterstitialAdIndex();
}

// ---- rewarded videos ----

void AdManager::RequestRewardVideo() {
    AllAdsHandler* chain = AllAdsHandler::instance;
    // Asks every listed network that has a load call here, not just the one at the current slot as
    // interstitials do, so a later slot can be ready too.
    for (int code : RotationVideoAdsList) {
        if (code == 2 && chain) chain->LoadRewardVideoB();
        if (code == 4 && AdNetworkDHandler::instance)
            AdNetworkDHandler::instance->LoadRewardVideoD();
    }
    if (chain && contains(RotationVideoAdsList, 3)) chain->IsEnableRewardC = true;
}

void AdManager::ShowRewardVideoWithCallback(RewardVideoCallback SuccessCallback) {
    // Stored before the show, so it is already in place if the result arrives during the call.
    RewardSuccessEvent = std::move(SuccessCallback);
    Showrewardvideoatslot();
}

void AdManager::ShowRewardVideo(int coins, RewardType type) {
    // Set before the show for the same reason. This route takes no callback: with none stored, the
    // result goes to RewardCallbacksHandler.
    VideoRewardCoins = coins;
    VideoRewardType = type;
    Showrewardvideoatslot();
}

void AdManager::Showrewardvideoatslot() {
    using services::AdKind;
    if (AdIndexAtVideoRAdsList < 0 || RotationVideoAdsList.empty()) {
        AdEventLog::add(AdKind::RewardedVideo, "show", "", "no usable slot");
        return;
    }
    bool onScreen = services::AdScreen::current().showing();
    AllAdsHandler* chain = onScreen ? nullptr : AllAdsHandler::instance;
    int code = codeAt(RotationVideoAdsList, AdIndexAtVideoRAdsList);
    // Read before the show calls, since one of them could raise the flag itself and a fresh
    // request would then be logged as already showing.
    bool busy = chain && chain->IsRewardVideoRequested;
    AdEventLog::beginAttempt(AdKind::RewardedVideo, networkName(code));
    if (chain) {
        switch (code) {
            case 1:
                chain->ShowRewardVideoA();
                break;
            case 2:
                chain->ShowRewardVideoB();
                break;
            case 3:
                chain->ShowRewardVideoC();
                break;
            case 4:
                if (AdNetworkDHandler::instance) AdNetworkDHandler::instance->ShowRewardVideoD();
                break;
            default:
                break;
        }
    }
    // The reasons are tried in order: an ad on screen hides the other causes, and a running video
    // comes before an empty slot.
    AdEventLog::endAttempt(onScreen    ? "an ad is already on screen"
                           : busy      ? "a video is already showing"
                           : code == 0 ? "empty slot"
                                       : "nothing ready");
    RotationVideoAdCheckCount = 0;
    // As with interstitials, the slot moves on even if no video was shown.
    setNextVideoAdIndex();
}

void AdManager::VideoWatchedSuccessfully(bool isRewarded) {
    if (RewardSuccessEvent) {
        // Taken out of the field before it runs, so the callback may ask for another video and
        // store a new callback without losing it. The explicit nullptr is needed because a
        // moved-from callable need not be empty.
        RewardVideoCallback callback = std::move(RewardSuccessEvent);
        RewardSuccessEvent = nullptr;
        // An exception from the callback is logged here and does not reach the ad code that
        // reported the result.
        try {
            callback(isRewarded);
        } catch (const std::exception& e) {
            engine::Log::error(std::string("------ rewarded-video callback: ") + e.what() +
                               " ------");
        }
        return;
    }
    if (RewardCallbacksHandler::instance)
        RewardCallbacksHandler::instance->VideoRewardCallback(isRewarded);
}

// ---- rate and share ----

bool AdManager::CheckAndDisplayRatePopUp(int LvlNo) {
    // All three must hold: a connection, a level on the list and no earlier rating. True means
    // that the popup is scheduled; otherwise the rate step ends at once and a waiting callback
    // runs before this returns false.
    if (isWifi_OR_Data_Availble() && contains(RatingPopInLevels, LvlNo) &&
        services::Prefs::GetString("IsRated", "false") == "false") {
        invoke("ShowRatePopUp", PopUpDelayTime);
        return true;
    }
    RatePopupCheckDone();
    return false;
}

void AdManager::RatePopupCheckDone() {
    // The field is emptied before the call, so ending the rate step twice runs the callback only
    // once.
    if (!RateSuccessEvent) return;
    RatePopupCallback callback = std::move(RateSuccessEvent);
    RateSuccessEvent = nullptr;
    callback();
}

bool AdManager::CheckAndDisplayPopUp(int LvlNo) {
    // The same test as for ratings with its own level list and key. No callback waits on sharing,
    // so a false result needs no further step.
    if (isWifi_OR_Data_Availble() && contains(SharingPopInLevels, LvlNo) &&
        services::Prefs::GetString("IsFBShared", "false") == "false") {
        invoke("ShowSharePopUp", PopUpDelayTime);
        return true;
    }
    return false;
}

void AdManager::ShowRatePopUp() {
    if (RatePopHandler::instance) {
        RatePopHandler::instance->Open();
        return;
    }
    // Without the popup the rate step still ends, so its callback is called once.
    logLine("rate popup not available");
    RatePopupCheckDone();
}

void AdManager::ShowSharePopUp() {
    if (SharePopHandler::instance) {
        SharePopHandler::instance->Open();
        return;
    }
    logLine("share popup not available");
}

// ---- coins, social and share actions ----

engine::Routine AdManager::AddCoinsWithDelay(float waitTime, int coins, RewardDescType TypeofDesc) {
    // Ends when the coins are added, through the reward component if there is one and straight to
    // the balance if not, never both.
    co_await engine::seconds(waitTime);
    if (RewardCallbacksHandler::instance) {
        RewardCallbacksHandler::instance->AddCoins(coins, TypeofDesc, RewardType::Coins);
    } else {
        // Without the reward component the coins still reach the balance.
        Upgradepage::Addcash(coins);
        logLine("no reward component: " + std::to_string(coins) + " coins credited");
    }
}

// Shared by the four follow actions, which differ only in address and key. The key is stored as
// "true", and a positive reward starts a routine that pays two seconds later; zero or less pays
// nothing.
void AdManager::Socialaction(const std::string& url, const char* key, int rewardCoins) {
    try {
        services::Browser::current().openUrl(url);
    } catch (const std::exception& e) {
        engine::Log::error(std::string("------ opening ") + key + " page: " + e.what() + " ------");
    }
    services::Prefs::SetString(key, "true");
    // Thanked for following: "Thank you for Sharing!" after a follow read as a mistake.
    if (rewardCoins > 0)
        startRoutine(AddCoinsWithDelay(2.0f, rewardCoins, RewardDescType::Following));
}

void AdManager::FBLike(int rewardCoins) {
    Socialaction(Facebookpageurl, "FacebookUsed", rewardCoins);
}

void AdManager::YoutubeSubscribe(int rewardCoins) {
    Socialaction(Youtubechannelurl, "YoutubeUsed", rewardCoins);
}

void AdManager::TwitterFollow(int rewardCoins) {
    Socialaction(Twitterpageurl, "TwitterUsed", rewardCoins);
}

void AdManager::InstagramFollow(int rewardCoins) {
    Socialaction(Instagrampageurl, "InstagramUsed", rewardCoins);
}

void AdManager::FacebookShare(int rewardCoins) {
    // Sharing goes through the device plugin and not the browser, and an exception from it is
    // logged so that the code below still runs.
    try {
        services::DeviceBridge::current().callStatic(services::DeviceBridge::kPluginClass,
                                                     "FBShare", {ShareUrl});
    } catch (const std::exception& e) {
        engine::Log::error(std::string("------ FacebookShare: ") + e.what() + " ------");
    }
    if (rewardCoins > 0)
        startRoutine(AddCoinsWithDelay(2.0f, rewardCoins, RewardDescType::Sharing));
}

void AdManager::ShareIT() {
    try {
        services::DeviceBridge::current().callStatic(services::DeviceBridge::kPluginClass,
                                                     "shareIt", {"Sharing"});
    } catch (const std::exception& e) {
        engine::Log::error(std::string("------ ShareIT: ") + e.what() + " ------");
    }
}

void AdManager::ShowMoreGames() {
    services::Browser::current().openUrl(Developerpageurl);
}

// ---- development keys ----

void AdManager::update() {
    if (DevMode::Enabled) Devshortcuts();
}

void AdManager::Devshortcuts() {
    using engine::Input;
    if (Input::getKeyDown("i")) {
        // A second press replaces the wait already running; two routines would each end in ShowAd
        // and use up two slots.
        if (devAdRoutine_) stopRoutine(devAdRoutine_);
        devAdRoutine_ = startRoutine(Devinterstitial());
    }
    if (Input::getKeyDown("v")) {
        logLine("dev: rewarded video for " + std::to_string(kDevVideoCoins) + " coins");
        // The callback captures nothing, so it does not depend on this object. An unfinished video
        // passes false and earns no coins.
        ShowRewardVideoWithCallback([](bool rewarded) {
            if (!rewarded) return;
            if (RewardCallbacksHandler::instance)
                RewardCallbacksHandler::instance->AddCoins(
                    kDevVideoCoins, RewardDescType::WatchVideo, RewardType::Coins);
            else
                Upgradepage::Addcash(kDevVideoCoins);
        });
    }
}

engine::Routine AdManager::Devinterstitial() {
    // Loads from the network at the slot now (no spacing: this is a developer's request) and
    // shows once it has one ready, or after a few seconds with whatever the chain finds.
    logLine("dev: interstitial on page " + Currentpagename());
    RequestAdWithDelay();
    // Read once before the wait, so the check follows the network that was asked to load even if
    // the rotation moves meanwhile.
    int code = codeAt(RotationAdsList, AdIndexAtRAdsList);
    // Measured on the unscaled clock, so a change of time scale does not stretch the limit.
    float start = engine::Time::unscaledTime();
    co_await engine::until([this, code, start] {
        AllAdsHandler* chain = AllAdsHandler::instance;
        return (chain && chain->Isinterstitialready(code)) ||
               engine::Time::unscaledTime() - start >= kDevAdWaitSeconds;
    });
    // Cleared before ShowAd, so that the next key press does not try to stop a routine that is
    // finishing.
    devAdRoutine_ = 0;
    ShowAd();
}

// This and the three methods below can be called by name from any scene; where the controller is
// absent they do nothing.
void AdManager::ShowSocialBtns() {
    if (SocialBtnsController::instance) SocialBtnsController::instance->Open();
}

void AdManager::HideSocialBtns() {
    if (SocialBtnsController::instance) SocialBtnsController::instance->Close();
}

void AdManager::ShowLCMoreGames() {
    if (MoreGamesHandler::instance) MoreGamesHandler::instance->Open();
}

void AdManager::HideLCMoreGames() {
    if (MoreGamesHandler::instance) MoreGamesHandler::instance->Close();
}
