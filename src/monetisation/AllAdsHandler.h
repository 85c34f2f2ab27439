#pragma once
#include <initializer_list>
#include <memory>
#include <string>

#include "monetisation/AdShowWatch.h"
#include "platform/engine/core/Component.h"
#include "platform/services/CallbackGuard.h"
#include "platform/services/ads/ObjectAds.h"
#include "platform/services/ads/PlacementAds.h"

/// The provider chain for AdNetworkA, AdNetworkB and AdNetworkC: loads their ads, shows the
/// first ready one of a fixed order per starting network, and reports the end of every
/// rewarded video once to the game manager. Lives for the whole run beside it.
class AllAdsHandler : public engine::Behaviour {
    PRIMAL_COMPONENT(AllAdsHandler)
  public:
    static void bindMethods(engine::MethodTable& t);
    static AllAdsHandler* instance;

    std::shared_ptr<services::ObjectAds::Interstitial> InterstitialB;
    services::ObjectAds::RewardedVideo* RewardVideoB = nullptr;
    std::string InterstitialUnitB = "primalscope-interstitial-01";
    std::string RewardUnitB = "primalscope-rewarded-01";
    std::string GameIdC = "3100001";
    std::string AppKeyA = "8f3a2c1d";
    std::string RewardPlacementC = services::PlacementAds::kRewardedPlacement;
    bool IsInterstitialCRequested = false;
    bool IsRewardVideoCRequested = false;
    bool IsRewardVideoBRequested = false;
    bool IsRewardVideoRequested = false;
    bool IsVideoRewarded = false;
    bool IsEnableInterstitialC = false;
    bool IsEnableRewardC = false;
    int RequestCount = 0;

    void LoadInterstitialA();
    void LoadInterstitialB();
    void LoadRewardVideoB();
    void ShowInterstitialA();
    void ShowInterstitialB();
    void ShowInterstitialC();
    void ShowRewardVideoA();
    void ShowRewardVideoB();
    void ShowRewardVideoC();
    void ShowOtherInterstitialAd();
    void ShowOtherRewardedAd();
    bool IsInterstitialReadyA();
    bool IsRewardVideoReadyA();
    void AdCallbackhandler(services::PlacementAds::ShowResult result);
    void VideoAdCallbackhandler(services::PlacementAds::ShowResult result);
    void ValidateIntegration();

    /// B's interstitial exists and reports loaded; B's shared video reports loaded.
    bool IsInterstitialLoadedB() const;
    bool IsRewardVideoLoadedB() const;
    /// The network of rotation code `code` could show an interstitial now (C: when it takes
    /// part and is ready).
    bool Isinterstitialready(int code);

    void awake() override;
    void start() override;
    void update() override;
    void onDestroy() override;
    void onApplicationPause(bool paused) override;

  private:
    enum class Network { A, B, C, D };
    /// The chains differ only in their order: each shows the first network that can show now.
    bool interstitialReady(Network n);
    void showFirstInterstitial(std::initializer_list<Network> order);
    bool rewardVideoReady(Network n);
    /// Says the video is not ready when no network in `order` can show one.
    void showFirstRewardVideo(std::initializer_list<Network> order);
    void showInterstitialBNow();
    void showInterstitialANow();
    void showRewardVideoANow();
    void showRewardVideoBNow();
    void showRewardVideoDNow();
    void reportVideoEnd(const std::string& network, bool rewarded);
    void subscribeRewardVideoB();
    void subscribeNetworkA();
    void toastNotReady();

    AdShowWatch watch_;
    services::CallbackGuard guard_;
};
