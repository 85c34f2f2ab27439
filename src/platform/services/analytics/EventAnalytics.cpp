/*
 * Passes events, user properties and the user id to the current EventLog while `collecting` is
 * true; what arrives while it is false is dropped, not held back for later. Both dependency calls
 * give the same answer, the configured `status`, through deliverStatusLater().
 */
#include "platform/services/analytics/EventAnalytics.h"

#include "platform/engine/core/StaticState.h"
#include "platform/services/analytics/EventLog.h"

namespace services {

namespace {
DependencyStatus status = DependencyStatus::Available;
bool collecting = true;
constexpr const char* kService = "analytics";
}  // namespace

PRIMAL_STATIC_RESET(EventAnalytics, {
    status = DependencyStatus::Available;
    collecting = true;
});

void EventAnalytics::checkDependencies(std::function<void(DependencyStatus)> done) {
    // The status is passed by value, so a setDependencyStatus() after this call does not change an
    // answer already on its way.
    deliverStatusLater(std::move(done), status);
}

void EventAnalytics::fixDependencies(std::function<void(DependencyStatus)> done) {
    deliverStatusLater(std::move(done), status);
}

void EventAnalytics::setCollectionEnabled(bool enabled) {
    collecting = enabled;
    // Not guarded by `collecting`, so switching collection off leaves a line in the log too.
    EventLog::current().record(kService, "collection", {{"enabled", enabled ? "true" : "false"}});
}

void EventAnalytics::setUserProperty(const std::string& name, const std::string& value) {
    if (collecting) EventLog::current().record(kService, "user_property", {{name, value}});
}

void EventAnalytics::setUserId(const std::string& id) {
    if (collecting) EventLog::current().record(kService, "user_id", {{"id", id}});
}

void EventAnalytics::logEvent(const std::string& name, Parameters parameters) {
    if (collecting) EventLog::current().record(kService, name, std::move(parameters));
}

void EventAnalytics::setDependencyStatus(DependencyStatus s) {
    status = s;
}

}  // namespace services
