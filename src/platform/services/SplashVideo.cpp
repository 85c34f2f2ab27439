/*
 * Carries a splash from play() to its callbacks: show() puts it up, a ServiceTicker step waits for
 * the end time, and finish() hides it and calls everyone waiting. A generation number shared with
 * the step lets reset() cancel it.
 */
#include "platform/services/SplashVideo.h"

#include "platform/engine/core/Log.h"
#include "platform/engine/core/StaticState.h"
#include "platform/services/ServiceTicker.h"
#include "platform/services/SplashCard.h"

namespace services {

namespace {

std::shared_ptr<SplashVideo>& installed() {
    static std::shared_ptr<SplashVideo> splash;
    return splash;
}

}  // namespace

PRIMAL_STATIC_RESET(SplashVideo, if (installed()) installed()->reset());

void SplashVideo::play(const std::string& name, std::function<void()> onDone) {
    if (onDone) waiting_.push_back(std::move(onDone));
    if (playing_) {
        engine::Log::warning("------ splash \"" + name + "\" asked for while another is showing");
        return;
    }
    if (!engine::Engine::exists()) {
        engine::Log::warning("------ splash \"" + name + "\" skipped: no engine is running");
        // Here the callbacks run inside play() itself, before it returns.
        finish();
        return;
    }
    playing_ = true;
    show(name);
    double end = engine::Engine::current().unscaledTimeExact() + kDurationSeconds;
    // Weak, since an owning copy would outlive the splash and let the step use a dead `this`.
    std::weak_ptr<int> generation = generation_;
    ServiceTicker::add([this, end, generation, mine = *generation_](double now) {
        auto alive = generation.lock();
        if (!alive || *alive != mine) return false;  // reset, or this splash is gone
        // The margin absorbs rounding: with end 12.0, a frame at 11.9999999995 already finishes.
        if (now + 1e-9 < end) return true;
        finish();
        return false;
    });
}

void SplashVideo::finish() {
    if (playing_) hide();
    playing_ = false;
    // Taken out before the calls, so a callback can play() the next splash without disturbing this
    // loop.
    auto callbacks = std::move(waiting_);
    waiting_.clear();
    for (auto& callback : callbacks) callback();
}

void SplashVideo::reset() {
    ++*generation_;
    if (playing_) hide();
    playing_ = false;
    waiting_.clear();
}

void SplashVideo::install(std::shared_ptr<SplashVideo> splash) {
    installed() = std::move(splash);
}

SplashVideo& SplashVideo::current() {
    auto& splash = installed();
    if (!splash) splash = std::make_shared<SplashCard>();
    return *splash;
}

}  // namespace services
