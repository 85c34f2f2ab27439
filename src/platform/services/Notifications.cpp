/*
 * Keeps a list of pending reminders, timed by the clock a subclass supplies through now().
 * schedule() and cancelAll() edit the list and then call changed(), while deliverDue() moves due
 * reminders out, passes them to show() and records them in shown_. current() makes an in-memory
 * service when none is installed.
 */
#include "platform/services/Notifications.h"

#include <algorithm>
#include <climits>

#include "platform/engine/core/Log.h"
#include "platform/engine/core/Random.h"
#include "platform/engine/core/StaticState.h"
#include "platform/services/RecordingNotifications.h"

namespace services {

namespace {

std::shared_ptr<Notifications>& installed() {
    static std::shared_ptr<Notifications> service;
    return service;
}
bool implicit = false;  // the current service was made here, not installed

}  // namespace

// The implicit in-memory service is run state; an installed one belongs to its installer.
PRIMAL_STATIC_RESET(Notifications, if (implicit) installed().reset(); implicit = false);

int Notifications::schedule(double delaySeconds, const std::string& title, const std::string& text,
                            const std::string& ticker, const std::string& icon) {
    Reminder r;
    r.id = engine::Random::range(0, INT_MAX);
    r.scheduledAt = now();
    // A negative delay counts as zero, so -5 makes the reminder due at once.
    r.delaySeconds = std::max(0.0, delaySeconds);
    r.title = title;
    r.text = text;
    r.ticker = ticker;
    r.icon = icon;
    pending_.push_back(std::move(r));
    changed();
    return pending_.back().id;
}

void Notifications::cancelAll() {
    pending_.clear();
    cancelledAll();
    changed();
}

std::vector<Reminder> Notifications::pending() const {
    // Sorting a copy leaves pending_ in its own order; reminders due at the same moment keep that
    // order here too.
    std::vector<Reminder> out = pending_;
    std::stable_sort(out.begin(), out.end(),
                     [](const Reminder& a, const Reminder& b) { return a.dueAt() < b.dueAt(); });
    return out;
}

int Notifications::deliverDue() {
    const double t = now();
    std::vector<Reminder> due;
    for (auto it = pending_.begin(); it != pending_.end();) {
        // A reminder scheduled at 100 with a delay of 30 is due once the clock reads 130 or later.
        if (it->dueAt() <= t) {
            due.push_back(std::move(*it));
            it = pending_.erase(it);
        } else {
            ++it;
        }
    }
    if (due.empty()) return 0;
    changed();  // dropped first: a reminder is shown once, even if showing it fails
    // Shown in list order, not sorted by due time.
    for (const Reminder& r : due) {
        show(r);
        shown_.push_back(r);
    }
    return static_cast<int>(due.size());
}

void Notifications::install(std::shared_ptr<Notifications> service) {
    installed() = std::move(service);
    // Cleared even for nullptr; the next current() sets it again when it makes a service.
    implicit = false;
}

Notifications& Notifications::current() {
    auto& service = installed();
    if (!service) {
        service = std::make_shared<RecordingNotifications>();
        implicit = true;
        engine::Log::info("------ no notification service installed; reminders are kept in memory");
    }
    return *service;
}

}  // namespace services
