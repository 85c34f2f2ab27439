/*
 * Checks crash reporting from the outside: a forked child installs the reporter and crashes, and
 * the parent reads the wait status and the report left in the folder. The fork keeps the fatal
 * signal and the handlers out of the test runner. The uninstall case runs in the test process
 * itself and compares the SIGBUS handler before and after.
 */
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>

#include "TempDir.h"
#include "platform/services/CrashReporter.h"

namespace {

// Kept out of line so that it stays a frame of its own in the backtrace.
[[gnu::noinline]] void crashWith(int sig) {
    if (sig == SIGSEGV) {
        volatile int* nowhere = nullptr;
        *nowhere = 1;  // a real fault, not a raised signal
    }
    if (sig == SIGABRT) std::abort();
    ::raise(sig);
}

TEST(CrashReporter, WritesAReportWithABacktraceThenDiesOfTheSameSignal) {
    for (int sig : {SIGSEGV, SIGABRT, SIGFPE, SIGBUS}) {
        SCOPED_TRACE(sig);
        services_test::TempDir dir;
        pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            // A core size limit of zero keeps these deliberate crashes from leaving core files.
            rlimit none{0, 0};
            ::setrlimit(RLIMIT_CORE, &none);
            // _exit skips the exit handlers inherited from the test runner. Codes 3 (install
            // failed) and 4 (survived the crash) show up in the status the parent prints.
            if (!services::CrashReporter::install(dir.path())) ::_exit(3);
            crashWith(sig);
            ::_exit(4);
        }
        int status = 0;
        ::waitpid(child, &status, 0);
        ASSERT_TRUE(WIFSIGNALED(status)) << status;
        EXPECT_EQ(WTERMSIG(status), sig);

        std::vector<std::filesystem::path> reports;
        for (const auto& e : std::filesystem::directory_iterator(dir.path()))
            if (e.path().filename().string().rfind("crash-", 0) == 0) reports.push_back(e.path());
        ASSERT_EQ(reports.size(), 1u);
        std::string report = services_test::readFile(reports[0]);
        EXPECT_NE(report.find("signal: " + std::to_string(sig)), std::string::npos) << report;
        EXPECT_NE(report.find("backtrace:\n"), std::string::npos);
        // backtrace_symbols_fd writes one "[0x...]" line per frame.
        EXPECT_GE(std::count(report.begin(), report.end(), '['), 3) << report;
        struct stat st {};
        ::stat(reports[0].c_str(), &st);
        EXPECT_EQ(st.st_mode & 0777, 0600u);
    }
}

TEST(CrashReporter, UninstallPutsBackThePreviousHandlers) {
    // With a null new action, sigaction only reads the current handler.
    struct sigaction before {};
    ::sigaction(SIGBUS, nullptr, &before);
    services_test::TempDir dir;
    ASSERT_TRUE(services::CrashReporter::install(dir.path()));
    EXPECT_TRUE(services::CrashReporter::installed());
    services::CrashReporter::uninstall();
    struct sigaction after {};
    ::sigaction(SIGBUS, nullptr, &after);
    EXPECT_EQ(after.sa_handler, before.sa_handler);
    EXPECT_FALSE(services::CrashReporter::installed());
}

}  // namespace
