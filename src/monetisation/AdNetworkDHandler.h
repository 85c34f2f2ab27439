#pragma once
#include <memory>

#include "monetisation/AdShowWatch.h"
#include "platform/engine/core/Component.h"
#include "platform/services/CallbackGuard.h"
#include "platform/services/ads/PerUseAds.h"

/// The provider chain's AdNetworkD: single-use interstitials and rewarded videos, each
/// created, loaded, shown and released; the network's server validates the rewards.
class AdNetworkDHandler : public engine::Behaviour {
    PRIMAL_COMPONENT(AdNetworkDHandler)
  public:
    static void bindMethods(engine::MethodTable& t);
    static AdNetworkDHandler* instance;

    std::string InterstitialPlacementD = "100000000000001_200000000000001";
    std::string RewardPlacementD = "100000000000001_200000000000001";
    std::shared_ptr<services::PerUseAds::Interstitial> Interstitial;
    std::shared_ptr<services::PerUseAds::RewardedVideo> RewardVideo;
    bool IsInterstitialLoaded = false;
    bool IsRewardLoaded = false;
    bool IsVideoRewarded = false;

    void LoadInterstitialD();
    void ShowInterstitialD();
    void LoadRewardVideoD();
    void ShowRewardVideoD();
    /// Shows the loaded rewarded video without the chain's guard (the chain decided).
    void Showloadedrewardvideo();

    void awake() override;
    void update() override;
    void onDestroy() override;

  private:
    void videoClosed(const std::shared_ptr<services::PerUseAds::RewardedVideo>& video);

    // The ads on screen, kept until they close even if a new load replaces the current one.
    std::shared_ptr<services::PerUseAds::Interstitial> shownInterstitial_;
    std::shared_ptr<services::PerUseAds::RewardedVideo> shownVideo_;

    AdShowWatch watch_;
    services::CallbackGuard guard_;
};
