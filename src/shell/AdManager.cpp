#include "shell/AdManager.h"

#include <algorithm>
#include <limits>

#include "menus/Legalpanel.h"
#include "monetisation/WelcomePageHandler.h"
#include "platform/engine/core/Engine.h"
#include "platform/engine/core/Log.h"
#include "platform/engine/core/Scene.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/engine/core/StaticState.h"
#include "platform/services/Browser.h"
#include "platform/services/Prefs.h"
#include "platform/services/Reachability.h"
#include "platform/services/SplashVideo.h"
#include "platform/services/Toast.h"

AdManager* AdManager::instance = nullptr;
bool AdManager::Checkisanyupgradepopupopened = false;

PRIMAL_STATIC_RESET(AdManager, {
    AdManager::instance = nullptr;
    AdManager::Checkisanyupgradepopupopened = false;
});

namespace {

const char* menuAdDocument(AdManager::GameCategory category) {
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

}  // namespace

void AdManager::bindMethods(engine::MethodTable& t) {
    PRIMAL_BIND(t, AdManager, Opensessionbasedpopups);
    PRIMAL_BIND(t, AdManager, LoadFirstScene);
    PRIMAL_BIND(t, AdManager, ShowSocialBtns);
    PRIMAL_BIND(t, AdManager, HideSocialBtns);
    PRIMAL_BIND(t, AdManager, ShowLCMoreGames);
    PRIMAL_BIND(t, AdManager, HideLCMoreGames);
    PRIMAL_BIND(t, AdManager, Privacypolicybuttonfunction);
    PRIMAL_BIND(t, AdManager, Termsofserviceuttonfunction);
}

void AdManager::awake() {
    instance = this;
    LastAdShownTime = -static_cast<float>(AdDelay);
    const char* document = menuAdDocument(Game_Category);
    MenuAdUrl = document ? std::string(kDocumentFolder) + document : std::string();
    Playsplash();
    // The platform has no screen sleep time-out to lift: desktops do not dim a running game.
}

void AdManager::Playsplash() {
    // The backdrop also swallows touches, so nothing under the splash can be pressed.
    if (Splashbackdrop) Splashbackdrop->setActive(true);
    services::SplashVideo::current().play(kSplashVideo, [this] {
        if (instance == this && Splashbackdrop) Splashbackdrop->setActive(false);
    });
}

void AdManager::onEnable() {
    sceneLoadedHandler_ = engine::Engine::current().scenes().onSceneLoaded(
        [this](engine::Scene& scene) { Onsceneloaded(scene); });
}

void AdManager::onDisable() {
    if (sceneLoadedHandler_) engine::Engine::current().scenes().unsubscribe(sceneLoadedHandler_);
    sceneLoadedHandler_ = 0;
}

void AdManager::start() {
    if (Loading) Loading->setActive(true);
    LoadFirstScene();
    // The count stays at its largest value rather than wrap round to a "first run".
    int stored = services::Prefs::GetInt("SessionCount", 0);
    SessionCount = stored < std::numeric_limits<int>::max() ? stored + 1 : stored;
    services::Prefs::SetInt("SessionCount", SessionCount);
    object().name = "AdManager";
    // The ad rotations are placed on their first usable slot here once the providers exist.
    if (Canvasobj) {
        // The last three children of the popup canvas are overlays, never popups.
        const auto& children = Canvasobj->object().children();
        for (std::size_t i = 0; i + 3 < children.size(); ++i)
            Allpopups.push_back(children[i].get());
    }
}

void AdManager::onDestroy() {
    if (instance == this) instance = nullptr;
}

void AdManager::LoadFirstScene() {
    if (Loading) Loading->setActive(false);
    if (!services::Prefs::HasKey("IsGotWelcomeGift")) {
        if (WelcomePageHandler::instance) {
            WelcomePageHandler::instance->Open();
            return;
        }
        // Without a welcome page in the scene nobody could ever accept it: go on to the menu.
        engine::Log::warning(
            "------ AdManager: no welcome page in the scene; opening the menu ------");
    }
    if (IsMenuLoaded) return;
    if (Loading) Loading->setActive(true);
    startRoutine(OpenMenuScene(menuAdImg ? 0.0f : kMenuWaitSeconds, false));
}

engine::Routine AdManager::OpenMenuScene(float waitTime, bool IsFromXml) {
    co_await engine::seconds(waitTime);
    if (IsMenuLoaded) {
        engine::Log::info(std::string("------ OpenMenuScene (") +
                          (IsFromXml ? "picture" : "timer") + "): the menu is already open ------");
        co_return;
    }
    engine::Log::info(std::string("------ OpenMenuScene (") + (IsFromXml ? "picture" : "timer") +
                      "): opening the menu ------");
    engine::Engine::current().scenes().loadScene(1);
    IsMenuLoaded = true;
}

void AdManager::Onsceneloaded(engine::Scene& scene) {
    if (scene.buildIndex() != 1) return;
    if (Loading) Loading->setActive(false);
    if (AdInPages[0] == 1 && menuAdImg && !IsMenuAdOpened && Menuadpage.listenerCount() > 0) {
        Menuadpage.invoke();
        IsMenuAdOpened = true;
    }
}

void AdManager::RunActions(PageType CurrentPage, int LvlNo, int score) {
    Currentlevelnumber = LvlNo;
    switch (CurrentPage) {
        case PageType::Menu:
            invoke("Opensessionbasedpopups", PopUpDelayTime);
            break;
        case PageType::InGame:
        case PageType::LC:
            Checkisanyupgradepopupopened = false;
            break;
        default:
            break;
    }
    // Interstitials, rewarded-video pre-loading, the share check and analytics answer here.
    Pageevents.invoke(CurrentPage, LvlNo, score);
}

void AdManager::Opensessionbasedpopups() {
    if (Sessionpopupopened || SessionCount == 1) return;
    Sessionpopups.invoke();
}

void AdManager::ShowRewardVideoWithCallback(RewardVideoCallback SuccessCallback) {
    RewardSuccessEvent = std::move(SuccessCallback);
    // No rewarded-video provider is wired in yet, so no rotation slot is usable: nothing is
    // shown and the callback stays pending, as when every slot is empty.
    engine::Log::info("------ rewarded video asked for: no video provider available ------");
}

void AdManager::ShowRatePopWithCallback(int LvlNo, RatePopupCallback SuccessCallback) {
    RateSuccessEvent = std::move(SuccessCallback);
    // There is no rate popup in the game yet, so the rate step is over at once.
    auto callback = std::move(RateSuccessEvent);
    RateSuccessEvent = nullptr;
    if (callback) callback();
}

bool AdManager::Checkanyupgradepopupinlevelcomplete() {
    // The level-complete gun offer decides here once it exists; until then none opens.
    return false;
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
    if (local ? browser.openLocalPage(address) : browser.openUrl(address)) return;
    // No browser: the page is still there to read, inside the game.
    if (local && Legalpanel::instance) Legalpanel::instance->Open(title, address);
}

bool AdManager::isWifi_OR_Data_Availble() {
    return services::Reachability::isReachable();
}

void AdManager::ShowSocialBtns() {
    engine::Log::info("------ social buttons panel not available ------");
}
void AdManager::HideSocialBtns() {}
void AdManager::ShowLCMoreGames() {
    engine::Log::info("------ more-games panel not available ------");
}
void AdManager::HideLCMoreGames() {}
