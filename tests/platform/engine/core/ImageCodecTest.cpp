/*
 * Round-trips generated pictures through writePng and decode, then feeds decode data it must
 * refuse, matching part of each error text. A failed decode returns null and explains itself in
 * the error string.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "platform/engine/core/ImageCodec.h"

namespace {

std::string pngOf(int w, int h) {
    auto img = engine::Image::make(w, h);
    // Each byte holds its own index, wrapping after 255, so a shifted or swapped channel shows up
    // in the decoded pixels.
    for (std::size_t i = 0; i < img->pixels.size(); ++i)
        img->pixels[i] = static_cast<std::uint8_t>(i);
    std::string path =
        ::testing::TempDir() + "/codec-" + std::to_string(w) + "x" + std::to_string(h) + ".png";
    EXPECT_TRUE(engine::ImageCodec::writePng(*img, path));
    std::string bytes;
    if (FILE* f = std::fopen(path.c_str(), "rb")) {
        char buf[4096];
        while (std::size_t n = std::fread(buf, 1, sizeof buf, f)) bytes.append(buf, n);
        std::fclose(f);
    }
    std::remove(path.c_str());
    return bytes;
}

// The span only views the string, which must outlive it; a temporary lasts until the end of the
// full call.
std::span<const std::uint8_t> bytesOf(const std::string& s) {
    return {reinterpret_cast<const std::uint8_t*>(s.data()), s.size()};
}

TEST(ImageCodec, DecodesWhatItWroteAndRefusesWhatIsNotAPictureOrTooLarge) {
    std::string error;
    auto img = engine::ImageCodec::decode(bytesOf(pngOf(5, 3)), error, "five");
    ASSERT_NE(img, nullptr) << error;
    EXPECT_EQ(img->width, 5);
    EXPECT_EQ(img->height, 3);
    EXPECT_EQ(img->name, "five");
    ASSERT_EQ(img->pixels.size(), 5u * 3u * 4u);
    // Four bytes per pixel, so byte 7 is the last channel of the second pixel.
    EXPECT_EQ(img->pixels[7], 7);

    struct Case {
        const char* what;
        std::string bytes;
        const char* error;
    };
    // One pixel over the width limit, with height 1 to keep the picture small.
    const std::string wide = pngOf(4097, 1);
    const Case cases[] = {
        {"nothing", "", "no data"},
        {"text", "<GameData/>", "not a picture"},
        {"cut short", pngOf(64, 64).substr(0, 80), "cannot be read"},
        {"wider than 4096", wide, "larger than 4096x4096"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(engine::ImageCodec::decode(bytesOf(c.bytes), error), nullptr);
        EXPECT_NE(error.find(c.error), std::string::npos) << error;
    }
    // The limit is the caller's: a smaller one refuses a picture the default takes.
    EXPECT_EQ(engine::ImageCodec::decode(bytesOf(pngOf(5, 3)), error, "", 4), nullptr);
}

}  // namespace
