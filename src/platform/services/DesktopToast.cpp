#include "platform/services/DesktopToast.h"

#include <algorithm>

#include "platform/engine/core/Engine.h"
#include "platform/engine/core/Log.h"
#include "platform/services/BlockFont.h"

namespace services {

DesktopToast::DesktopToast() {
    overlay_ = engine::OverlaySources::add(
        [this](engine::DrawList2D& out, int w, int h) { draw(out, w, h); },
        engine::OverlaySources::kToastOrder);
}

DesktopToast::~DesktopToast() {
    engine::OverlaySources::remove(overlay_);
}

void DesktopToast::show(const std::string& message) {
    engine::Log::info("------ toast: " + message);
    if (!engine::Engine::exists()) return;
    message_ = message;
    until_ = engine::Engine::current().unscaledTimeExact() + kDurationSeconds;
    image_.reset();
}

std::string DesktopToast::showing() const {
    if (message_.empty() || !engine::Engine::exists()) return {};
    if (engine::Engine::current().unscaledTimeExact() >= until_) return {};
    return message_;
}

void DesktopToast::reset() {
    message_.clear();
    image_.reset();
}

void DesktopToast::draw(engine::DrawList2D& out, int width, int height) {
    if (showing().empty()) return;
    int cells = BlockFont::measure(message_);
    int scale = std::clamp(height / 240, 1, 4);
    while (scale > 1 && (cells + 8) * scale > width) --scale;
    int pad = 4 * scale;
    int w = cells * scale + 2 * pad;
    int h = BlockFont::kGlyphHeight * scale + 2 * pad;
    if (!image_) {
        image_ = engine::Image::make(w, h, "toast");
        for (std::size_t i = 0; i < image_->pixels.size(); i += 4) {
            image_->pixels[i] = 24;
            image_->pixels[i + 1] = 24;
            image_->pixels[i + 2] = 24;
            image_->pixels[i + 3] = 210;
        }
        BlockFont::draw(*image_, message_, pad, pad, scale, {240, 240, 240, 255});
    }
    float x0 = static_cast<float>(width - image_->width) / 2.0f;
    float y0 = static_cast<float>(height) * 0.12f;
    float x1 = x0 + static_cast<float>(image_->width), y1 = y0 + static_cast<float>(image_->height);
    glm::vec4 white(1.0f);
    engine::Vertex2D bl{{x0, y0}, {0, 1}, white}, br{{x1, y0}, {1, 1}, white},
        tr{{x1, y1}, {1, 0}, white}, tl{{x0, y1}, {0, 0}, white};
    engine::DrawBatch2D batch;
    batch.image = image_;
    batch.triangles = {bl, br, tr, bl, tr, tl};
    out.batches.push_back(std::move(batch));
}

}  // namespace services
