#pragma once
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "platform/services/analytics/Dependencies.h"

namespace services {

/// The event-analytics package: standard events with standard parameters, a user id and
/// user properties. The desktop stand-in writes every call that would reach the package's
/// servers to the EventLog (service "analytics"). Main thread only.
class EventAnalytics {
  public:
    using Parameters = std::vector<std::pair<std::string, std::string>>;

    // The package's standard names.
    static constexpr const char* kEventLogin = "login";
    static constexpr const char* kEventLevelStart = "level_start";
    static constexpr const char* kEventLevelUp = "level_up";
    static constexpr const char* kEventLevelEnd = "level_end";
    static constexpr const char* kEventAppOpen = "app_open";
    static constexpr const char* kParameterLevelName = "level_name";
    static constexpr const char* kParameterContentType = "content_type";
    static constexpr const char* kUserPropertySignUpMethod = "sign_up_method";

    /// Answers on the next frame with the configured status (Available unless a test set
    /// another).
    static void checkDependencies(std::function<void(DependencyStatus)> done);
    /// Tries to fix missing dependencies; answers on the next frame (the stand-in cannot fix
    /// anything, so the status stays what it is).
    static void fixDependencies(std::function<void(DependencyStatus)> done);
    static void setCollectionEnabled(bool enabled);
    static void setUserProperty(const std::string& name, const std::string& value);
    static void setUserId(const std::string& id);
    /// Records the event while collection is enabled (collection starts enabled).
    static void logEvent(const std::string& name, Parameters parameters = {});

    /// What checkDependencies answers; a new run is back to Available.
    static void setDependencyStatus(DependencyStatus status);
};

}  // namespace services
