/*
 * Gives the test reminders their time: the engine's unscaled seconds, or 0 without an engine.
 */
#include "platform/services/RecordingNotifications.h"

#include "platform/engine/core/Engine.h"

namespace services {

double RecordingNotifications::now() const {
    return engine::Engine::exists() ? engine::Engine::current().unscaledTimeExact() : 0.0;
}

}  // namespace services
