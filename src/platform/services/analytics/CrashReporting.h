#pragma once
#include <filesystem>
#include <functional>

#include "platform/services/analytics/Dependencies.h"

namespace services {

/// The crash-reporting package. On the desktop, crash reporting is the CrashReporter's signal
/// handlers (reports "crash-<time>-<pid>.txt" beside the event log); obtaining the default
/// application instance makes sure they are installed and notes it in the EventLog (service
/// "crash"). Main thread only.
class CrashReporting {
  public:
    /// Answers on the next frame with the configured status (Available unless a test set
    /// another).
    static void checkAndFixDependencies(std::function<void(DependencyStatus)> done);
    /// Starts crash reporting into `reportDir` (the data folder); true when it runs.
    static bool startDefaultApp(const std::filesystem::path& reportDir);
    static bool started();

    /// The folder reports go to; the runner sets the data folder.
    static void setReportDirectory(std::filesystem::path dir);
    static const std::filesystem::path& reportDirectory();
    static void setDependencyStatus(DependencyStatus status);
};

}  // namespace services
