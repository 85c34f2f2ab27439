/*
 * Runs the frame limiter on made-up time points instead of the real clock, so the tests never
 * sleep and the expected waits are exact to the millisecond.
 */
#include <gtest/gtest.h>

#include <vector>

#include "platform/engine/render/FrameLimiter.h"

namespace {

using engine::FrameLimiter;
using Clock = FrameLimiter::Clock;
using std::chrono::milliseconds;

/// Frames of `work` milliseconds each at 50 frames a second (20 ms); the intervals between
/// the ends of their waits, in milliseconds.
std::vector<long> intervals(const std::vector<int>& work) {
    FrameLimiter limiter;
    Clock::time_point t{};
    std::vector<long> out;
    Clock::time_point last{};
    for (std::size_t i = 0; i < work.size(); ++i) {
        t += milliseconds(work[i]);
        t = limiter.wakeAt(t, 50);
        // The first frame has no earlier one to measure from, so four work times give three
        // intervals.
        if (i > 0) out.push_back(std::chrono::duration_cast<milliseconds>(t - last).count());
        last = t;
    }
    return out;
}

TEST(FrameLimiter, FramesAreOnePeriodApartAndALateOneDoesNotMakeTheNextShort) {
    struct Case {
        const char* what;
        std::vector<int> work;
        std::vector<long> expected;
    };
    // In "a little late" the 25 ms frame is over its 20 ms and does not wait; the next one works 5
    // ms and still gets a full 20, not the 15 that would catch up.
    const Case cases[] = {
        {"on time", {5, 5, 12, 5}, {20, 20, 20}},
        {"a little late", {5, 25, 5, 5}, {25, 20, 20}},
        {"very late", {5, 70, 5, 5}, {70, 20, 20}},
        {"late twice", {5, 30, 30, 5}, {30, 30, 20}},
    };
    for (const Case& c : cases) EXPECT_EQ(intervals(c.work), c.expected) << c.what;
}

TEST(FrameLimiter, NoRateMeansNoWait) {
    FrameLimiter limiter;
    const Clock::time_point t = Clock::time_point{} + milliseconds(3);
    EXPECT_EQ(limiter.wakeAt(t, 0), t);
    EXPECT_EQ(limiter.wakeAt(t, -1), t);
    limiter.wakeAt(t, 50);
    EXPECT_EQ(limiter.wakeAt(t + milliseconds(5), 50), t + milliseconds(20));
}

}  // namespace
