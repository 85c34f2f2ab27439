/*
 * Keeps the run's ad events in one bounded list, plus at most one open show attempt. beginAttempt
 * opens it, shown notes a network on it, and endAttempt turns it into a single line through add,
 * which stamps the time and page.
 */
#include "monetisation/AdEventLog.h"

#include <optional>

#include "platform/engine/core/Engine.h"
#include "platform/engine/core/StaticState.h"
#include "shell/AdManager.h"

namespace {

struct Attempt {
    services::AdKind kind;
    std::string asked;
    std::string network;
};

std::vector<AdEvent>& log() {
    static std::vector<AdEvent> events;
    return events;
}

std::optional<Attempt>& attempt() {
    static std::optional<Attempt> open;
    return open;
}

}  // namespace

PRIMAL_STATIC_RESET(AdEventLog, {
    log().clear();
    attempt().reset();
});

void AdEventLog::add(services::AdKind kind, const std::string& event, const std::string& network,
                     const std::string& result, const std::string& asked) {
    AdEvent e;
    // Without an engine the time is 0, and without an ad manager the page is "none", so add works
    // with neither.
    e.time = engine::Engine::exists() ? engine::Engine::current().unscaledTimeExact() : 0.0;
    e.kind = services::adKindName(kind);
    e.event = event;
    e.page = AdManager::instance ? AdManager::instance->Currentpagename() : "none";
    e.asked = asked;
    e.network = network;
    e.result = result;
    auto& events = log();
    // At 1000 lines the oldest goes before the new one is added, so the size stays at 1000.
    if (events.size() >= kCapacity) events.erase(events.begin());
    events.push_back(std::move(e));
}

const std::vector<AdEvent>& AdEventLog::events() {
    return log();
}

void AdEventLog::beginAttempt(services::AdKind kind, const std::string& asked) {
    attempt() = Attempt{kind, asked, {}};
}

bool AdEventLog::endAttempt(const std::string& notShown) {
    if (!attempt()) return false;
    Attempt a = std::move(*attempt());
    attempt().reset();
    // An empty network name means nothing was shown.
    bool shown = !a.network.empty();
    add(a.kind, "show", a.network, shown ? "shown" : notShown, a.asked);
    return shown;
}

void AdEventLog::shown(services::AdKind kind, const std::string& network) {
    // Only the first network of the matching kind is noted; a later one gets its own line.
    if (attempt() && attempt()->kind == kind && attempt()->network.empty()) {
        attempt()->network = network;
        return;
    }
    add(kind, "show", network, "shown (fall-back)");
}
