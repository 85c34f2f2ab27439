/*
 * Turns encoded bytes into an RGBA8 picture and a picture back into a PNG file, both through the
 * stb libraries. Decoding goes over the same bytes twice, a header probe and then the full decode,
 * with the side limit checked after each. Every refusal returns null with a reason in `error`,
 * which is cleared on entry, so it stays empty only on success.
 */
#include "platform/engine/core/ImageCodec.h"

#include <stb_image.h>
#include <stb_image_write.h>

#include <climits>
#include <cstring>

namespace engine {

std::shared_ptr<Image> ImageCodec::decode(std::span<const std::uint8_t> bytes, std::string& error,
                                          std::string name, int maxSide) {
    error.clear();
    if (bytes.empty()) {
        error = "no data";
        return nullptr;
    }
    // stb takes the length as an int, so a larger size would not survive the cast below.
    if (bytes.size() > static_cast<std::size_t>(INT_MAX)) {
        error = "data too large";
        return nullptr;
    }
    const auto* data = reinterpret_cast<const stbi_uc*>(bytes.data());
    const int size = static_cast<int>(bytes.size());
    int w = 0, h = 0, channels = 0;
    if (!stbi_info_from_memory(data, size, &w, &h, &channels)) {
        const char* why = stbi_failure_reason();
        error = std::string("not a picture (") + (why ? why : "unknown format") + ")";
        return nullptr;
    }
    if (w <= 0 || h <= 0 || w > maxSide || h > maxSide) {
        error = "picture of " + std::to_string(w) + "x" + std::to_string(h) + " is larger than " +
                std::to_string(maxSide) + "x" + std::to_string(maxSide);
        return nullptr;
    }
    // The final 4 asks for four channels whatever the file holds, so grey or RGB pictures also
    // fill RGBA; `channels` still receives the file's own count.
    stbi_uc* pixels = stbi_load_from_memory(data, size, &w, &h, &channels, 4);
    if (!pixels) {
        const char* why = stbi_failure_reason();
        error = std::string("picture cannot be read (") + (why ? why : "corrupt data") + ")";
        return nullptr;
    }
    // The header and the decoder can disagree on damaged files: trust only what was decoded.
    if (w <= 0 || h <= 0 || w > maxSide || h > maxSide) {
        stbi_image_free(pixels);
        error = "picture size changed while decoding";
        return nullptr;
    }
    auto image = std::make_shared<Image>();
    image->width = w;
    image->height = h;
    image->name = std::move(name);
    // Widened before multiplying; 4096x4096 gives 67,108,864 bytes. The vector takes its own copy,
    // so stb's buffer can be freed right after.
    const std::size_t n = static_cast<std::size_t>(w) * static_cast<std::size_t>(h) * 4;
    image->pixels.assign(pixels, pixels + n);
    stbi_image_free(pixels);
    return image;
}

bool ImageCodec::writePng(const Image& image, const std::string& path) {
    if (image.width <= 0 || image.height <= 0 ||
        image.pixels.size() < static_cast<std::size_t>(image.width) * image.height * 4)
        return false;
    // The last argument is the row stride in bytes: rows are packed without padding, so 100 pixels
    // take 400.
    return stbi_write_png(path.c_str(), image.width, image.height, 4, image.pixels.data(),
                          image.width * 4) != 0;
}

}  // namespace engine
