#pragma once
#include <memory>

#include "platform/engine/core/Engine.h"
#include "platform/engine/core/SystemOrder.h"
#include "platform/services/HttpRequest.h"

namespace services {

/// Hands finished HTTP results to their requests on the main thread, at the start of a frame.
/// Services post from any thread; the results wait until some engine's HttpSystem runs.
class HttpSystem : public engine::EngineSystem {
  public:
    int order() const override { return engine::SystemOrder::Http; }
    void beginFrame(float unscaledDelta) override;

    /// Queues `result` for `request`; safe from any thread. Delivered at the next beginFrame.
    static void post(std::shared_ptr<HttpRequest> request, HttpResult result);
    /// Makes sure the running engine (if any) has an HttpSystem; call on the main thread.
    static void ensureRunning();
    /// Delivers every queued result now; main thread only (beginFrame calls it).
    static void deliver();
};

}  // namespace services
