/*
 * Simulates single-use ads: an object may be loaded until it fills, is shown once and is then
 * spent. A shared template carries the load, show and release steps for both kinds, and the
 * rewarded kind overrides the end step to add a validation result. Reports are posted on a network
 * shared by the ads and the service, and they test for release when they run.
 */
#include "platform/services/ads/SimulatedPerUseAds.h"

#include "platform/engine/core/Log.h"
#include "platform/engine/core/StaticState.h"

namespace services {
namespace {

std::shared_ptr<PerUseAds>& installed() {
    static std::shared_ptr<PerUseAds> ads;
    return ads;
}

/// What both kinds share: one load, one show, then nothing until released.
template <class Base>
class SimAd : public Base {
  public:
    SimAd(std::shared_ptr<SimulatedAdNetwork> network, AdKind kind)
        : network_(std::move(network)), slot_(*network_, kind, SimulatedAdLength::of(kind)) {}
    void setListener(typename Base::Listener listener) override { listener_ = std::move(listener); }
    void load() override {
        // No fill leaves used_ false and the slot empty, so load() may be tried again. After a
        // show the slot is empty too, and used_ is what stops a reload.
        if (used_ || released_) return;
        slot_.load([this](bool filled) {
            if (released_) return;
            if (filled)
                notify(listener_.loaded);
            else
                notify(listener_.failed, std::string("no fill"));
        });
    }
    bool isLoaded() const override { return !released_ && slot_.loaded(); }
    void show() override {
        if (released_ || !slot_.show([this](bool watched) { ended(watched); })) return;
        // Set only once the ad is on screen: a show refused by a busy screen leaves it loaded for
        // another try.
        used_ = true;
        network_->post(guard_([this] {
            if (!released_) notify(listener_.impression);
        }));
    }
    // Does not take a showing ad off the screen. Its end still runs, but the reports then find
    // released_ set and tell nobody.
    void release() override {
        released_ = true;
        listener_ = {};
    }

  protected:
    virtual void ended(bool watched) {
        network_->postEndReports(guard_([this] {
            if (!released_) notify(listener_.closed);
        }));
    }

    // Declared before slot_, which is built from it and keeps a reference to it.
    std::shared_ptr<SimulatedAdNetwork> network_;
    SimulatedAdSlot slot_;
    typename Base::Listener listener_;
    bool used_ = false;
    bool released_ = false;
    CallbackGuard guard_;
};

class SimRewardedVideo : public SimAd<PerUseAds::RewardedVideo> {
  public:
    using SimAd::SimAd;

  protected:
    void ended(bool watched) override {
        // The server's word on the reward comes before the close.
        bool valid = watched && network_->settings().reward;
        // Validation is posted once, however many closes follow: endReports 2 gives one validation
        // and two closes, while 0 gives neither.
        if (network_->settings().endReports > 0)
            network_->post(guard_([this, valid, watched] {
                if (released_) return;
                // Watched with the reward setting on succeeds, watched with it off fails, and an
                // ad closed early gets no validation event.
                if (valid)
                    notify(listener_.serverValidationSucceeded);
                else if (watched)
                    notify(listener_.serverValidationFailed, std::string("reward refused"));
            }));
        // Kept last so that the validation is queued ahead of the first close.
        SimAd::ended(watched);
    }
};

}  // namespace

PRIMAL_STATIC_RESET(PerUseAds, installed().reset());

void PerUseAds::install(std::shared_ptr<PerUseAds> ads) {
    installed() = std::move(ads);
}

PerUseAds& PerUseAds::current() {
    auto& ads = installed();
    if (!ads) ads = std::make_shared<SimulatedPerUseAds>();
    return *ads;
}

SimulatedPerUseAds::SimulatedPerUseAds()
    : network_(std::make_shared<SimulatedAdNetwork>("AdNetworkD")) {}

void SimulatedPerUseAds::initialize() {
    engine::Log::info("------ AdNetworkD: initialised ------");
}

std::shared_ptr<PerUseAds::Interstitial> SimulatedPerUseAds::createInterstitial(
    const std::string& placement) {
    return std::make_shared<SimAd<PerUseAds::Interstitial>>(network_, AdKind::Interstitial);
}

std::shared_ptr<PerUseAds::RewardedVideo> SimulatedPerUseAds::createRewardedVideo(
    const std::string& placement, const RewardData& reward) {
    // Neither the placement nor the reward data shapes the ad; the network's reward setting
    // decides the validation.
    return std::make_shared<SimRewardedVideo>(network_, AdKind::RewardedVideo);
}

}  // namespace services
