/*
 * Keeps one entry per network and ad kind, from begin() until end() removes it or tick() gives up
 * on it. tick() compares the engine's unscaled time with the moment each entry was first seen off
 * screen. The on-screen state is one answer for the whole screen, so any ad showing restarts the
 * count of every entry.
 */
#include "monetisation/AdShowWatch.h"

#include <algorithm>

#include "platform/engine/core/Engine.h"
#include "platform/engine/core/Log.h"
#include "platform/services/ads/AdScreen.h"

namespace {

template <class V>
auto findShow(V& shows, const std::string& network, services::AdKind kind) {
    return std::find_if(shows.begin(), shows.end(),
                        [&](const auto& s) { return s.network == network && s.kind == kind; });
}

}  // namespace

void AdShowWatch::begin(const std::string& network, services::AdKind kind,
                        std::function<void()> silent) {
    auto it = findShow(shows_, network, kind);
    if (it != shows_.end()) shows_.erase(it);
    // The -1.0 stands for "not seen off screen yet"; tick() tests for a negative value.
    shows_.push_back({network, kind, std::move(silent), -1.0});
}

bool AdShowWatch::end(const std::string& network, services::AdKind kind) {
    auto it = findShow(shows_, network, kind);
    if (it == shows_.end()) {
        engine::Log::warning("------ " + network + ": repeated or unexpected end of a " +
                             services::adKindName(kind) + " ignored ------");
        return false;
    }
    shows_.erase(it);
    return true;
}

void AdShowWatch::tick() {
    if (shows_.empty() || !engine::Engine::exists()) return;
    double now = engine::Engine::current().unscaledTimeExact();
    bool onScreen = services::AdScreen::current().showing();
    std::vector<Show> silent;
    for (auto it = shows_.begin(); it != shows_.end();) {
        if (onScreen) {
            it->offScreenSince = -1.0;
        } else if (it->offScreenSince < 0.0) {
            // The first frame off screen only starts the clock: with 10.0 stored here, the entry
            // is given up from 13.0 on.
            it->offScreenSince = now;
        } else if (now - it->offScreenSince >= kSilenceSeconds) {
            // Moved out before the erase, which would destroy the handler.
            silent.push_back(std::move(*it));
            it = shows_.erase(it);
            continue;
        }
        ++it;
    }
    // Run after the walk: a handler may begin a new show.
    for (Show& gone : silent) {
        engine::Log::warning("------ " + gone.network + " never reported the end of its " +
                             services::adKindName(gone.kind) + "; closing it unpaid ------");
        if (gone.silent) gone.silent();
    }
}
