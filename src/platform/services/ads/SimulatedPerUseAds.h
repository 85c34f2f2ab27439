#pragma once
#include <memory>

#include "platform/services/ads/PerUseAds.h"
#include "platform/services/ads/SimulatedAdNetwork.h"

namespace services {

/// AdNetworkD on the desktop: simulated single-use ad objects behind the house-ad screen.
class SimulatedPerUseAds : public PerUseAds {
  public:
    SimulatedPerUseAds();
    void initialize() override;
    std::shared_ptr<Interstitial> createInterstitial(const std::string& placement) override;
    std::shared_ptr<RewardedVideo> createRewardedVideo(const std::string& placement,
                                                       const RewardData& reward) override;

  private:
    std::shared_ptr<SimulatedAdNetwork> network_;
};

}  // namespace services
