#include "platform/engine/render/FrameLimiter.h"

#include <thread>

namespace engine {

double FrameLimiter::wait(int targetFrameRate) {
    auto now = Clock::now();
    if (targetFrameRate <= 0) {
        started_ = false;
        return 0.0;
    }
    auto period = std::chrono::duration_cast<Clock::duration>(
        std::chrono::duration<double>(1.0 / targetFrameRate));
    if (!started_ || now >= next_ + period) {
        // First frame, or more than a whole frame late: start the schedule from here.
        started_ = true;
        next_ = now + period;
        return 0.0;
    }
    double slept = 0.0;
    if (now < next_) {
        std::this_thread::sleep_until(next_);
        slept = std::chrono::duration<double>(Clock::now() - now).count();
    }
    next_ += period;
    return slept;
}

}  // namespace engine
