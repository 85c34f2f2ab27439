/*
 * Simulates an ad package that hands out interstitial objects and owns one reusable rewarded
 * video. Each ad has its own slot, while all of them draw their fills and timing from one shared
 * network. That network can outlive an interstitial's owner or the service itself, so reports that
 * capture an ad pass through its guard before they are posted.
 */
#include "platform/services/ads/SimulatedObjectAds.h"

#include "platform/engine/core/Log.h"
#include "platform/engine/core/StaticState.h"

namespace services {
namespace {

std::shared_ptr<ObjectAds>& installed() {
    static std::shared_ptr<ObjectAds> ads;
    return ads;
}

// Can be loaded and shown repeatedly until destroy(). A show() that the slot refuses sends no
// event.
class SimInterstitial : public ObjectAds::Interstitial {
  public:
    explicit SimInterstitial(std::shared_ptr<SimulatedAdNetwork> network)
        : network_(std::move(network)),
          slot_(*network_, AdKind::Interstitial, SimulatedAdLength::kInterstitialSeconds) {}
    void setListener(Listener listener) override { listener_ = std::move(listener); }
    void loadAd() override {
        if (destroyed_) return;
        slot_.load([this](bool filled) {
            if (filled)
                notify(listener_.loaded);
            else
                notify(listener_.failedToLoad, std::string("no fill"));
        });
    }
    bool isLoaded() const override { return !destroyed_ && slot_.loaded(); }
    void show() override {
        if (destroyed_) return;
        if (!slot_.show([this](bool) {
                // The flag is tested when the report runs: with endReports 2, a listener that
                // destroys the ad on the first close does not get the second.
                network_->postEndReports(guard_([this] {
                    if (!destroyed_) notify(listener_.closed);
                }));
            }))
            return;
        network_->post(guard_([this] {
            if (!destroyed_) notify(listener_.opening);
        }));
    }
    // Leaves an ad that is already on screen there; only its later reports are silenced.
    void destroy() override {
        destroyed_ = true;
        listener_ = {};
    }

  private:
    // Shared ownership keeps the network alive for slot_, which holds a plain reference to it,
    // even after the service has been replaced.
    std::shared_ptr<SimulatedAdNetwork> network_;
    SimulatedAdSlot slot_;
    Listener listener_;
    bool destroyed_ = false;
    CallbackGuard guard_;  // last: it goes first
};

class SimRewardedVideo : public ObjectAds::RewardedVideo {
  public:
    explicit SimRewardedVideo(SimulatedAdNetwork& network)
        : network_(network),
          slot_(network, AdKind::RewardedVideo, SimulatedAdLength::kRewardedVideoSeconds) {}
    void setListener(Listener listener) override { listener_ = std::move(listener); }
    // One slot serves whatever unitId is passed. A request while it is loading, loaded or showing
    // is ignored without an event.
    void loadAd(const std::string& unitId) override {
        slot_.load([this](bool filled) {
            if (filled)
                notify(listener_.loaded);
            else
                notify(listener_.failedToLoad, std::string("no fill"));
        });
    }
    bool isLoaded() const override { return slot_.loaded(); }
    void show() override {
        bool shown = slot_.show([this](bool watched) {
            bool rewarded = watched && network_.settings().reward;
            // The reward is settled as the ad ends and is reported before the close. An ad closed
            // early, or one watched with the reward setting off, sends only the close.
            network_.postEndReports(guard_([this, rewarded] {
                if (rewarded) notify(listener_.rewarded, std::string("coins"), 1.0);
                notify(listener_.closed);
            }));
        });
        if (!shown) return;
        network_.post(guard_([this] {
            notify(listener_.opening);
            notify(listener_.started);
        }));
    }

  private:
    // A plain reference is enough because the service declares its network before this video, so
    // the video is destroyed first.
    SimulatedAdNetwork& network_;
    SimulatedAdSlot slot_;
    Listener listener_;
    CallbackGuard guard_;
};

}  // namespace

PRIMAL_STATIC_RESET(ObjectAds, installed().reset());

void ObjectAds::install(std::shared_ptr<ObjectAds> ads) {
    installed() = std::move(ads);
}

// Creates the simulated service when none is installed. The reference is good only until install()
// or a reset drops the service.
ObjectAds& ObjectAds::current() {
    auto& ads = installed();
    if (!ads) ads = std::make_shared<SimulatedObjectAds>();
    return *ads;
}

SimulatedObjectAds::SimulatedObjectAds()
    : network_(std::make_shared<SimulatedAdNetwork>("AdNetworkB")),
      video_(std::make_unique<SimRewardedVideo>(*network_)) {}

SimulatedObjectAds::~SimulatedObjectAds() = default;

// Only logs; loading and showing do not depend on it.
void SimulatedObjectAds::initialize(const std::string& appId) {
    engine::Log::info("------ AdNetworkB: initialised ------");
}

std::shared_ptr<ObjectAds::Interstitial> SimulatedObjectAds::createInterstitial(
    const std::string& unitId) {
    return std::make_shared<SimInterstitial>(network_);
}

}  // namespace services
