/*
 * Keeps the state of crash reporting for the process: a configurable dependency status, whether
 * the handlers run, and the report folder. Starting delegates to CrashReporter and logs the
 * outcome.
 */
#include "platform/services/analytics/CrashReporting.h"

#include "platform/engine/core/StaticState.h"
#include "platform/services/CrashReporter.h"
#include "platform/services/analytics/EventLog.h"

namespace services {

namespace {
DependencyStatus status = DependencyStatus::Available;
bool running = false;
std::filesystem::path& directory() {
    static std::filesystem::path dir;
    return dir;
}
}  // namespace

PRIMAL_STATIC_RESET(CrashReporting, {
    status = DependencyStatus::Available;
    running = false;
});

// The status is copied at the call, so changing it afterwards does not alter an answer already on
// its way.
void CrashReporting::checkAndFixDependencies(std::function<void(DependencyStatus)> done) {
    deliverStatusLater(std::move(done), status);
}

// Uses the folder it is given, not the one stored by setReportDirectory().
bool CrashReporting::startDefaultApp(const std::filesystem::path& reportDir) {
    // Without a folder (tests), the handlers a run already has are used as they are.
    running = reportDir.empty() ? CrashReporter::installed() : CrashReporter::install(reportDir);
    // Recorded for a failed start as well, with running as "false".
    EventLog::current().record("crash", "start", {{"running", running ? "true" : "false"}});
    return running;
}

bool CrashReporting::started() {
    return running;
}

void CrashReporting::setReportDirectory(std::filesystem::path dir) {
    directory() = std::move(dir);
}

const std::filesystem::path& CrashReporting::reportDirectory() {
    return directory();
}

void CrashReporting::setDependencyStatus(DependencyStatus s) {
    status = s;
}

}  // namespace services
