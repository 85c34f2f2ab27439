#pragma once
#include <functional>
#include <memory>
#include <string>

namespace services {

/// A network of ad objects (the rotation's AdNetworkB): an interstitial object is created
/// and loaded per request; one shared rewarded-video object is loaded on request. Every
/// notification arrives on the main thread.
class ObjectAds {
  public:
    class Interstitial {
      public:
        struct Listener {
            std::function<void()> loaded;
            std::function<void(const std::string& error)> failedToLoad;
            std::function<void()> opening, closed, leavingApplication;
        };
        virtual ~Interstitial() = default;
        virtual void setListener(Listener listener) = 0;
        /// Loads with an empty request (no targeting).
        virtual void loadAd() = 0;
        virtual bool isLoaded() const = 0;
        /// Shows the loaded ad; does nothing otherwise.
        virtual void show() = 0;
        /// Frees the ad: nothing more is heard from it.
        virtual void destroy() = 0;
    };

    class RewardedVideo {
      public:
        struct Listener {
            std::function<void()> loaded;
            std::function<void(const std::string& error)> failedToLoad;
            std::function<void()> opening, started;
            std::function<void(const std::string& type, double amount)> rewarded;
            std::function<void()> closed, leavingApplication;
        };
        virtual ~RewardedVideo() = default;
        virtual void setListener(Listener listener) = 0;
        /// Loads a video of `unitId` with an empty request, unless one is loading or loaded.
        virtual void loadAd(const std::string& unitId) = 0;
        virtual bool isLoaded() const = 0;
        virtual void show() = 0;
    };

    virtual ~ObjectAds() = default;
    virtual void initialize(const std::string& appId) = 0;
    virtual std::shared_ptr<Interstitial> createInterstitial(const std::string& unitId) = 0;
    /// The network's one rewarded-video object.
    virtual RewardedVideo& rewardedVideo() = 0;

    /// Makes `ads` the current network (nullptr: a fresh simulated one).
    static void install(std::shared_ptr<ObjectAds> ads);
    static ObjectAds& current();
};

}  // namespace services
