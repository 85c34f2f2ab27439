#pragma once
#include "platform/services/Services.h"
#include "support/EngineWorld.h"

namespace testing_support {

/// A headless world for game, content and service tests: the engine world plus recording
/// services.
class World : public EngineWorld {
  public:
    World();
    ~World() override;

    /// The recording services of this world: an empty store, HTTP that answers only what the
    /// test sets up, and browser, toast, splash and reminders that record what they were asked.
    services::TestServices& services() { return services_; }

  private:
    services::TestServices services_;
};

}  // namespace testing_support
