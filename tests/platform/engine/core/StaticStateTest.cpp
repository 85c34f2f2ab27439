#include <gtest/gtest.h>

#include <vector>

#include "platform/engine/core/Overlays.h"
#include "platform/engine/core/Random.h"
#include "platform/engine/core/Screen.h"
#include "platform/engine/core/StaticState.h"

namespace {

// What one run leaves behind must not reach the next: the screen size, the random draws and
// the overlay sources go back to how a new process starts.
TEST(StaticState, ANewRunForgetsScreenSizeRandomDrawsAndOverlaySources) {
    engine::StaticState::resetAll();
    std::vector<float> fresh;
    for (int i = 0; i < 4; ++i) fresh.push_back(engine::Random::value());

    engine::Screen::setSize(1600, 900);
    engine::Random::seed(99);
    engine::Random::value();
    int drawn = 0;
    int left = engine::OverlaySources::add([&](engine::DrawList2D&, int, int) { ++drawn; });

    engine::StaticState::resetAll();
    EXPECT_EQ(engine::Screen::width(), 1280);
    EXPECT_EQ(engine::Screen::height(), 720);
    std::vector<float> again;
    for (int i = 0; i < 4; ++i) again.push_back(engine::Random::value());
    EXPECT_EQ(again, fresh);
    EXPECT_EQ(engine::OverlaySources::count(), 0u);
    engine::DrawList2D list;
    engine::OverlaySources::collect(list, 1280, 720);
    EXPECT_EQ(drawn, 0);

    // The old owner letting go afterwards removes nothing of the new run's.
    int mine = engine::OverlaySources::add([](engine::DrawList2D&, int, int) {});
    engine::OverlaySources::remove(left);
    EXPECT_EQ(engine::OverlaySources::count(), 1u);
    engine::OverlaySources::remove(mine);
}

}  // namespace
