#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace engine {

/// An RGBA8 picture in memory, rows top to bottom. Renderers upload it on first use and again
/// whenever `version` changes; whoever edits `pixels` bumps `version`.
struct Image {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> pixels;  // width * height * 4 bytes
    std::uint64_t version = 1;
    std::string name;

    static std::shared_ptr<Image> make(int w, int h, std::string name = {}) {
        auto img = std::make_shared<Image>();
        img->width = w;
        img->height = h;
        img->pixels.assign(static_cast<std::size_t>(w) * static_cast<std::size_t>(h) * 4, 255);
        img->name = std::move(name);
        return img;
    }
};

}  // namespace engine
