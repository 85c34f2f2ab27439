#pragma once
#include <functional>
#include <vector>

#include "platform/engine/core/Engine.h"
#include "platform/engine/core/SystemOrder.h"

namespace services {

/// Runs the services' own timed steps (splash end, toast expiry) on the main thread at the
/// start of each frame.
class ServiceTicker : public engine::EngineSystem {
  public:
    /// A step, called each frame with the engine's real time in seconds; returns false when
    /// it is finished and should be dropped.
    using Tick = std::function<bool(double unscaledTime)>;

    ServiceTicker();
    int order() const override { return engine::SystemOrder::ServiceTicker; }
    void beginFrame(float unscaledDelta) override;

    /// Adds `tick` to the running engine's ticker; false (nothing added) without an engine.
    static bool add(Tick tick);

  private:
    std::vector<Tick> ticks_;
};

}  // namespace services
