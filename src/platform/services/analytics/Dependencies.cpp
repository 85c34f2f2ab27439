/*
 * Turns dependency statuses into text and hands a status to a callback on a later frame.
 */
#include "platform/services/analytics/Dependencies.h"

#include "platform/services/ServiceTicker.h"

namespace services {

const char* dependencyStatusName(DependencyStatus status) {
    switch (status) {
        case DependencyStatus::Available:
            return "Available";
        case DependencyStatus::UnavailableDisabled:
            return "UnavailableDisabled";
        case DependencyStatus::UnavailableInvalid:
            return "UnavailableInvalid";
        case DependencyStatus::UnavailableMissing:
            return "UnavailableMissing";
        case DependencyStatus::UnavailablePermission:
            return "UnavailablePermission";
        case DependencyStatus::UnavailableUpdaterequired:
            return "UnavailableUpdaterequired";
        case DependencyStatus::UnavailableUpdating:
            return "UnavailableUpdating";
        case DependencyStatus::UnavailableOther:
            return "UnavailableOther";
    }
    // A value outside the enum is reported as the general unavailable case.
    return "UnavailableOther";
}

void deliverStatusLater(std::function<void(DependencyStatus)> done, DependencyStatus status) {
    if (!done) return;
    // The callback is copied into the step, not moved, because the fallback below still needs it.
    // Returning false ends the step after one call.
    bool queued = ServiceTicker::add([done, status](double) {
        done(status);
        return false;
    });
    // When the ticker refuses the step, the answer comes inside this call, so callers must be
    // ready for that.
    if (!queued) done(status);
}

}  // namespace services
