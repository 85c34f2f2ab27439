/*
 * Hands an address to the desktop by starting xdg-open as a child process, without waiting for it
 * to end. A launch first collects the children that have ended, then checks for a display, starts
 * the program and keeps its process id for a later launch to collect. True therefore means that
 * xdg-open was started, not that a page appeared.
 */
#include "platform/services/DesktopBrowser.h"

#include <spawn.h>
#include <sys/wait.h>

#include <cstdlib>
#include <cstring>
#include <vector>

#include "platform/engine/core/Log.h"

extern char** environ;

namespace services {

namespace {

// xdg-open returns as soon as it has handed over; its exit is collected at the next open
// rather than holding up the frame.
void reapFinished(std::vector<pid_t>& children) {
    std::erase_if(children, [](pid_t pid) {
        int status = 0;
        // WNOHANG answers 0 while the child still runs, which keeps it listed; its id once it has
        // ended, or -1 on an error, removes it.
        pid_t done = ::waitpid(pid, &status, WNOHANG);
        if (done == pid && !(WIFEXITED(status) && WEXITSTATUS(status) == 0))
            engine::Log::warning("------ browser: xdg-open could not open an address");
        return done != 0;
    });
}

}  // namespace

bool DesktopBrowser::launch(const std::string& url) {
    static std::vector<pid_t> children;
    reapFinished(children);
    auto set = [](const char* name) {
        const char* v = std::getenv(name);
        return v && *v;
    };
    if (!set("DISPLAY") && !set("WAYLAND_DISPLAY")) {
        engine::Log::warning("------ browser: no desktop session to open a browser in");
        return false;
    }
    std::string program = "xdg-open";
    std::string address = url;
    char* argv[] = {program.data(), address.data(), nullptr};
    pid_t pid = 0;
    int rc = ::posix_spawnp(&pid, program.c_str(), nullptr, nullptr, argv, environ);
    if (rc != 0) {
        engine::Log::error(std::string("------ browser: cannot start xdg-open: ") +
                           std::strerror(rc));
        return false;
    }
    children.push_back(pid);
    engine::Log::info("------ browser: opening " + url.substr(0, url.find_first_of("?#")));
    return true;
}

}  // namespace services
