#pragma once
#include <map>
#include <memory>
#include <string>

#include "platform/services/ads/PlacementAds.h"
#include "platform/services/ads/SimulatedAdNetwork.h"

namespace services {

/// AdNetworkC on the desktop: a simulated placement service behind the house-ad screen.
/// "rewardedVideo" shows rewarded videos; every other placement shows interstitials.
class SimulatedPlacementAds : public PlacementAds {
  public:
    SimulatedPlacementAds();
    ~SimulatedPlacementAds() override;
    bool isSupported() const override { return true; }
    void initialize(const std::string& gameId) override;
    bool isReady(const std::string& placement = {}) const override;
    void show(const std::string& placement, std::function<void(ShowResult)> result) override;

  private:
    SimulatedAdSlot& slot(const std::string& placement);
    void fill(const std::string& placement);

    SimulatedAdNetwork network_{"AdNetworkC"};
    std::map<std::string, std::unique_ptr<SimulatedAdSlot>> slots_;
    bool initialised_ = false;
};

}  // namespace services
