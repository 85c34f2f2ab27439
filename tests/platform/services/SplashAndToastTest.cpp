#include <gtest/gtest.h>

#include "platform/engine/core/Overlays.h"
#include "platform/engine/ui/Font.h"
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

// The horizontal and vertical extent of a batch's vertices.
struct Extent {
    float x0 = 1e9f, y0 = 1e9f, x1 = -1e9f, y1 = -1e9f;
};
Extent extent(const engine::DrawBatch2D& batch) {
    Extent e;
    for (const auto& v : batch.triangles) {
        e.x0 = std::min(e.x0, v.position.x), e.x1 = std::max(e.x1, v.position.x);
        e.y0 = std::min(e.y0, v.position.y), e.y1 = std::max(e.y1, v.position.y);
    }
    return e;
}

TEST(SplashCard, CoversTheScreenWithTheTitleCentredWhileShowing) {
    World world;
    services::SplashCard card;
    bool done = false;
    card.play("SplashVideo.mp4", [&] { done = true; });
    engine::DrawList2D list;
    engine::OverlaySources::collect(list, 640, 360);
    ASSERT_GE(list.batches.size(), 3u);  // background, title (with its shadow), rule
    const auto& background = list.batches[0];
    ASSERT_TRUE(background.image);
    EXPECT_EQ(background.image->width, 640);
    Extent all = extent(background);
    EXPECT_EQ(all.x0, 0.0f);
    EXPECT_EQ(all.y1, 360.0f);
    EXPECT_LT(background.image->pixels[0], 40);  // a dark card
    // The title is drawn with the UI font's atlas, centred and inside the middle band.
    const auto& title = list.batches[2];
    ASSERT_TRUE(title.image);
    EXPECT_EQ(title.image, engine::Font::ui(true)->atlas());
    Extent t = extent(title);
    EXPECT_NEAR((t.x0 + t.x1) * 0.5f, 320.0f, 8.0f);
    EXPECT_GT(t.x1 - t.x0, 640.0f * 0.5f);
    EXPECT_LE(t.x1 - t.x0, 640.0f * 0.72f);
    EXPECT_GT(t.y0, 90.0f);
    EXPECT_LT(t.y1, 270.0f);
    world.stepSeconds(2.1f);
    EXPECT_TRUE(done);
    engine::DrawList2D after;
    engine::OverlaySources::collect(after, 640, 360);
    EXPECT_TRUE(after.batches.empty());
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
    ASSERT_EQ(list.batches.size(), 2u);  // the strip, then the message in the UI font
    Extent strip = extent(list.batches[0]), text = extent(list.batches[1]);
    EXPECT_LT(strip.y1, 360.0f);  // in the lower half
    EXPECT_NEAR((text.x0 + text.x1) * 0.5f, 640.0f, 8.0f);
    EXPECT_GT(text.x0, strip.x0);
    EXPECT_LT(text.x1, strip.x1);
    EXPECT_EQ(list.batches[1].image, engine::Font::ui(false)->atlas());
    world.stepSeconds(2.6f);
    EXPECT_EQ(toast.showing(), "");
    engine::DrawList2D after;
    toast.draw(after, 1280, 720);
    EXPECT_TRUE(after.batches.empty());
    EXPECT_TRUE(engine::Log::contains("toast: Video not ready to display"));
}

TEST(Toast, AToastShownUnderTheSplashCardIsSeenInFullAfterIt) {
    World world;
    services::SplashVideo::current().play("SplashVideo.mp4", [] {});
    services::DesktopToast toast;
    toast.show("Progress cannot be saved");
    world.stepSeconds(3.9f);  // the card went at 2 s; the toast had none of its time before
    EXPECT_FALSE(services::SplashVideo::current().playing());
    EXPECT_EQ(toast.showing(), "Progress cannot be saved");
    world.stepSeconds(0.7f);
    EXPECT_EQ(toast.showing(), "");
}

TEST(Toast, RecordingKeepsEveryMessage) {
    services::RecordingToast toast;
    toast.show("a");
    toast.show("b");
    EXPECT_EQ(toast.messages(), (std::vector<std::string>{"a", "b"}));
}

}  // namespace
