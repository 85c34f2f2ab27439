/*
 * Ties one network, a slot for each kind of ad and one listener together; readiness is read
 * straight from the slots.
 */
#pragma once
#include "platform/services/ads/MediationAds.h"
#include "platform/services/ads/SimulatedAdNetwork.h"

namespace services {

/// AdNetworkA on the desktop: a simulated mediation package behind the house-ad screen.
class SimulatedMediationAds : public MediationAds {
  public:
    SimulatedMediationAds();
    // Posted events look up the listener when they run, so one still waiting goes to the new
    // listener.
    void setListener(Listener listener) override { listener_ = std::move(listener); }
    void init(const std::string& appKey, Unit unit) override;
    void shouldTrackNetworkState(bool track) override {}
    void validateIntegration() override;
    void onApplicationPause(bool paused) override {}
    bool isInterstitialReady() const override { return interstitial_.loaded(); }
    void loadInterstitial() override;
    void showInterstitial() override;
    bool isRewardedVideoAvailable() const override { return video_.loaded(); }
    void showRewardedVideo() override;

  private:
    void loadVideo();

    // Must stay above the slots: they are built with a reference to it and have to be destroyed
    // first.
    SimulatedAdNetwork network_{"AdNetworkA"};
    SimulatedAdSlot interstitial_;
    SimulatedAdSlot video_;
    Listener listener_;
    bool videoUnit_ = false;
    bool interstitialUnit_ = false;
};

}  // namespace services
