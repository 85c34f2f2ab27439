#include "platform/services/ads/SimulatedAdNetwork.h"

#include "platform/engine/core/Engine.h"
#include "platform/engine/core/Log.h"
#include "platform/services/Reachability.h"
#include "platform/services/ServiceTicker.h"
#include "platform/services/ads/AdScreen.h"

namespace services {

SimulatedAdNetwork::SimulatedAdNetwork(std::string name)
    : name_(std::move(name)),
      random_(static_cast<std::uint32_t>(std::hash<std::string>{}(name_))) {}

// Pending notifications hold a weak pointer to alive_, so they die with the network.
SimulatedAdNetwork::~SimulatedAdNetwork() = default;

void SimulatedAdNetwork::post(std::function<void()> notification, double delaySeconds) {
    if (!engine::Engine::exists()) return;
    double due = engine::Engine::current().unscaledTimeExact() + delaySeconds;
    std::weak_ptr<int> alive = alive_;
    bool queued = ServiceTicker::add(
        // The ticker runs a step from the frame after it was added, so even a delay of 0
        // never re-enters the caller.
        [alive, due, notification = std::move(notification)](double now) {
            if (alive.expired()) return false;
            if (now < due) return true;
            notification();
            return false;
        });
    if (!queued)
        engine::Log::warning("------ " + name_ + ": no engine to deliver a notification ------");
}

void SimulatedAdNetwork::requestFill(std::function<void(bool filled)> answer) {
    const AdNetworkSettings& s = settings();
    // The dice are thrown now, so a run with the same settings answers the same way.
    bool filled = Reachability::isReachable() &&
                  std::uniform_real_distribution<double>(0.0, 1.0)(random_) < s.fill;
    post([answer = std::move(answer), filled] { answer(filled); }, s.loadSeconds);
}

void SimulatedAdNetwork::postEndReports(const std::function<void()>& report) {
    int reports = settings().endReports;
    for (int i = 0; i < reports; ++i) post(report, 0.05 * i);
}

SimulatedAdSlot::SimulatedAdSlot(SimulatedAdNetwork& network, AdKind kind, double seconds)
    : network_(network), kind_(kind), seconds_(seconds) {}

SimulatedAdSlot::~SimulatedAdSlot() = default;

bool SimulatedAdSlot::load(std::function<void(bool filled)> answer) {
    if (state_ != State::Empty) return false;
    state_ = State::Loading;
    std::weak_ptr<int> alive = alive_;
    network_.requestFill([this, alive, answer = std::move(answer)](bool filled) {
        if (alive.expired()) return;
        state_ = filled ? State::Loaded : State::Empty;
        if (answer) answer(filled);
    });
    return true;
}

bool SimulatedAdSlot::show(std::function<void(bool watchedToEnd)> ended) {
    if (state_ != State::Loaded) return false;
    std::weak_ptr<int> alive = alive_;
    bool shown = AdScreen::current().present({kind_, network_.name(), seconds_},
                                             [this, alive, ended = std::move(ended)](bool watched) {
                                                 if (alive.expired())
                                                     return;  // its owner has gone: nobody to tell
                                                 state_ = State::Empty;
                                                 if (ended) ended(watched);
                                             });
    if (shown) state_ = State::Showing;
    return shown;
}

}  // namespace services
