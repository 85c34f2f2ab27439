/*
 * Starts crash reporting only from the callback of the dependency check, so Started stays false
 * until that check has reported and the package has started.
 */
#include "monetisation/CrashReportInit.h"

#include "platform/engine/core/Log.h"
#include "platform/services/analytics/CrashReporting.h"

void CrashReportInit::start() {
    engine::Ref<CrashReportInit> self(this);
    services::CrashReporting::checkAndFixDependencies([self](services::DependencyStatus status) {
        if (status != services::DependencyStatus::Available) {
            engine::Log::warning(
                std::string("------ crash reports: could not resolve all dependencies: ") +
                services::dependencyStatusName(status) + " ------");
            return;
        }
        bool started =
            services::CrashReporting::startDefaultApp(services::CrashReporting::reportDirectory());
        // Reporting starts even if this component is gone by then; only storing the flag needs it
        // alive.
        if (self) self->Started = started;
    });
}
