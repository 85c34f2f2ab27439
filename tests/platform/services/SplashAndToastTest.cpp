/*
 * Checks how long splash videos and toasts stay up, what they draw and when their callbacks run. A
 * World supplies the frames that move their clocks, and the tests step to just before and just
 * after a limit to pin it down. Drawing is checked without a window: the overlay or toast fills a
 * DrawList2D, and the tests measure the vertices and pixels in it.
 */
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
    // The two callbacks add 1 and 10, so a total of 11 proves that both ran exactly once.
    splash.play("again", [&] { done += 10; });  // not shown; called back with the first
    // With game time frozen, only a clock that counts real time can end the splash.
    world.engine().setTimeScale(0.0f);
    world.stepSeconds(1.9f);
    EXPECT_TRUE(splash.playing());
    EXPECT_EQ(done, 0);
    // Nine more frames after the first 114 make 2.05 seconds, just past the two second limit.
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
        // The splash outlives this first world, so reset must drop both its playing state and its
        // callback before the second world starts. A final count of 10 rather than 11 shows that
        // the first callback never ran.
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
    // The limits start inside out, so the first vertex replaces all four; a batch without vertices
    // keeps x0 above x1.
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

TEST(SplashCard, CoversTheScreenWithOnePictureOfTheTitleWhileShowing) {
    World world;
    services::SplashCard card;
    bool done = false;
    card.play("SplashVideo.mp4", [&] { done = true; });
    engine::DrawList2D list;
    engine::OverlaySources::collect(list, 640, 360);
    // One opaque picture, the very one a window shows as its first frame before the game runs.
    ASSERT_EQ(list.batches.size(), 1u);
    const auto& card0 = list.batches[0];
    ASSERT_TRUE(card0.image);
    EXPECT_EQ(card0.image, services::SplashCard::picture(640, 360));
    EXPECT_EQ(card0.image->width, 640);
    EXPECT_EQ(card0.image->height, 360);
    Extent all = extent(card0);
    EXPECT_EQ(all.x0, 0.0f);
    EXPECT_EQ(all.y0, 0.0f);
    EXPECT_EQ(all.x1, 640.0f);
    EXPECT_EQ(all.y1, 360.0f);

    // Dark all over but for the golden title, centred in the middle band, and a red rule
    // under it.
    const engine::Image& img = *card0.image;
    int gx0 = 640, gx1 = -1, gy0 = 360, gy1 = -1, ruleRow = -1, opaque = 0;
    for (int y = 0; y < 360; ++y)
        for (int x = 0; x < 640; ++x) {
            // Pixels lie row by row with four bytes each, so x = 320, y = 180 starts at byte (180
            // * 640 + 320) * 4 = 462080.
            const std::uint8_t* p = &img.pixels[(static_cast<std::size_t>(y) * 640 + x) * 4];
            opaque += p[3] == 255;
            if (p[0] > 200 && p[1] > 160 && p[2] < 140) {
                gx0 = std::min(gx0, x), gx1 = std::max(gx1, x);
                gy0 = std::min(gy0, y), gy1 = std::max(gy1, y);
            }
            // The rule is sought by its exact colour in the middle column only; its red of 150 is
            // too low to count as title gold above.
            if (x == 320 && p[0] == 150 && p[1] == 40 && p[2] == 30) ruleRow = y;
        }
    EXPECT_EQ(opaque, 640 * 360);
    EXPECT_LT(img.pixels[0], 40);
    EXPECT_NEAR((gx0 + gx1) * 0.5f, 320.0f, 8.0f);
    // The title must span more than 320 and at most 460.8 of the 640 columns.
    EXPECT_GT(gx1 - gx0, 640 * 0.5f);
    EXPECT_LE(gx1 - gx0, 640 * 0.72f);
    // The middle band is the half of the picture between rows 90 and 270 of 360.
    EXPECT_GT(gy0, 90);
    EXPECT_LT(gy1, 270);
    EXPECT_GT(ruleRow, gy1);
    EXPECT_LT(ruleRow, 270);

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
    // The second message has its own full 2.5 seconds: it is gone 2.6 seconds after it was shown,
    // not 2.5 seconds after the first.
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
    // The toast's 2.5 seconds began when the card went at 2 seconds, so it ends at 4.5; this step
    // reaches 4.6.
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
