/*
 * Writes progress steps straight to the current EventLog. The flag `ready` gates only the
 * "initialize" line and the answer of initialized(), never the events.
 */
#include "platform/services/analytics/ProgressionAnalytics.h"

#include "platform/engine/core/StaticState.h"
#include "platform/services/analytics/EventLog.h"

namespace services {

namespace {
bool ready = false;
}

PRIMAL_STATIC_RESET(ProgressionAnalytics, ready = false);

void ProgressionAnalytics::initialize() {
    // A repeated call in the same run adds no second line.
    if (ready) return;
    ready = true;
    EventLog::current().record("progression", "initialize");
}

bool ProgressionAnalytics::initialized() {
    return ready;
}

void ProgressionAnalytics::addProgressionEvent(Status status, const std::string& id) {
    // Like the package, events before initialize() are still taken.
    EventLog::current().record("progression", id, {{"status", statusName(status)}});
}

const char* ProgressionAnalytics::statusName(Status status) {
    switch (status) {
        case Status::Start:
            return "start";
        case Status::Complete:
            return "complete";
        case Status::Fail:
            return "fail";
    }
    // Reached only by a value cast from outside the enum; the cases above cover every enumerator.
    return "start";
}

}  // namespace services
