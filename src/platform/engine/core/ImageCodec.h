#pragma once
#include <cstdint>
#include <memory>
#include <span>
#include <string>

#include "platform/engine/core/Image.h"

namespace engine {

/// Pictures from bytes (PNG, JPEG, GIF, BMP, TGA and the other formats stb_image reads) and
/// back to PNG files.
class ImageCodec {
  public:
    /// Largest width or height decodeImage accepts by default, in pixels.
    static constexpr int kMaxSide = 4096;

    /// Decodes `bytes` into an RGBA8 picture named `name`. Null, with `error` set, when the
    /// data is not a picture or its width or height is above `maxSide`: the size is read from
    /// the header first, so a huge picture is refused before any pixel memory is taken.
    static std::shared_ptr<Image> decode(std::span<const std::uint8_t> bytes, std::string& error,
                                         std::string name = {}, int maxSide = kMaxSide);
    /// Writes `image` as a PNG file; false when the file cannot be written.
    static bool writePng(const Image& image, const std::string& path);
};

}  // namespace engine
