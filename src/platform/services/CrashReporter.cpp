/*
 * Catches four fatal signals, writes a text report and then lets the signal take its default
 * action. install() prepares the folder name, the alternate stack and the unwinder beforehand,
 * because onCrash may interrupt code that holds the allocator's lock. The handler therefore builds
 * its text in fixed buffers with the append helpers and writes it with plain system calls.
 */
#include "platform/services/CrashReporter.h"

#include <execinfo.h>
#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <ctime>
#include <vector>

#include "platform/engine/core/Log.h"
#include "platform/services/DataDirectory.h"

namespace services {

namespace {

constexpr int kSignals[] = {SIGSEGV, SIGABRT, SIGFPE, SIGBUS};

// Everything the handler touches is prepared beforehand: it may not allocate or lock.
char gDirectory[4096];
// Same order as kSignals; uninstall() pairs the two by index.
struct sigaction gPrevious[sizeof kSignals / sizeof kSignals[0]];
bool gInstalled = false;
// Has to stay allocated while the kernel holds its address, which is still the case after
// uninstall().
std::vector<char> gAltStack;

// Returns the new end so that calls can be chained, and cuts text that does not fit. `at` must be
// below `cap`: with cap 4, "abcd" is stored as "abc" and the terminator.
std::size_t append(char* out, std::size_t at, std::size_t cap, const char* text) {
    while (*text && at + 1 < cap) out[at++] = *text++;
    out[at] = '\0';
    return at;
}

std::size_t appendNumber(char* out, std::size_t at, std::size_t cap, long long value) {
    char digits[24];
    int n = 0;
    bool negative = value < 0;
    // Negating as unsigned avoids overflow for the smallest long long.
    unsigned long long v = negative ? 0ULL - static_cast<unsigned long long>(value)
                                    : static_cast<unsigned long long>(value);
    // Runs at least once, so 0 gives one digit. Digits come out lowest first: 120 is stored as
    // "021" and then copied backwards.
    do {
        digits[n++] = static_cast<char>('0' + v % 10);
        v /= 10;
    } while (v && n < 23);
    if (negative) at = append(out, at, cap, "-");
    while (n && at + 1 < cap) out[at++] = digits[--n];
    out[at] = '\0';
    return at;
}

// write() may take only part of the data, so the rest is offered again; an error or a zero result
// ends the attempt.
void writeAll(int fd, const char* text, std::size_t size) {
    while (size) {
        ssize_t n = ::write(fd, text, size);
        if (n <= 0) return;
        text += n;
        size -= static_cast<std::size_t>(n);
    }
}

const char* signalName(int sig) {
    switch (sig) {
        case SIGSEGV:
            return "SIGSEGV (invalid memory access)";
        case SIGABRT:
            return "SIGABRT (abort)";
        case SIGFPE:
            return "SIGFPE (arithmetic error)";
        case SIGBUS:
            return "SIGBUS (bus error)";
        default:
            return "signal";
    }
}

void onCrash(int sig, siginfo_t* info, void*) {
    int saved = errno;
    // Holds the longest folder install() accepts, 4095 characters, plus the file name with both
    // numbers.
    char path[4200];
    std::size_t at = append(path, 0, sizeof path, gDirectory);
    at = append(path, at, sizeof path, "/crash-");
    at = appendNumber(path, at, sizeof path, static_cast<long long>(std::time(nullptr)));
    at = append(path, at, sizeof path, "-");
    at = appendNumber(path, at, sizeof path, static_cast<long long>(::getpid()));
    append(path, at, sizeof path, ".txt");

    int fd = ::open(path, O_CREAT | O_WRONLY | O_TRUNC | O_CLOEXEC, 0600);
    if (fd >= 0) {
        char head[512];
        std::size_t n = append(head, 0, sizeof head, "Primal Scope crash report\nsignal: ");
        n = appendNumber(head, n, sizeof head, sig);
        n = append(head, n, sizeof head, " ");
        n = append(head, n, sizeof head, signalName(sig));
        n = append(head, n, sizeof head, "\ncode: ");
        n = appendNumber(head, n, sizeof head, info ? info->si_code : 0);
        n = append(head, n, sizeof head, "\nbacktrace:\n");
        writeAll(fd, head, n);
        void* frames[64];
        // The frames go into a local array and their names straight to the file descriptor,
        // whereas backtrace_symbols() would allocate.
        int count = ::backtrace(frames, 64);
        ::backtrace_symbols_fd(frames, count, fd);
        ::fsync(fd);
        ::close(fd);
    }
    const char note[] = "Primal Scope crashed; a report was written to the data folder\n";
    writeAll(STDERR_FILENO, note, sizeof note - 1);

    // Let the signal do what it would have done without us.
    ::signal(sig, SIG_DFL);
    // The signal is blocked while its own handler runs, so the one raised below is delivered, with
    // the default action, when onCrash returns.
    errno = saved;
    ::raise(sig);
}

}  // namespace

bool CrashReporter::install(const std::filesystem::path& reportDir) {
    std::string dir = reportDir.string();
    if (dir.empty() || dir.size() >= sizeof gDirectory || !ensureDirectory(reportDir)) {
        engine::Log::error("------ crash reports: cannot use the folder " + dir);
        return false;
    }
    std::memcpy(gDirectory, dir.c_str(), dir.size() + 1);
    // Installing twice would store onCrash itself in gPrevious and lose the handlers to put back.
    if (gInstalled) return true;

    // backtrace() loads its unwinder on first use, which allocates: do that now, not in the
    // handler.
    void* warm[2];
    ::backtrace(warm, 2);

    // At least 64 KiB, since onCrash alone keeps about 5 KiB of buffers on this stack and the
    // unwinder needs room as well.
    gAltStack.resize(std::max<std::size_t>(SIGSTKSZ, 64 * 1024));
    stack_t stack{};
    stack.ss_sp = gAltStack.data();
    stack.ss_size = gAltStack.size();
    ::sigaltstack(&stack, nullptr);

    struct sigaction action {};
    action.sa_sigaction = &onCrash;
    // SA_ONSTACK makes the handler use the alternate stack; after a stack overflow the normal one
    // has no room left. SA_SIGINFO selects the three-argument handler.
    action.sa_flags = SA_SIGINFO | SA_ONSTACK;
    sigemptyset(&action.sa_mask);
    for (std::size_t i = 0; i < sizeof kSignals / sizeof kSignals[0]; ++i)
        ::sigaction(kSignals[i], &action, &gPrevious[i]);
    gInstalled = true;
    return true;
}

void CrashReporter::uninstall() {
    if (!gInstalled) return;
    for (std::size_t i = 0; i < sizeof kSignals / sizeof kSignals[0]; ++i)
        ::sigaction(kSignals[i], &gPrevious[i], nullptr);
    gInstalled = false;
}

bool CrashReporter::installed() {
    return gInstalled;
}

}  // namespace services
