/*
 * Holds the current ad screen and implements the fallback, which shows nothing and lets a
 * ServiceTicker callback end each ad on time.
 */
#include "platform/services/ads/AdScreen.h"

#include "platform/engine/core/Engine.h"
#include "platform/engine/core/StaticState.h"
#include "platform/services/ServiceTicker.h"

namespace services {
namespace {

std::shared_ptr<AdScreen>& installed() {
    static std::shared_ptr<AdScreen> screen;
    return screen;
}

}  // namespace

PRIMAL_STATIC_RESET(AdScreen, installed().reset());

void AdScreen::install(std::shared_ptr<AdScreen> screen) {
    installed() = std::move(screen);
}

AdScreen& AdScreen::current() {
    auto& screen = installed();
    if (!screen) screen = std::make_shared<TimedAdScreen>();
    return *screen;
}

bool TimedAdScreen::present(const AdPresentation& ad, Ended ended) {
    if (showing_ || !engine::Engine::exists()) return false;
    // An ad of 5 s presented at 100.0 is due at 105.0.
    double due = engine::Engine::current().unscaledTimeExact() + ad.seconds;
    // Expires with this screen, so a later tick returns before touching a destroyed object.
    std::weak_ptr<int> alive = generation_;
    showing_ = ServiceTicker::add([this, alive, due, ended = std::move(ended)](double now) {
        if (alive.expired()) return false;
        if (now < due) return true;
        // Cleared before the callback, so `ended` can present the next ad at once.
        showing_ = false;
        if (ended) ended(true);
        return false;
    });
    return showing_;
}

}  // namespace services
