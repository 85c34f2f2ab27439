#include <gtest/gtest.h>

#include "platform/engine/core/DrawList2D.h"
#include "platform/services/BlockFont.h"
#include "platform/services/DesktopToast.h"
#include "platform/services/RecordingSplashVideo.h"
#include "platform/services/RecordingToast.h"
#include "platform/services/SplashCard.h"
#include "support/World.h"

using testing_support::World;

namespace {

TEST(SplashVideo, EndsAfterTwoSecondsOfRealTimeEvenWhilePaused) {
    World world;
    services::RecordingSplashVideo splash;
    int done = 0;
    splash.play("SplashVideo.mp4", [&] { ++done; });
    splash.play("again", [&] { done += 10; });  // not shown; called back with the first
    world.engine().setTimeScale(0.0f);
    world.stepSeconds(1.9f);
    EXPECT_TRUE(splash.playing());
    EXPECT_EQ(done, 0);
    world.stepSeconds(0.15f);
    EXPECT_FALSE(splash.playing());
    EXPECT_EQ(done, 11);
    world.stepSeconds(3.0f);
    EXPECT_EQ(done, 11);
    EXPECT_EQ(splash.played(), std::vector<std::string>{"SplashVideo.mp4"});
}

TEST(SplashVideo, AResetForgetsAShowingSplash) {
    services::RecordingSplashVideo splash;
    int done = 0;
    {
        World world;
        splash.play("SplashVideo.mp4", [&] { ++done; });
        world.stepSeconds(1.0f);
        splash.reset();
    }
    World world;
    EXPECT_FALSE(splash.playing());
    splash.play("SplashVideo.mp4", [&] { done += 10; });
    world.stepSeconds(2.1f);
    EXPECT_EQ(done, 10);
}

TEST(SplashCard, CoversTheScreenWithOneBatchWhileShowing) {
    World world;
    services::SplashCard card;
    bool done = false;
    card.play("SplashVideo.mp4", [&] { done = true; });
    engine::DrawList2D list;
    engine::OverlaySources::collect(list, 640, 360);
    ASSERT_EQ(list.batches.size(), 1u);
    const auto& batch = list.batches[0];
    ASSERT_TRUE(batch.image);
    EXPECT_EQ(batch.image->width, 640);
    EXPECT_EQ(batch.triangles.size(), 6u);
    float maxX = 0, maxY = 0;
    for (const auto& v : batch.triangles)
        maxX = std::max(maxX, v.position.x), maxY = std::max(maxY, v.position.y);
    EXPECT_EQ(maxX, 640.0f);
    EXPECT_EQ(maxY, 360.0f);
    world.stepSeconds(2.1f);
    EXPECT_TRUE(done);
    engine::DrawList2D after;
    engine::OverlaySources::collect(after, 640, 360);
    EXPECT_TRUE(after.batches.empty());
}

TEST(SplashCard, TitleIsDrawnInTheMiddleOnADarkBackground) {
    auto img = services::SplashCard::makeCard(640, 360);
    auto pixel = [&](int x, int y) {
        return &img->pixels[(static_cast<std::size_t>(y) * 640 + x) * 4];
    };
    EXPECT_LT(pixel(5, 5)[0], 40);  // dark corners
    EXPECT_LT(pixel(634, 354)[1], 40);
    // The first letter "P" of the title: its top-left cell is filled, its top-right is not.
    int cells = services::BlockFont::measure("PRIMAL SCOPE");
    int scale = std::min(640 * 7 / 10 / cells, 360 / 4 / 7);
    int x = (640 - cells * scale) / 2, y = (360 - 7 * scale) / 2;
    EXPECT_GT(pixel(x + scale / 2, y + scale / 2)[0], 200);
    EXPECT_LT(pixel(x + 4 * scale + scale / 2, y + scale / 2)[0], 40);
}

TEST(BlockFont, MeasuresAndDrawsCapitalsForAnyCase) {
    EXPECT_EQ(services::BlockFont::measure(""), 0);
    EXPECT_EQ(services::BlockFont::measure("A"), 5);
    EXPECT_EQ(services::BlockFont::measure("AB"), 11);
    for (int row = 0; row < 7; ++row)
        for (int col = 0; col < 5; ++col)
            EXPECT_EQ(services::BlockFont::filled('e', col, row),
                      services::BlockFont::filled('E', col, row));
    EXPECT_TRUE(services::BlockFont::filled('L', 0, 6));
    EXPECT_FALSE(services::BlockFont::filled('L', 4, 0));
    // Without a glyph: a question mark.
    EXPECT_EQ(services::BlockFont::filled('#', 2, 6), services::BlockFont::filled('?', 2, 6));
}

TEST(Toast, DesktopShowsTheNewestMessageForTwoAndAHalfSeconds) {
    World world;
    services::DesktopToast toast;
    toast.show("Video not ready to display");
    world.stepSeconds(1.0f);
    toast.show("Coins added");
    EXPECT_EQ(toast.showing(), "Coins added");
    engine::DrawList2D list;
    toast.draw(list, 1280, 720);
    ASSERT_EQ(list.batches.size(), 1u);
    EXPECT_LT(list.batches[0].triangles[0].position.y, 360.0f);  // in the lower half
    world.stepSeconds(2.6f);
    EXPECT_EQ(toast.showing(), "");
    engine::DrawList2D after;
    toast.draw(after, 1280, 720);
    EXPECT_TRUE(after.batches.empty());
    EXPECT_TRUE(engine::Log::contains("toast: Video not ready to display"));
}

TEST(Toast, RecordingKeepsEveryMessage) {
    services::RecordingToast toast;
    toast.show("a");
    toast.show("b");
    EXPECT_EQ(toast.messages(), (std::vector<std::string>{"a", "b"}));
}

}  // namespace
