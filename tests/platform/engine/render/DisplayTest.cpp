/*
 * Shows a picture on an offscreen display, reads the pixels back and compares them one by one
 * without any row flip, both at the picture's own size and stretched, and checks that a picture
 * lacking pixels is refused.
 */
#include <gtest/gtest.h>

#include <memory>

#include "platform/engine/core/Image.h"
#include "platform/engine/render/Display.h"

namespace {

// Every pixel its own colour, so a flipped, shifted or blended copy cannot pass.
std::shared_ptr<engine::Image> numbered(int w, int h) {
    auto img = engine::Image::make(w, h);
    for (int i = 0; i < w * h; ++i) {
        // With the 12 pixels of the 4 x 3 case red wraps past 255 (i = 11 gives 295, stored as
        // 39), but green falls from 200 to 35 without wrapping, so it alone keeps all pixels
        // apart.
        img->pixels[static_cast<std::size_t>(i) * 4 + 0] = static_cast<std::uint8_t>(20 + 25 * i);
        img->pixels[static_cast<std::size_t>(i) * 4 + 1] = static_cast<std::uint8_t>(200 - 15 * i);
        img->pixels[static_cast<std::size_t>(i) * 4 + 2] =
            static_cast<std::uint8_t>(i % 2 ? 255 : 0);
    }
    return img;
}

TEST(Display, AShownPictureFillsTheDrawableTopRowFirst) {
    struct Case {
        int displayW, displayH, pictureW, pictureH;
    };
    // Its own size, and stretched by two each way (each picture pixel covers 2 x 2).
    for (const Case c : {Case{4, 3, 4, 3}, Case{6, 4, 3, 2}}) {
        SCOPED_TRACE(std::to_string(c.displayW) + "x" + std::to_string(c.displayH));
        auto display = engine::Display::openOffscreen(c.displayW, c.displayH);
        if (!display) GTEST_SKIP() << "EGL offscreen rendering is not available here";
        auto picture = numbered(c.pictureW, c.pictureH);
        ASSERT_TRUE(display->showPicture(*picture));
        engine::Image shown = display->readPixels();
        ASSERT_EQ(shown.width, c.displayW);
        for (int y = 0; y < c.displayH; ++y)
            for (int x = 0; x < c.displayW; ++x) {
                // Integer division finds the picture pixel under a display pixel: with 6 columns
                // over 3, x = 5 gives 5 * 3 / 6 = 2. The comparison is exact, so stretching must
                // not mix neighbouring pixels.
                const int px = x * c.pictureW / c.displayW, py = y * c.pictureH / c.displayH;
                for (int k = 0; k < 3; ++k)
                    EXPECT_EQ(
                        shown.pixels[(static_cast<std::size_t>(y) * c.displayW + x) * 4 + k],
                        picture->pixels[(static_cast<std::size_t>(py) * c.pictureW + px) * 4 + k])
                        << "at " << x << "," << y;
            }
    }
}

TEST(Display, APictureWithoutPixelsIsNotShown) {
    auto display = engine::Display::openOffscreen(4, 4);
    if (!display) GTEST_SKIP() << "EGL offscreen rendering is not available here";
    engine::Image broken;
    broken.width = 4;
    broken.height = 4;  // and no pixels
    EXPECT_FALSE(display->showPicture(broken));
}

}  // namespace
