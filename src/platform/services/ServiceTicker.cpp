#include "platform/services/ServiceTicker.h"

#include "platform/services/HttpSystem.h"

namespace services {

// A splash's callback often starts the first downloads; the HTTP system must exist by then,
// since a system made while the engine walks its systems would upset that walk.
ServiceTicker::ServiceTicker() {
    HttpSystem::ensureRunning();
}

void ServiceTicker::beginFrame(float) {
    double now = engine::Engine::current().unscaledTimeExact();
    // A step may add another step; those run from the next frame on.
    std::vector<Tick> running = std::move(ticks_);
    ticks_.clear();
    std::vector<Tick> kept;
    for (Tick& tick : running)
        if (tick(now)) kept.push_back(std::move(tick));
    kept.insert(kept.end(), std::make_move_iterator(ticks_.begin()),
                std::make_move_iterator(ticks_.end()));
    ticks_ = std::move(kept);
}

bool ServiceTicker::add(Tick tick) {
    if (!engine::Engine::exists()) return false;
    engine::Engine::current().system<ServiceTicker>().ticks_.push_back(std::move(tick));
    return true;
}

}  // namespace services
