#pragma once
#include <filesystem>

namespace services {

/// Writes a crash report when the game dies of SIGSEGV, SIGABRT, SIGFPE or SIGBUS: a file
/// "crash-<unix time>-<pid>.txt" (mode 0600) in the report folder with the signal and a
/// backtrace, then lets the signal take its usual course (core dump, exit status). The handler
/// runs on its own stack, so a stack overflow is reported too.
class CrashReporter {
  public:
    /// Installs the handlers, writing reports into `reportDir` (created 0700). False, with a
    /// log line, when the folder cannot be made. Installing again changes the folder.
    static bool install(const std::filesystem::path& reportDir);
    /// Puts back the handlers that were there before install().
    static void uninstall();
    /// True between install() and uninstall().
    static bool installed();
};

}  // namespace services
