#pragma once
#include <chrono>

namespace engine {

/// Holds a loop to a frame rate by sleeping out what is left of each frame. The runner
/// calls wait() once per frame with Engine::targetFrameRate.
class FrameLimiter {
  public:
    using Clock = std::chrono::steady_clock;

    /// Sleeps until 1/targetFrameRate seconds have passed since the previous wait() (no
    /// sleep when targetFrameRate <= 0). Returns the seconds slept. A frame that ran late
    /// restarts the schedule instead of rushing to catch up.
    double wait(int targetFrameRate);
    /// Forgets the schedule (after a pause or a load).
    void reset() { started_ = false; }

    /// The schedule behind wait(): when the frame ending at `now` should stop waiting (`now`
    /// itself for no wait). Frames are one period apart; a frame that ends after its time
    /// starts a new schedule from `now`, so the next frame gets a whole period rather than
    /// what is left of one (which would show as a burst of short frames after each long one).
    Clock::time_point wakeAt(Clock::time_point now, int targetFrameRate);

  private:
    Clock::time_point next_{};
    bool started_ = false;
};

}  // namespace engine
