/*
 * Checks that overlay sources draw from the lowest order value to the highest, with ties in
 * registration order, and that one source may drop another during a draw. Each source appends a
 * letter to a string, so the string after collect() is the draw order. The sources are held
 * statically, not by a world, so each test removes its own ids before it ends.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/engine/core/Overlays.h"

namespace {

TEST(OverlaySources, HigherOrderDrawsOnTopWhateverTheOrderOfRegistration) {
    std::string drawn;
    auto mark = [&drawn](char c) {
        return [&drawn, c](engine::DrawList2D&, int, int) { drawn += c; };
    };
    int splash = engine::OverlaySources::add(mark('S'), engine::OverlaySources::kSplashOrder);
    int toast = engine::OverlaySources::add(mark('T'), engine::OverlaySources::kToastOrder);
    int ui = engine::OverlaySources::add(mark('U'));
    int ui2 = engine::OverlaySources::add(mark('V'));
    engine::DrawList2D list;
    engine::OverlaySources::collect(list, 1280, 720);
    EXPECT_EQ(drawn, "UVTS");  // equal orders keep their registration order

    engine::OverlaySources::remove(toast);
    drawn.clear();
    engine::OverlaySources::collect(list, 1280, 720);
    EXPECT_EQ(drawn, "UVS");
    for (int id : {splash, ui, ui2}) engine::OverlaySources::remove(id);
}

TEST(OverlaySources, ASourceMayRemoveAnotherWhileDrawing) {
    std::string drawn;
    int second = 0;
    int first = engine::OverlaySources::add([&](engine::DrawList2D&, int, int) {
        drawn += 'A';
        // The id is captured by reference because it is assigned only after this source is
        // registered.
        engine::OverlaySources::remove(second);
    });
    second = engine::OverlaySources::add([&](engine::DrawList2D&, int, int) { drawn += 'B'; });
    engine::DrawList2D list;
    engine::OverlaySources::collect(list, 1280, 720);
    EXPECT_EQ(drawn, "A");
    engine::OverlaySources::remove(first);
}

}  // namespace
