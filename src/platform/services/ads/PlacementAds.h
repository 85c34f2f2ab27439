#pragma once
#include <functional>
#include <memory>
#include <string>

namespace services {

/// The engine vendor's ads service (the rotation's AdNetworkC): no load step. After it is
/// initialised it keeps an ad ready per placement by itself; a show answers with a result.
/// Results arrive on the main thread.
class PlacementAds {
  public:
    enum class ShowResult { Failed, Skipped, Finished };

    /// The interstitial placement used when none is named, and the standard rewarded one.
    static constexpr const char* kDefaultPlacement = "video";
    static constexpr const char* kRewardedPlacement = "rewardedVideo";

    virtual ~PlacementAds() = default;
    /// Whether this platform can run the service at all.
    virtual bool isSupported() const = 0;
    virtual void initialize(const std::string& gameId) = 0;
    /// An ad of `placement` (empty: the default placement) can be shown now.
    virtual bool isReady(const std::string& placement = {}) const = 0;
    /// Shows an ad of `placement`; `result` is called when it ends, or with Failed when
    /// nothing could be shown.
    virtual void show(const std::string& placement, std::function<void(ShowResult)> result) = 0;

    /// Makes `ads` the current service (nullptr: a fresh simulated one).
    static void install(std::shared_ptr<PlacementAds> ads);
    static PlacementAds& current();
};

const char* showResultName(PlacementAds::ShowResult result);

}  // namespace services
