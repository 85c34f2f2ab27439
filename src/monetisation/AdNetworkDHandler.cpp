/*
 * Runs one interstitial and one rewarded video at a time through load, show and release, since
 * each ad object serves a single showing. A load creates the ad and attaches its listeners, a show
 * moves it to a second "shown" pointer and starts the watch, and the close listener releases it.
 * update keeps the watch ticking, and its callback settles a show whose end was not reported. When
 * nothing is loaded, the request passes to the ads chain, and a video's result goes back to the ad
 * manager.
 */
#include "monetisation/AdNetworkDHandler.h"

#include "monetisation/AdEventLog.h"
#include "monetisation/AllAdsHandler.h"
#include "platform/engine/core/Log.h"
#include "platform/engine/core/StaticState.h"
#include "shell/AdManager.h"

AdNetworkDHandler* AdNetworkDHandler::instance = nullptr;

PRIMAL_STATIC_RESET(AdNetworkDHandler, AdNetworkDHandler::instance = nullptr);

namespace {

using services::AdKind;
constexpr const char* kD = "AdNetworkD";

void logLine(const std::string& text) {
    engine::Log::info("------ AdNetworkD " + text + " ------");
}

}  // namespace

void AdNetworkDHandler::bindMethods(engine::MethodTable& t) {
    PRIMAL_BIND(t, AdNetworkDHandler, LoadInterstitialD);
    PRIMAL_BIND(t, AdNetworkDHandler, ShowInterstitialD);
    PRIMAL_BIND(t, AdNetworkDHandler, LoadRewardVideoD);
    PRIMAL_BIND(t, AdNetworkDHandler, ShowRewardVideoD);
}

void AdNetworkDHandler::awake() {
    instance = this;
    // A failed start-up is logged and goes no further, so the component stays in place and its
    // show methods can still pass requests on to the chain.
    try {
        services::PerUseAds::current().initialize();
    } catch (const std::exception& e) {
        engine::Log::error(std::string("------ AdNetworkD start-up: ") + e.what() + " ------");
    }
}

void AdNetworkDHandler::update() {
    watch_.tick();
}

void AdNetworkDHandler::onDestroy() {
    // Released before the resets below, because the loops hold bare pointers to ads that these
    // four fields own.
    for (auto* ad : {Interstitial.get(), shownInterstitial_.get()})
        if (ad) ad->release();
    for (auto* ad : {RewardVideo.get(), shownVideo_.get()})
        if (ad) ad->release();
    Interstitial.reset();
    RewardVideo.reset();
    shownInterstitial_.reset();
    shownVideo_.reset();
    if (instance == this) instance = nullptr;
}

void AdNetworkDHandler::LoadInterstitialD() {
    if (IsInterstitialLoaded) return;
    // An earlier ad that is not on screen is released before its replacement is made. One still on
    // screen is left alone, and its own close listener releases it.
    if (Interstitial && Interstitial != shownInterstitial_) Interstitial->release();
    Interstitial = services::PerUseAds::current().createInterstitial(InterstitialPlacementD);
    // Held weakly so that the listener given to this ad does not itself keep the ad alive. It also
    // tells the listener which ad closed, even when Interstitial already points to a newer one.
    std::weak_ptr<services::PerUseAds::Interstitial> mine = Interstitial;
    services::PerUseAds::Interstitial::Listener l;
    l.loaded = guard_([this] {
        IsInterstitialLoaded = true;
        AdEventLog::add(AdKind::Interstitial, "load", kD, "filled");
    });
    l.failed = guard_([](const std::string& error) {
        AdEventLog::add(AdKind::Interstitial, "load", kD, "no fill");
        logLine("interstitial failed to load: " + error);
    });
    l.impression = guard_([] { logLine("interstitial impression"); });
    l.clicked = guard_([] { logLine("interstitial clicked"); });
    l.closed = guard_([this, mine] {
        // The outcome is written only when the watch still had this show open, while the clean-up
        // below runs either way.
        if (watch_.end(kD, AdKind::Interstitial))
            AdEventLog::add(AdKind::Interstitial, "outcome", kD, "closed");
        auto ad = mine.lock();
        if (!ad) return;
        ad->release();
        // Each pointer is cleared only if it still holds the closed ad, so one loaded meanwhile
        // survives.
        if (Interstitial == ad) Interstitial.reset();
        if (shownInterstitial_ == ad) shownInterstitial_.reset();
    });
    Interstitial->setListener(std::move(l));
    AdEventLog::add(AdKind::Interstitial, "load", kD, "requested");
    Interstitial->load();
}

void AdNetworkDHandler::ShowInterstitialD() {
    if (IsInterstitialLoaded && Interstitial) {
        // Cleared at the show, not at the close, so the next interstitial can be loaded while this
        // one is on screen.
        IsInterstitialLoaded = false;
        AdEventLog::shown(AdKind::Interstitial, kD);
        shownInterstitial_ = Interstitial;
        watch_.begin(kD, AdKind::Interstitial, [this] { shownInterstitial_.reset(); });
        Interstitial->show();
        return;
    }
    if (AllAdsHandler::instance) AllAdsHandler::instance->ShowOtherInterstitialAd();
}

void AdNetworkDHandler::LoadRewardVideoD() {
    if (IsRewardLoaded) return;
    // Same rule as for interstitials: a video on screen is not released by a new load.
    if (RewardVideo && RewardVideo != shownVideo_) RewardVideo->release();
    RewardVideo = services::PerUseAds::current().createRewardedVideo(RewardPlacementD,
                                                                     {"USER_ID", "REWARD_ID"});
    std::weak_ptr<services::PerUseAds::RewardedVideo> mine = RewardVideo;
    services::PerUseAds::RewardedVideo::Listener l;
    l.loaded = guard_([this] {
        IsRewardLoaded = true;
        IsVideoRewarded = false;
        AdEventLog::add(AdKind::RewardedVideo, "load", kD, "filled");
    });
    l.failed = guard_([](const std::string& error) {
        AdEventLog::add(AdKind::RewardedVideo, "load", kD, "no fill");
        logLine("rewarded video failed to load: " + error);
    });
    l.impression = guard_([] { logLine("rewarded video impression"); });
    l.clicked = guard_([] { logLine("rewarded video clicked"); });
    // Nothing is paid here; the flag waits until the close, where videoClosed reads it.
    l.serverValidationSucceeded = guard_([this] { IsVideoRewarded = true; });
    l.serverValidationFailed =
        guard_([](const std::string& error) { logLine("reward validation failed: " + error); });
    l.closed = guard_([this, mine] {
        if (auto video = mine.lock()) videoClosed(video);
    });
    RewardVideo->setListener(std::move(l));
    AdEventLog::add(AdKind::RewardedVideo, "load", kD, "requested");
    RewardVideo->load();
}

void AdNetworkDHandler::ShowRewardVideoD() {
    auto* chain = AllAdsHandler::instance;
    // A video is already under way, so a second request is dropped, with no fall-back to another
    // network.
    if (chain && chain->IsRewardVideoRequested) return;
    if (IsRewardLoaded && RewardVideo) {
        // Stays set until videoClosed or the watch's callback clears it.
        if (chain) chain->IsRewardVideoRequested = true;
        Showloadedrewardvideo();
        return;
    }
    if (chain) chain->ShowOtherRewardedAd();
}

void AdNetworkDHandler::Showloadedrewardvideo() {
    if (!RewardVideo) return;
    IsRewardLoaded = false;
    AdEventLog::shown(AdKind::RewardedVideo, kD);
    shownVideo_ = RewardVideo;
    // Stands in for a close that was not reported: it frees the chain, drops the video and answers
    // false, so whoever waits for the result still gets one. The flag is cleared before the
    // answer, so a new video asked for in response is not refused by ShowRewardVideoD.
    watch_.begin(kD, AdKind::RewardedVideo, [this] {
        if (AllAdsHandler::instance) AllAdsHandler::instance->IsRewardVideoRequested = false;
        if (shownVideo_) shownVideo_->release();
        // A newer video loaded during the show is a different object and is kept.
        if (RewardVideo == shownVideo_) RewardVideo.reset();
        shownVideo_.reset();
        IsVideoRewarded = false;
        AdEventLog::add(AdKind::RewardedVideo, "outcome", kD, "no report: closed unpaid");
        if (AdManager::instance) AdManager::instance->VideoWatchedSuccessfully(false);
    });
    RewardVideo->show();
}

void AdNetworkDHandler::videoClosed(
    const std::shared_ptr<services::PerUseAds::RewardedVideo>& video) {
    if (AllAdsHandler::instance) AllAdsHandler::instance->IsRewardVideoRequested = false;
    // Copied first, because the flag is cleared below, before the result is reported.
    bool rewarded = IsVideoRewarded;
    // Released at its first close, so a network that reports the close twice is heard once.
    video->release();
    if (RewardVideo == video) RewardVideo.reset();
    if (shownVideo_ == video) shownVideo_.reset();
    IsVideoRewarded = false;
    // False when the watch has no such show open, for example after its callback has already
    // answered unpaid. Returning here keeps one showing from giving the ad manager two results.
    if (!watch_.end(kD, AdKind::RewardedVideo)) {
        AdEventLog::add(AdKind::RewardedVideo, "outcome", kD, "repeated end ignored");
        return;
    }
    AdEventLog::add(AdKind::RewardedVideo, "outcome", kD, rewarded ? "rewarded" : "not rewarded");
    if (AdManager::instance) AdManager::instance->VideoWatchedSuccessfully(rewarded);
}
