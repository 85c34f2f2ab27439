#pragma once
#include <chrono>

namespace engine {

/// Holds a loop to a frame rate by sleeping out what is left of each frame. The runner
/// calls wait() once per frame with Engine::targetFrameRate.
class FrameLimiter {
  public:
    /// Sleeps until 1/targetFrameRate seconds have passed since the previous wait() (no
    /// sleep when targetFrameRate <= 0). Returns the seconds slept. A frame that ran late
    /// restarts the schedule instead of rushing to catch up.
    double wait(int targetFrameRate);
    /// Forgets the schedule (after a pause or a load).
    void reset() { started_ = false; }

  private:
    using Clock = std::chrono::steady_clock;
    Clock::time_point next_{};
    bool started_ = false;
};

}  // namespace engine
