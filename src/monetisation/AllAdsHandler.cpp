/*
 * Chooses which network shows the next interstitial or rewarded video, and follows each show to
 * its outcome. A Show call walks a fixed order and starts the first network that counts as ready;
 * C counts as ready once enabled, and its failure callback then walks a second order without C.
 * Shows of A, B and C are entered in watch_ before they start, and are closed either by the
 * network's callback or by the timeout run from update(). IsRewardVideoRequested and
 * IsVideoRewarded are shared by the networks, so the code must set and clear them in step with the
 * show.
 */
#include "monetisation/AllAdsHandler.h"

#include "monetisation/AdEventLog.h"
#include "monetisation/AdNetworkDHandler.h"
#include "platform/engine/core/Log.h"
#include "platform/engine/core/StaticState.h"
#include "platform/services/ads/MediationAds.h"
#include "shell/AdManager.h"

AllAdsHandler* AllAdsHandler::instance = nullptr;

PRIMAL_STATIC_RESET(AllAdsHandler, AllAdsHandler::instance = nullptr);

namespace {

using services::AdKind;
using Result = services::PlacementAds::ShowResult;

constexpr const char* kA = "AdNetworkA";
constexpr const char* kB = "AdNetworkB";
constexpr const char* kC = "AdNetworkC";
constexpr const char* kD = "AdNetworkD";

void logLine(const std::string& text) {
    engine::Log::info("------ " + text + " ------");
}

// Looked up on each call because the component may be absent; the two loaded checks below then
// answer false.
AdNetworkDHandler* networkD() {
    return AdNetworkDHandler::instance;
}
bool interstitialLoadedD() {
    return networkD() && networkD()->IsInterstitialLoaded;
}
bool rewardLoadedD() {
    return networkD() && networkD()->IsRewardLoaded;
}

}  // namespace

void AllAdsHandler::bindMethods(engine::MethodTable& t) {
    PRIMAL_BIND(t, AllAdsHandler, LoadInterstitialA);
    PRIMAL_BIND(t, AllAdsHandler, LoadInterstitialB);
    PRIMAL_BIND(t, AllAdsHandler, LoadRewardVideoB);
    PRIMAL_BIND(t, AllAdsHandler, ShowInterstitialA);
    PRIMAL_BIND(t, AllAdsHandler, ShowInterstitialB);
    PRIMAL_BIND(t, AllAdsHandler, ShowInterstitialC);
    PRIMAL_BIND(t, AllAdsHandler, ShowRewardVideoA);
    PRIMAL_BIND(t, AllAdsHandler, ShowRewardVideoB);
    PRIMAL_BIND(t, AllAdsHandler, ShowRewardVideoC);
    PRIMAL_BIND(t, AllAdsHandler, ValidateIntegration);
}

void AllAdsHandler::awake() {
    instance = this;
}

// The steps share one try block, so a throw skips those after it. If B's initialize() throws,
// RewardVideoB stays null, which LoadRewardVideoB(), IsRewardVideoLoadedB() and onDestroy() all
// check for.
void AllAdsHandler::start() {
    IsRewardVideoBRequested = false;
    IsRewardVideoRequested = false;
    try {
        auto& b = services::ObjectAds::current();
        b.initialize(InterstitialUnitB);
        RewardVideoB = &b.rewardedVideo();
        subscribeRewardVideoB();
        // Comes before the init() calls below, so A's listener is in place before initialisation
        // can report anything.
        subscribeNetworkA();
        auto& c = services::PlacementAds::current();
        if (c.isSupported()) c.initialize(GameIdC);
        auto& a = services::MediationAds::current();
        a.init(AppKeyA, services::MediationAds::Unit::RewardedVideo);
        a.init(AppKeyA, services::MediationAds::Unit::Interstitial);
        a.shouldTrackNetworkState(true);
    } catch (const std::exception& e) {
        engine::Log::error(std::string("------ AllAdsHandler start-up: ") + e.what() + " ------");
    }
}

// Drives the timeouts: without this call a show whose end is never reported would keep its entry
// and its request flags.
void AllAdsHandler::update() {
    watch_.tick();
}

void AllAdsHandler::onDestroy() {
    // The packages outlive this component: nothing of theirs may call back into it.
    services::MediationAds::current().setListener({});
    // Null when start() failed before it fetched the video.
    if (RewardVideoB) RewardVideoB->setListener({});
    // The reset() below only drops this component's reference, so the ad is destroyed explicitly
    // first.
    if (InterstitialB) InterstitialB->destroy();
    InterstitialB.reset();
    // A newer component may have taken the slot in its own awake(); that one must stay.
    if (instance == this) instance = nullptr;
}

void AllAdsHandler::onApplicationPause(bool paused) {
    services::MediationAds::current().onApplicationPause(paused);
}

void AllAdsHandler::ValidateIntegration() {
    services::MediationAds::current().validateIntegration();
}

// ---- readiness ----

bool AllAdsHandler::IsInterstitialReadyA() {
    return services::MediationAds::current().isInterstitialReady();
}

bool AllAdsHandler::IsRewardVideoReadyA() {
    return services::MediationAds::current().isRewardedVideoAvailable();
}

bool AllAdsHandler::IsInterstitialLoadedB() const {
    return InterstitialB && InterstitialB->isLoaded();
}

bool AllAdsHandler::IsRewardVideoLoadedB() const {
    return RewardVideoB && RewardVideoB->isLoaded();
}

// Codes 1 to 4 stand for A to D, and any other code answers false. For C this is stricter than
// interstitialReady(): besides being enabled, C must have no show pending and must report ready.
bool AllAdsHandler::Isinterstitialready(int code) {
    switch (code) {
        case 1:
            return IsInterstitialReadyA();
        case 2:
            return IsInterstitialLoadedB();
        case 3:
            return IsEnableInterstitialC && !IsInterstitialCRequested &&
                   services::PlacementAds::current().isReady();
        case 4:
            return interstitialLoadedD();
        default:
            return false;
    }
}

// ---- loading ----

void AllAdsHandler::LoadInterstitialA() {
    auto& a = services::MediationAds::current();
    // A ready ad is kept rather than requested again.
    if (a.isInterstitialReady()) return;
    AdEventLog::add(AdKind::Interstitial, "load", kA, "requested");
    a.loadInterstitial();
}

void AllAdsHandler::LoadInterstitialB() {
    // A set pointer means an ad is loading, loaded or on show, so B has at most one current
    // interstitial. A failed load, a close or the timeout clears the pointer and lets the next
    // call through.
    if (InterstitialB) return;
    try {
        InterstitialB = services::ObjectAds::current().createInterstitial(InterstitialUnitB);
    } catch (const std::exception& e) {
        engine::Log::error(std::string("------ LoadInterstitialB: ") + e.what() + " ------");
        // InterstitialB is still null here, so a later call can try again.
        return;
    }
    // Weak, because this goes into the ad's own listener: a shared pointer there could keep the ad
    // alive through itself.
    std::weak_ptr<services::ObjectAds::Interstitial> mine = InterstitialB;
    // Frees this interstitial (if it is still the current one) for a fresh load.
    auto release = [this, mine] {
        // The local shared pointer keeps the ad alive until this call ends, even after
        // InterstitialB lets go of it. Comparing it with InterstitialB keeps a late callback of an
        // old ad from dropping a newer one.
        auto ad = mine.lock();
        if (ad) ad->destroy();
        if (ad && InterstitialB == ad) InterstitialB.reset();
    };
    services::ObjectAds::Interstitial::Listener l;
    l.loaded = guard_([] {
        AdEventLog::add(AdKind::Interstitial, "load", kB, "filled");
        logLine("AdNetworkB interstitial loaded");
    });
    l.failedToLoad = guard_([release](const std::string& error) {
        AdEventLog::add(AdKind::Interstitial, "load", kB, "no fill");
        logLine("AdNetworkB interstitial failed to load: " + error);
        release();
    });
    l.opening = guard_([] { logLine("AdNetworkB interstitial opening"); });
    // The outcome is logged only while the show is on watch, but the ad is released on every
    // close.
    l.closed = guard_([this, release] {
        if (watch_.end(kB, AdKind::Interstitial))
            AdEventLog::add(AdKind::Interstitial, "outcome", kB, "closed");
        release();
    });
    l.leavingApplication = guard_([] { logLine("AdNetworkB interstitial leaving the game"); });
    // The listener is set before loadAd(), so a result that comes back at once is still heard.
    InterstitialB->setListener(std::move(l));
    AdEventLog::add(AdKind::Interstitial, "load", kB, "requested");
    InterstitialB->loadAd();
}

void AllAdsHandler::LoadRewardVideoB() {
    // The flag is not cleared when the video loads, so calls made while a video is loading or
    // waiting to be played do nothing. Failure to load, the reward, the close and the timeout
    // clear it.
    if (IsRewardVideoBRequested || !RewardVideoB) return;
    IsRewardVideoBRequested = true;
    AdEventLog::add(AdKind::RewardedVideo, "load", kB, "requested");
    RewardVideoB->loadAd(RewardUnitB);
}

// ---- interstitial chains ----

void AllAdsHandler::showInterstitialANow() {
    AdEventLog::shown(AdKind::Interstitial, kA);
    // Entered before the show starts, so that an end reported during the call finds its entry.
    // There is no handler because A's interstitial holds no flag or object here that would need
    // freeing.
    watch_.begin(kA, AdKind::Interstitial, nullptr);
    services::MediationAds::current().showInterstitial();
}

void AllAdsHandler::showInterstitialBNow() {
    AdEventLog::shown(AdKind::Interstitial, kB);
    // The handler may wait in watch_ for a long time; a weak pointer lets the ad go in the
    // meantime.
    std::weak_ptr<services::ObjectAds::Interstitial> mine = InterstitialB;
    watch_.begin(kB, AdKind::Interstitial, [this, mine] {
        // Never closed: free it, or B could never load another interstitial this run.
        auto ad = mine.lock();
        if (ad) ad->destroy();
        if (ad && InterstitialB == ad) InterstitialB.reset();
    });
    InterstitialB->show();
}

// Tells whether the chain may stop at this network, which for C is not the same as having an ad
// ready.
bool AllAdsHandler::interstitialReady(Network n) {
    switch (n) {
        case Network::A:
            return IsInterstitialReadyA();
        case Network::B:
            return IsInterstitialLoadedB();
        case Network::C:
            // C answers for itself once asked: taking part is enough to end the chain there.
            return IsEnableInterstitialC;
        case Network::D:
            return interstitialLoadedD();
    }
    return false;
}

// Starts at most one network per call. With the order A, B, D, C, if A is not ready and B is
// loaded, B is shown and D and C are not asked. If none is ready the call ends without a message,
// unlike the rewarded-video chain.
void AllAdsHandler::showFirstInterstitial(std::initializer_list<Network> order) {
    for (Network n : order) {
        if (!interstitialReady(n)) continue;
        switch (n) {
            case Network::A:
                showInterstitialANow();
                break;
            case Network::B:
                showInterstitialBNow();
                break;
            case Network::C:
                ShowInterstitialC();
                break;
            case Network::D:
                // interstitialReady() has just found networkD() non-null. D's show is not entered
                // in watch_.
                networkD()->ShowInterstitialD();
                break;
        }
        return;
    }
}

void AllAdsHandler::ShowInterstitialA() {
    showFirstInterstitial({Network::A, Network::B, Network::D, Network::C});
}

void AllAdsHandler::ShowInterstitialB() {
    showFirstInterstitial({Network::B, Network::D, Network::A, Network::C});
}

// D is not in this order, so the walk goes from B to A and then to C even when D has an ad loaded.
void AllAdsHandler::ShowOtherInterstitialAd() {
    showFirstInterstitial({Network::B, Network::A, Network::C});
}

void AllAdsHandler::ShowInterstitialC() {
    auto& c = services::PlacementAds::current();
    // One C interstitial at a time. When C is not ready the call simply returns, and the chain
    // that led here does not go on to another network.
    if (IsInterstitialCRequested || !c.isReady()) return;
    // The flag and the watch entry are both set before show(), so a callback that arrives during
    // that call finds them and can clear them.
    IsInterstitialCRequested = true;
    AdEventLog::shown(AdKind::Interstitial, kC);
    watch_.begin(kC, AdKind::Interstitial, [this] { IsInterstitialCRequested = false; });
    c.show({}, guard_([this](Result r) { AdCallbackhandler(r); }));
}

void AllAdsHandler::AdCallbackhandler(Result result) {
    IsInterstitialCRequested = false;
    if (result == Result::Failed) {
        // A failed show was never on screen: nothing to close.
        watch_.end(kC, AdKind::Interstitial);
        AdEventLog::add(AdKind::Interstitial, "outcome", kC, "failed");
        // C is left out of this order, so its failure cannot lead straight back to C.
        showFirstInterstitial({Network::B, Network::D, Network::A});
        return;
    }
    if (watch_.end(kC, AdKind::Interstitial))
        AdEventLog::add(AdKind::Interstitial, "outcome", kC, "closed");
}

// ---- rewarded-video chains ----

void AllAdsHandler::toastNotReady() {
    if (AdManager::instance) AdManager::instance->ShowToast("Video not ready to display");
}

// Each show's result passes to the game manager at most once, because end() succeeds only while
// the entry exists. If a show timed out and was closed unpaid, a close that arrives later finds no
// entry, is logged as repeated and pays nothing.
void AllAdsHandler::reportVideoEnd(const std::string& network, bool rewarded) {
    if (!watch_.end(network, AdKind::RewardedVideo)) {
        AdEventLog::add(AdKind::RewardedVideo, "outcome", network, "repeated end ignored");
        return;
    }
    AdEventLog::add(AdKind::RewardedVideo, "outcome", network,
                    rewarded ? "rewarded" : "not rewarded");
    if (AdManager::instance) AdManager::instance->VideoWatchedSuccessfully(rewarded);
}

void AllAdsHandler::showRewardVideoANow() {
    // While this is set, ShowRewardVideoA(), ShowRewardVideoB() and ShowRewardVideoC() return
    // without doing anything.
    IsRewardVideoRequested = true;
    AdEventLog::shown(AdKind::RewardedVideo, kA);
    // tick() has already removed the entry when this handler runs, so it tells the manager
    // directly; reportVideoEnd() would find no entry and ignore the end.
    watch_.begin(kA, AdKind::RewardedVideo, [this] {
        IsRewardVideoRequested = false;
        AdEventLog::add(AdKind::RewardedVideo, "outcome", kA, "no report: closed unpaid");
        if (AdManager::instance) AdManager::instance->VideoWatchedSuccessfully(false);
    });
    services::MediationAds::current().showRewardedVideo();
}

void AllAdsHandler::showRewardVideoBNow() {
    IsRewardVideoRequested = true;
    AdEventLog::shown(AdKind::RewardedVideo, kB);
    // Both flags are cleared before LoadRewardVideoB(), which would otherwise return at once.
    // RequestCount goes back to 0 so that the new load has its one automatic retry again.
    watch_.begin(kB, AdKind::RewardedVideo, [this] {
        IsRewardVideoRequested = false;
        IsRewardVideoBRequested = false;
        RequestCount = 0;
        AdEventLog::add(AdKind::RewardedVideo, "outcome", kB, "no report: closed unpaid");
        if (AdManager::instance) AdManager::instance->VideoWatchedSuccessfully(false);
        LoadRewardVideoB();
    });
    RewardVideoB->show();
}

void AllAdsHandler::showRewardVideoDNow() {
    IsRewardVideoRequested = true;
    // rewardVideoReady() has just found networkD() non-null. This show gets no entry in watch_, so
    // tick() does not time it out.
    networkD()->Showloadedrewardvideo();
}

bool AllAdsHandler::rewardVideoReady(Network n) {
    switch (n) {
        case Network::A:
            return IsRewardVideoReadyA();
        case Network::B:
            return IsRewardVideoLoadedB();
        case Network::C:
            // Being enabled is enough here; if the show then fails, VideoAdCallbackhandler() moves
            // on to the other networks.
            return IsEnableRewardC;
        case Network::D:
            return rewardLoadedD();
    }
    return false;
}

// Returns after the first network that counts as ready, so the message at the end appears only
// when the whole order was passed over. With B, D, A, C and only A available, B and D are skipped,
// A plays and C is not tried.
void AllAdsHandler::showFirstRewardVideo(std::initializer_list<Network> order) {
    for (Network n : order) {
        if (!rewardVideoReady(n)) continue;
        switch (n) {
            case Network::A:
                showRewardVideoANow();
                break;
            case Network::B:
                showRewardVideoBNow();
                break;
            case Network::C:
                ShowRewardVideoC();
                break;
            case Network::D:
                showRewardVideoDNow();
                break;
        }
        return;
    }
    toastNotReady();
}

void AllAdsHandler::ShowRewardVideoA() {
    if (IsRewardVideoRequested) return;
    showFirstRewardVideo({Network::A, Network::B, Network::D, Network::C});
}

void AllAdsHandler::ShowRewardVideoB() {
    if (IsRewardVideoRequested) return;
    showFirstRewardVideo({Network::B, Network::D, Network::A, Network::C});
}

// Unlike ShowRewardVideoA() and ShowRewardVideoB(), this does not test IsRewardVideoRequested
// before it walks the order.
void AllAdsHandler::ShowOtherRewardedAd() {
    showFirstRewardVideo({Network::B, Network::A, Network::C});
}

void AllAdsHandler::ShowRewardVideoC() {
    // Either flag stops a second request, and the caller gets no message in that case.
    if (IsRewardVideoRequested || IsRewardVideoCRequested) return;
    IsRewardVideoRequested = true;
    IsRewardVideoCRequested = true;
    AdEventLog::shown(AdKind::RewardedVideo, kC);
    watch_.begin(kC, AdKind::RewardedVideo, [this] {
        IsRewardVideoRequested = false;
        IsRewardVideoCRequested = false;
        AdEventLog::add(AdKind::RewardedVideo, "outcome", kC, "no report: closed unpaid");
        if (AdManager::instance) AdManager::instance->VideoWatchedSuccessfully(false);
    });
    services::PlacementAds::current().show(RewardPlacementC,
                                           guard_([this](Result r) { VideoAdCallbackhandler(r); }));
}

void AllAdsHandler::VideoAdCallbackhandler(Result result) {
    // Cleared before the fallback below, which may start another video and set
    // IsRewardVideoRequested again; clearing it afterwards would wipe out the new request.
    IsRewardVideoRequested = false;
    IsRewardVideoCRequested = false;
    if (result == Result::Failed) {
        // Nothing was shown and the game manager is not told; the chain moves on.
        watch_.end(kC, AdKind::RewardedVideo);
        AdEventLog::add(AdKind::RewardedVideo, "outcome", kC, "failed");
        // Leaves C out so that it is not asked again for the same request; if none of the three is
        // ready, the player gets the "not ready" message.
        showFirstRewardVideo({Network::B, Network::D, Network::A});
        return;
    }
    // Only Finished earns the reward; any other result that reaches this line is reported as not
    // rewarded.
    reportVideoEnd(kC, result == Result::Finished);
}

// ---- notifications ----

void AllAdsHandler::subscribeRewardVideoB() {
    services::ObjectAds::RewardedVideo::Listener l;
    l.loaded = guard_([] {
        AdEventLog::add(AdKind::RewardedVideo, "load", kB, "filled");
        logLine("AdNetworkB rewarded video loaded");
    });
    l.failedToLoad = guard_([this](const std::string& error) {
        AdEventLog::add(AdKind::RewardedVideo, "load", kB, "no fill");
        logLine("AdNetworkB rewarded video failed to load: " + error);
        // Must come before the retry, since LoadRewardVideoB() does nothing while the flag is set.
        IsRewardVideoBRequested = false;
        // One automatic retry: the first failure finds 0, loads again and stores 1; a second
        // failure finds 1 and stops. A reward, a close or the timeout sets the count back to 0.
        if (RequestCount == 0) {
            LoadRewardVideoB();
            RequestCount = 1;
        }
    });
    // Clears the mark left by an earlier video, so that closing this one early does not count as
    // rewarded.
    l.opening = guard_([this] { IsVideoRewarded = false; });
    l.started = guard_([this] { IsVideoRewarded = false; });
    l.rewarded = guard_([this](const std::string&, double) {
        RequestCount = 0;
        // Only remembered here; the manager is told when the video closes.
        IsVideoRewarded = true;
        LoadRewardVideoB();
        IsRewardVideoBRequested = false;
        IsRewardVideoRequested = false;
    });
    l.closed = guard_([this] {
        reportVideoEnd(kB, IsVideoRewarded);
        RequestCount = 0;
        IsRewardVideoBRequested = false;
        IsRewardVideoRequested = false;
        // Fetches the next video right after the close, which works because the request flag was
        // cleared first.
        LoadRewardVideoB();
    });
    l.leavingApplication = guard_([] { logLine("AdNetworkB rewarded video leaving the game"); });
    RewardVideoB->setListener(std::move(l));
}

void AllAdsHandler::subscribeNetworkA() {
    services::MediationAds::Listener l;
    l.interstitialReady = guard_([] {
        AdEventLog::add(AdKind::Interstitial, "load", kA, "filled");
        logLine("AdNetworkA interstitial ready");
    });
    l.interstitialLoadFailed = guard_([] {
        AdEventLog::add(AdKind::Interstitial, "load", kA, "no fill");
        logLine("AdNetworkA interstitial load failed");
    });
    l.interstitialShowSucceeded = guard_([] { logLine("AdNetworkA interstitial shown"); });
    l.interstitialShowFailed = guard_([this] {
        // Drops the entry, so tick() does not later warn about an end that will never come.
        watch_.end(kA, AdKind::Interstitial);
        AdEventLog::add(AdKind::Interstitial, "outcome", kA, "show failed");
    });
    l.interstitialClicked = guard_([] { logLine("AdNetworkA interstitial clicked"); });
    l.interstitialOpened = guard_([] { logLine("AdNetworkA interstitial opened"); });
    l.interstitialClosed = guard_([this] {
        if (watch_.end(kA, AdKind::Interstitial))
            AdEventLog::add(AdKind::Interstitial, "outcome", kA, "closed");
    });
    l.rewardedVideoOpened = guard_([this] { IsVideoRewarded = false; });
    // As with B, the reward is only noted here and passed on by the close callback.
    l.rewardedVideoRewarded = guard_([this] {
        IsRewardVideoRequested = false;
        IsVideoRewarded = true;
    });
    l.rewardedVideoClosed = guard_([this] {
        IsRewardVideoRequested = false;
        // Hands over the mark set between opening and closing: false if no reward callback came in
        // that time.
        reportVideoEnd(kA, IsVideoRewarded);
    });
    l.rewardedVideoAvailabilityChanged = guard_([](bool available) {
        if (available) AdEventLog::add(AdKind::RewardedVideo, "load", kA, "filled");
        logLine(std::string("AdNetworkA rewarded video ") +
                (available ? "available" : "not available"));
    });
    l.rewardedVideoStarted = guard_([] { logLine("AdNetworkA rewarded video started"); });
    l.rewardedVideoEnded = guard_([] { logLine("AdNetworkA rewarded video ended"); });
    l.rewardedVideoShowFailed = guard_([this] {
        // Nothing was shown, so no outcome follows: free the chain for the next request
        // instead of blocking every rewarded video for the rest of the run.
        IsRewardVideoRequested = false;
        // Calls end() directly instead of reportVideoEnd(), so the manager hears nothing about a
        // video that never played, and the timeout cannot report it either.
        watch_.end(kA, AdKind::RewardedVideo);
        AdEventLog::add(AdKind::RewardedVideo, "outcome", kA, "show failed");
    });
    services::MediationAds::current().setListener(std::move(l));
}
