#pragma once
#include <functional>
#include <memory>
#include <string>

namespace services {

/// A network of single-use ad objects (the rotation's AdNetworkD): an interstitial or a
/// rewarded video is created, loaded, shown once and released. Rewarded videos are checked
/// by the network's server, which reports whether the reward stands. Every notification
/// arrives on the main thread.
class PerUseAds {
  public:
    class Interstitial {
      public:
        struct Listener {
            std::function<void()> loaded;
            std::function<void(const std::string& error)> failed;
            std::function<void()> impression, clicked, closed;
        };
        virtual ~Interstitial() = default;
        virtual void setListener(Listener listener) = 0;
        virtual void load() = 0;
        virtual bool isLoaded() const = 0;
        virtual void show() = 0;
        /// Frees the ad: nothing more is heard from it.
        virtual void release() = 0;
    };

    /// Who is rewarded and in what: checked by the network's server.
    struct RewardData {
        std::string userId;
        std::string currency;
    };

    class RewardedVideo {
      public:
        struct Listener {
            std::function<void()> loaded;
            std::function<void(const std::string& error)> failed;
            std::function<void()> impression, clicked, closed;
            std::function<void()> serverValidationSucceeded;
            std::function<void(const std::string& error)> serverValidationFailed;
        };
        virtual ~RewardedVideo() = default;
        virtual void setListener(Listener listener) = 0;
        virtual void load() = 0;
        virtual bool isLoaded() const = 0;
        virtual void show() = 0;
        virtual void release() = 0;
    };

    virtual ~PerUseAds() = default;
    virtual void initialize() = 0;
    virtual std::shared_ptr<Interstitial> createInterstitial(const std::string& placement) = 0;
    virtual std::shared_ptr<RewardedVideo> createRewardedVideo(const std::string& placement,
                                                               const RewardData& reward) = 0;

    /// Makes `ads` the current network (nullptr: a fresh simulated one).
    static void install(std::shared_ptr<PerUseAds> ads);
    static PerUseAds& current();
};

}  // namespace services
