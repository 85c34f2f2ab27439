#pragma once
#include <functional>

namespace services {

/// Whether a package's dependencies are in place, as the analytics and crash packages answer.
enum class DependencyStatus {
    Available,
    UnavailableDisabled,
    UnavailableInvalid,
    UnavailableMissing,
    UnavailablePermission,
    UnavailableUpdaterequired,
    UnavailableUpdating,
    UnavailableOther,  // not known yet, or another reason
};

/// "Available", "UnavailableMissing", ..
const char* dependencyStatusName(DependencyStatus status);

/// Calls `done(status)` on the main thread at the start of the next frame, as the packages'
/// background checks finish (at once without a running engine).
void deliverStatusLater(std::function<void(DependencyStatus)> done, DependencyStatus status);

}  // namespace services
