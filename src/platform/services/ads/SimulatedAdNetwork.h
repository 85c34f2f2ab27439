#pragma once
#include <functional>
#include <memory>
#include <random>
#include <string>
#include <utility>

#include "platform/services/CallbackGuard.h"
#include "platform/services/ads/AdNetworkSettings.h"

namespace services {

/// What the four simulated networks share: the settings of the network by name, load
/// answers after the network's latency with its fill, and notifications handed to the main
/// thread at the start of a later frame, as a real package's would be. Timing is real
/// (unscaled) time, so ads load and play while the game is paused.
class SimulatedAdNetwork {
  public:
    explicit SimulatedAdNetwork(std::string name);
    ~SimulatedAdNetwork();
    SimulatedAdNetwork(const SimulatedAdNetwork&) = delete;
    SimulatedAdNetwork& operator=(const SimulatedAdNetwork&) = delete;

    const std::string& name() const { return name_; }
    const AdNetworkSettings& settings() const { return AdNetworkSettingsTable::of(name_); }

    /// Answers a load request `loadSeconds` later: filled with the chance `fill`, never while
    /// the device is offline. `answer` is dropped if this network goes first.
    void requestFill(std::function<void(bool filled)> answer);
    /// Runs `notification` at the start of the frame after `delaySeconds` of real time have
    /// passed (0: the next frame); dropped if this network goes first.
    void post(std::function<void()> notification, double delaySeconds = 0.0);
    /// Posts `report` as many times as `endReports` says, a frame apart: the end of a shown
    /// ad as this network reports it (0: never).
    void postEndReports(const std::function<void()>& report);

    /// Seconds before a network that filled nothing tries again by itself.
    static constexpr double kRetrySeconds = 5.0;

  private:
    std::string name_;
    std::mt19937 random_;
    std::shared_ptr<int> alive_ = std::make_shared<int>(0);
};

/// One ad unit of a simulated network: empty → loading → loaded → showing → empty.
class SimulatedAdSlot {
  public:
    enum class State { Empty, Loading, Loaded, Showing };

    SimulatedAdSlot(SimulatedAdNetwork& network, AdKind kind, double seconds);
    ~SimulatedAdSlot();
    SimulatedAdSlot(const SimulatedAdSlot&) = delete;
    SimulatedAdSlot& operator=(const SimulatedAdSlot&) = delete;

    State state() const { return state_; }
    bool loaded() const { return state_ == State::Loaded; }
    /// Starts a load unless one is under way, loaded or showing (returns false then);
    /// `answer(filled)` comes later on the main thread, after the slot's state changed.
    bool load(std::function<void(bool filled)> answer);
    /// Puts the loaded ad on the ad screen. False (nothing changes) when not loaded or the
    /// screen is busy. `ended(watchedToEnd)` runs when it leaves the screen; the slot is empty
    /// again by then.
    bool show(std::function<void(bool watchedToEnd)> ended);

  private:
    SimulatedAdNetwork& network_;
    AdKind kind_;
    double seconds_;
    State state_ = State::Empty;
    std::shared_ptr<int> alive_ = std::make_shared<int>(0);
};

/// Calls a listener's notification when it has one. It runs a copy: a listener may destroy
/// its ad (and with it the notification) from inside the call.
template <class F, class... A>
void notify(const F& notification, A&&... args) {
    if (!notification) return;
    F running = notification;
    running(std::forward<A>(args)...);
}

/// How long the simulated ads run: an interstitial's countdown, a rewarded video's length.
struct SimulatedAdLength {
    static constexpr double kInterstitialSeconds = 6.0;
    static constexpr double kRewardedVideoSeconds = 10.0;
    static double of(AdKind kind) {
        return kind == AdKind::Interstitial ? kInterstitialSeconds : kRewardedVideoSeconds;
    }
};

}  // namespace services
