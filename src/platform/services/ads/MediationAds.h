#pragma once
#include <functional>
#include <memory>
#include <string>

namespace services {

/// A mediation package (the rotation's AdNetworkA): initialised with an app key per ad unit,
/// it loads its rewarded videos by itself and answers readiness tests for both kinds;
/// interstitials load on request. Every notification arrives on the main thread.
class MediationAds {
  public:
    enum class Unit { RewardedVideo, Interstitial };

    /// Notifications; any may be left empty.
    struct Listener {
        std::function<void()> interstitialReady, interstitialLoadFailed, interstitialShowSucceeded,
            interstitialShowFailed, interstitialClicked, interstitialOpened, interstitialClosed;
        std::function<void()> rewardedVideoOpened, rewardedVideoClosed, rewardedVideoStarted,
            rewardedVideoEnded, rewardedVideoRewarded, rewardedVideoShowFailed;
        std::function<void(bool available)> rewardedVideoAvailabilityChanged;
    };

    virtual ~MediationAds() = default;
    /// Replaces the listener (an empty one: nobody hears anything more).
    virtual void setListener(Listener listener) = 0;
    /// Starts `unit` with the maker's app key; a rewarded-video unit starts loading by itself.
    virtual void init(const std::string& appKey, Unit unit) = 0;
    virtual void shouldTrackNetworkState(bool track) = 0;
    /// Logs whether the package is set up (diagnostics only).
    virtual void validateIntegration() = 0;
    virtual void onApplicationPause(bool paused) = 0;

    virtual bool isInterstitialReady() const = 0;
    /// Loads an interstitial unless one is loading or ready.
    virtual void loadInterstitial() = 0;
    /// Shows the ready interstitial; "show failed" when none is ready.
    virtual void showInterstitial() = 0;
    virtual bool isRewardedVideoAvailable() const = 0;
    /// Shows the available video; "show failed" when none is available.
    virtual void showRewardedVideo() = 0;

    /// Makes `ads` the current package (nullptr: a fresh simulated one).
    static void install(std::shared_ptr<MediationAds> ads);
    static MediationAds& current();
};

}  // namespace services
