#include "platform/engine/render/FrameLimiter.h"

#include <thread>

namespace engine {

FrameLimiter::Clock::time_point FrameLimiter::wakeAt(Clock::time_point now, int targetFrameRate) {
    if (targetFrameRate <= 0) {
        started_ = false;
        return now;
    }
    const auto period = std::chrono::duration_cast<Clock::duration>(
        std::chrono::duration<double>(1.0 / targetFrameRate));
    if (!started_ || now > next_) {
        // First frame, or late: the next one is a whole period away.
        started_ = true;
        next_ = now + period;
        return now;
    }
    // On time: wake at the planned moment, and plan from it rather than from the actual
    // wake-up, so a sleep that overshoots a little does not push every later frame back.
    const auto wake = next_;
    next_ += period;
    return wake;
}

double FrameLimiter::wait(int targetFrameRate) {
    const auto now = Clock::now();
    const auto wake = wakeAt(now, targetFrameRate);
    if (wake <= now) return 0.0;
    std::this_thread::sleep_until(wake);
    return std::chrono::duration<double>(Clock::now() - now).count();
}

}  // namespace engine
