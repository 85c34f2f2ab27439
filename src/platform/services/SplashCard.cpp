#include "platform/services/SplashCard.h"

#include <algorithm>

#include "platform/engine/core/DrawList2D.h"
#include "platform/engine/core/Log.h"
#include "platform/services/BlockFont.h"

namespace services {

namespace {

constexpr const char* kTitle = "PRIMAL SCOPE";

void fillRect(engine::Image& image, int x0, int y0, int x1, int y1, std::array<std::uint8_t, 4> c) {
    for (int y = std::max(0, y0); y < std::min(image.height, y1); ++y)
        for (int x = std::max(0, x0); x < std::min(image.width, x1); ++x) {
            std::size_t at = (static_cast<std::size_t>(y) * image.width + x) * 4;
            for (int k = 0; k < 4; ++k) image.pixels[at + k] = c[k];
        }
}

}  // namespace

SplashCard::~SplashCard() {
    if (overlay_) engine::OverlaySources::remove(overlay_);
}

std::shared_ptr<engine::Image> SplashCard::makeCard(int width, int height) {
    width = std::max(width, 16);
    height = std::max(height, 16);
    auto image = engine::Image::make(width, height, "splash-card");
    // Night over the jungle: a dark green-black gradient, darker at the top.
    for (int y = 0; y < height; ++y) {
        float t = static_cast<float>(y) / static_cast<float>(height - 1);
        std::array<std::uint8_t, 4> c = {static_cast<std::uint8_t>(8 + 10 * t),
                                         static_cast<std::uint8_t>(10 + 22 * t),
                                         static_cast<std::uint8_t>(9 + 8 * t), 255};
        fillRect(*image, 0, y, width, y + 1, c);
    }
    int cells = BlockFont::measure(kTitle);
    int scale = std::max(1, std::min(width * 7 / 10 / cells, height / 4 / BlockFont::kGlyphHeight));
    int textWidth = cells * scale;
    int textHeight = BlockFont::kGlyphHeight * scale;
    int x = (width - textWidth) / 2;
    int y = (height - textHeight) / 2;
    int shadow = std::max(1, scale / 3);
    BlockFont::draw(*image, kTitle, x + shadow, y + shadow, scale, {0, 0, 0, 255});
    BlockFont::draw(*image, kTitle, x, y, scale, {232, 196, 112, 255});
    // A thin rule under the title, like a scope's reticle line.
    int ruleY = y + textHeight + scale * 2;
    fillRect(*image, x, ruleY, x + textWidth, ruleY + std::max(1, scale / 2), {150, 40, 30, 255});
    return image;
}

void SplashCard::show(const std::string& name) {
    engine::Log::info("------ splash " + name);
    if (overlay_) return;
    overlay_ = engine::OverlaySources::add(
        [this](engine::DrawList2D& out, int w, int h) {
            if (!card_ || card_->width != w || card_->height != h) card_ = makeCard(w, h);
            engine::DrawBatch2D batch;
            batch.image = card_;
            float fw = static_cast<float>(w), fh = static_cast<float>(h);
            glm::vec4 white(1.0f);
            // Screen origin is bottom-left; v = 0 is the image's top row.
            engine::Vertex2D bl{{0, 0}, {0, 1}, white}, br{{fw, 0}, {1, 1}, white},
                tr{{fw, fh}, {1, 0}, white}, tl{{0, fh}, {0, 0}, white};
            batch.triangles = {bl, br, tr, bl, tr, tl};
            out.batches.push_back(std::move(batch));
        },
        engine::OverlaySources::kSplashOrder);
}

void SplashCard::hide() {
    if (overlay_) engine::OverlaySources::remove(overlay_);
    overlay_ = 0;
    card_.reset();
}

}  // namespace services
