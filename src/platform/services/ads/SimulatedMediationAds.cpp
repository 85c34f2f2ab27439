/*
 * Runs two simulated ad slots on one network and reports their events through a single listener.
 * Once its unit is started, the rewarded slot keeps itself stocked: it retries after no fill and
 * reloads after a show. The interstitial slot loads only on request. Events go through the
 * network's queue, so a caller's own method returns before they arrive.
 */
#include "platform/services/ads/SimulatedMediationAds.h"

#include "platform/engine/core/Log.h"
#include "platform/engine/core/StaticState.h"

namespace services {
namespace {

std::shared_ptr<MediationAds>& installed() {
    static std::shared_ptr<MediationAds> ads;
    return ads;
}

}  // namespace

PRIMAL_STATIC_RESET(MediationAds, installed().reset());

void MediationAds::install(std::shared_ptr<MediationAds> ads) {
    installed() = std::move(ads);
}

// Builds the simulated service on first use and again after a reset. A reference must not be kept
// across install(), which may destroy the service it refers to.
MediationAds& MediationAds::current() {
    auto& ads = installed();
    if (!ads) ads = std::make_shared<SimulatedMediationAds>();
    return *ads;
}

SimulatedMediationAds::SimulatedMediationAds()
    : interstitial_(network_, AdKind::Interstitial, SimulatedAdLength::kInterstitialSeconds),
      video_(network_, AdKind::RewardedVideo, SimulatedAdLength::kRewardedVideoSeconds) {}

void SimulatedMediationAds::init(const std::string& appKey, Unit unit) {
    engine::Log::info("------ AdNetworkA: " +
                      std::string(unit == Unit::Interstitial ? "interstitial" : "rewarded video") +
                      " unit started ------");
    if (unit == Unit::Interstitial) {
        interstitialUnit_ = true;
        return;
    }
    // A repeated init must not start a second load loop beside the running one.
    if (videoUnit_) return;
    videoUnit_ = true;
    loadVideo();
}

void SimulatedMediationAds::validateIntegration() {
    engine::Log::info(std::string("------ AdNetworkA integration: rewarded video unit ") +
                      (videoUnit_ ? "started" : "not started") + ", interstitial unit " +
                      (interstitialUnit_ ? "started" : "not started") + " ------");
}

void SimulatedMediationAds::loadVideo() {
    // The package keeps a video ready by itself: it reloads after each show and retries
    // a request that filled nothing.
    video_.load([this](bool filled) {
        if (filled) {
            notify(listener_.rewardedVideoAvailabilityChanged, true);
            return;
        }
        // The wait counts from the answer: with loadSeconds 2, a request made at 0 s fails at 2 s
        // and is repeated at about 7 s.
        network_.post([this] { loadVideo(); }, SimulatedAdNetwork::kRetrySeconds);
    });
}

void SimulatedMediationAds::loadInterstitial() {
    // The slot refuses a request while it is loading, loaded or showing, and then neither event is
    // sent.
    interstitial_.load([this](bool filled) {
        notify(filled ? listener_.interstitialReady : listener_.interstitialLoadFailed);
    });
}

void SimulatedMediationAds::showInterstitial() {
    bool shown = interstitial_.show([this](bool) {
        network_.postEndReports([this] { notify(listener_.interstitialClosed); });
    });
    if (!shown) {
        network_.post([this] { notify(listener_.interstitialShowFailed); });
        return;
    }
    network_.post([this] {
        notify(listener_.interstitialOpened);
        notify(listener_.interstitialShowSucceeded);
    });
}

void SimulatedMediationAds::showRewardedVideo() {
    bool shown = video_.show([this](bool watched) {
        bool rewarded = watched && network_.settings().reward;
        // The outcome is fixed when the ad ends. With endReports 2 this whole group is sent twice,
        // 0.05 s apart; with 0 it is not sent.
        network_.postEndReports([this, watched, rewarded] {
            if (watched) notify(listener_.rewardedVideoEnded);
            if (rewarded) notify(listener_.rewardedVideoRewarded);
            notify(listener_.rewardedVideoClosed);
        });
        // The slot is already empty here, so it accepts the load, whatever endReports says.
        loadVideo();
    });
    if (!shown) {
        network_.post([this] { notify(listener_.rewardedVideoShowFailed); });
        return;
    }
    network_.post([this] {
        notify(listener_.rewardedVideoAvailabilityChanged, false);
        notify(listener_.rewardedVideoOpened);
        notify(listener_.rewardedVideoStarted);
    });
}

}  // namespace services
