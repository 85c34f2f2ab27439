#pragma once
#include <memory>

#include "platform/services/ads/ObjectAds.h"
#include "platform/services/ads/SimulatedAdNetwork.h"

namespace services {

/// AdNetworkB on the desktop: simulated ad objects behind the house-ad screen.
class SimulatedObjectAds : public ObjectAds {
  public:
    SimulatedObjectAds();
    ~SimulatedObjectAds() override;
    void initialize(const std::string& appId) override;
    std::shared_ptr<Interstitial> createInterstitial(const std::string& unitId) override;
    RewardedVideo& rewardedVideo() override { return *video_; }

  private:
    std::shared_ptr<SimulatedAdNetwork> network_;
    std::unique_ptr<RewardedVideo> video_;
};

}  // namespace services
