// Any bytes as a downloaded picture, through the decoder and the size limit the game uses.
#include <cstddef>
#include <cstdint>
#include <string>

#include "platform/engine/core/ImageCodec.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string error;
    auto image = engine::ImageCodec::decode({data, size}, error, "fuzzed");
    if (image) {
        if (image->width <= 0 || image->height <= 0 ||
            image->width > engine::ImageCodec::kMaxSide ||
            image->height > engine::ImageCodec::kMaxSide ||
            image->pixels.size() != static_cast<std::size_t>(image->width) * image->height * 4)
            __builtin_trap();
    } else if (error.empty()) {
        __builtin_trap();
    }
    return 0;
}
