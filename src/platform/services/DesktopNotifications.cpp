/*
 * Keeps reminders in a tab-separated text file and shows the due ones through libnotify. The
 * constructor reads the file into pending_, and changed() writes the whole of pending_ back, so
 * both must agree on the header line, the seven fields and their order. Text fields pass through
 * escape() on the way out and unescape() on the way in, which leaves real tabs and line ends free
 * to act as separators. Times are seconds since the Unix epoch, so they keep their meaning from
 * one run to the next.
 */
#include "platform/services/DesktopNotifications.h"

#include <fcntl.h>
#include <libnotify/notify.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <sstream>

#include "platform/engine/core/Log.h"
#include "platform/services/DataDirectory.h"

namespace services {

namespace {

constexpr const char* kHeader = "primal-scope reminders 1";

std::string escape(const std::string& text) {
    std::string out;
    for (char c : text) {
        if (c == '\\')
            out += "\\\\";
        else if (c == '\t')
            out += "\\t";
        else if (c == '\n')
            out += "\\n";
        else if (c == '\r')
            out += "\\r";
        else
            out.push_back(c);
    }
    return out;
}

// Undoes escape(). A character after a backslash other than t, n or r stands for itself, which is
// how a doubled backslash becomes one; a lone backslash at the very end is kept as it is.
std::string unescape(const std::string& text) {
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '\\' || i + 1 == text.size()) {
            out.push_back(text[i]);
            continue;
        }
        char n = text[++i];
        out.push_back(n == 't' ? '\t' : n == 'n' ? '\n' : n == 'r' ? '\r' : n);
    }
    return out;
}

std::vector<std::string> splitTabs(const std::string& line) {
    std::vector<std::string> fields;
    std::size_t start = 0;
    for (;;) {
        std::size_t tab = line.find('\t', start);
        // For the last field tab is npos, and substr cuts the oversized count at the end of the
        // line. Empty fields are kept, so a reminder with no ticker or icon still splits into
        // seven.
        fields.push_back(line.substr(start, tab - start));
        if (tab == std::string::npos) break;
        start = tab + 1;
    }
    return fields;
}

}  // namespace

DesktopNotifications::DesktopNotifications(std::filesystem::path dataDir, bool onDesktop)
    : file_(std::move(dataDir) / kFileName), onDesktop_(onDesktop) {
    load();
}

double DesktopNotifications::now() const {
    using namespace std::chrono;
    return duration<double>(system_clock::now().time_since_epoch()).count();
}

void DesktopNotifications::load() {
    std::ifstream in(file_);
    if (!in) return;
    std::string line;
    if (!std::getline(in, line) || line != kHeader) {
        engine::Log::warning("------ reminders: " + file_.string() +
                             " is not a reminder list; ignored");
        return;
    }
    double t = now();
    std::size_t dropped = 0;
    while (std::getline(in, line)) {
        auto f = splitTabs(line);
        if (f.size() != 7) continue;
        Reminder r;
        try {
            r.id = std::stoi(f[0]);
            r.scheduledAt = std::stod(f[1]);
            r.delaySeconds = std::stod(f[2]);
        } catch (const std::exception&) {
            continue;
        }
        r.title = unescape(f[3]);
        r.text = unescape(f[4]);
        r.ticker = unescape(f[5]);
        r.icon = unescape(f[6]);
        // A dropped reminder is only left out of pending_; its line stays in the file until the
        // next changed() rewrites it.
        if (r.dueAt() <= t) {
            ++dropped;
            continue;
        }
        pending_.push_back(std::move(r));
    }
    if (dropped)
        engine::Log::info("------ reminders: " + std::to_string(dropped) +
                          " came due while the game was closed");
}

void DesktopNotifications::changed() {
    if (!ensureDirectory(file_.parent_path())) return;
    std::ostringstream out;
    out << kHeader << '\n';
    // Seventeen significant digits bring a double back exactly; at the default six, 1700000000.25
    // would be written as 1.7e+09 and the due time would shift.
    out.precision(17);
    for (const Reminder& r : pending_)
        out << r.id << '\t' << r.scheduledAt << '\t' << r.delaySeconds << '\t' << escape(r.title)
            << '\t' << escape(r.text) << '\t' << escape(r.ticker) << '\t' << escape(r.icon) << '\n';
    std::string bytes = out.str();
    std::string temp = file_.string() + ".tmp";
    int fd = ::open(temp.c_str(), O_CREAT | O_TRUNC | O_WRONLY | O_CLOEXEC | O_NOFOLLOW, 0600);
    bool ok = fd >= 0;
    // write() may take only part of the bytes, so the loop goes on from sent; a result of 0 or
    // less ends it as a failure.
    for (std::size_t sent = 0; ok && sent < bytes.size();) {
        ssize_t n = ::write(fd, bytes.data() + sent, bytes.size() - sent);
        ok = n > 0;
        if (ok) sent += static_cast<std::size_t>(n);
    }
    // The data must reach the disk before the rename, or a crash could leave the real name on an
    // incomplete file. Until the rename the old list is untouched, so a failed save loses only the
    // new change.
    ok = ok && ::fsync(fd) == 0;
    if (fd >= 0) ::close(fd);
    if (ok) ok = std::rename(temp.c_str(), file_.c_str()) == 0;
    if (!ok) {
        engine::Log::error("------ reminders: cannot save " + file_.string() + ": " +
                           std::strerror(errno));
        ::unlink(temp.c_str());
    }
}

void DesktopNotifications::show(const Reminder& r) {
    if (!onDesktop_) {
        engine::Log::info("------ reminder due:" + r.text + " (recorded, not shown) ------");
        return;
    }
    // Stays empty on success; text in it is the reason logged below.
    std::string why;
    // notify_init only names the application; the session bus is first used by the show.
    if (!notify_is_initted() && !notify_init(r.title.empty() ? "Primal Scope" : r.title.c_str())) {
        why = "the notification library did not start";
    } else {
        // The game's own icon resource; on the desktop, the theme's standard games icon.
        const std::string icon =
            r.icon.empty() || r.icon == "app_icon" ? "applications-games" : r.icon;
        NotifyNotification* n =
            notify_notification_new(r.title.c_str(), r.text.c_str(), icon.c_str());
        notify_notification_set_urgency(n, NOTIFY_URGENCY_NORMAL);
        GError* error = nullptr;
        if (!notify_notification_show(n, &error)) {
            why = error && error->message ? error->message : "no reply";
        }
        if (error) g_error_free(error);
        g_object_unref(G_OBJECT(n));
    }
    if (!why.empty()) {
        engine::Log::warning("------ reminder not shown: no desktop notification service (" + why +
                             ") ------");
        return;
    }
    engine::Log::info("------ reminder shown on the desktop ------");
}

}  // namespace services
