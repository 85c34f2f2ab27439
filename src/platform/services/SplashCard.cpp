#include "platform/services/SplashCard.h"

#include <algorithm>

#include "platform/engine/core/Log.h"
#include "platform/engine/ui/Font.h"

namespace services {

namespace {

constexpr const char* kTitle = "PRIMAL SCOPE";
}  // namespace

SplashCard::~SplashCard() {
    if (overlay_) engine::OverlaySources::remove(overlay_);
}

std::shared_ptr<engine::Image> SplashCard::makeBackground(int width, int height) {
    width = std::max(width, 16);
    height = std::max(height, 16);
    auto image = engine::Image::make(width, height, "splash-card");
    // Night over the jungle: a dark green-black gradient, darker at the top.
    for (int y = 0; y < height; ++y) {
        float t = static_cast<float>(y) / static_cast<float>(height - 1);
        std::uint8_t c[4] = {static_cast<std::uint8_t>(8 + 10 * t),
                             static_cast<std::uint8_t>(10 + 22 * t),
                             static_cast<std::uint8_t>(9 + 8 * t), 255};
        for (int x = 0; x < width; ++x)
            std::copy(c, c + 4, &image->pixels[(static_cast<std::size_t>(y) * width + x) * 4]);
    }
    return image;
}

void SplashCard::drawCard(engine::DrawList2D& out, int w, int h) {
    if (!background_ || background_->width != w || background_->height != h)
        background_ = makeBackground(w, h);
    float fw = static_cast<float>(w), fh = static_cast<float>(h);
    out.addRect({0, 0}, {fw, fh}, glm::vec4(1.0f), background_);
    auto font = engine::Font::ui(true);
    if (!font) return;  // logged by the font; the card still covers the screen
    // The title fills about 70% of the width, and at most a quarter of the height.
    int px = std::max(8, h / 6);
    float width = font->measureLine(kTitle, px);
    if (width > fw * 0.7f) px = std::max(8, static_cast<int>(px * fw * 0.7f / width));
    width = font->measureLine(kTitle, px);
    auto m = font->metrics(px);
    float x = (fw - width) * 0.5f;
    float baseline = fh * 0.5f - (m.ascent + m.descent) * 0.5f;
    float shadow = std::max(1.0f, static_cast<float>(px) / 24.0f);
    font->drawLine(out, kTitle, {x + shadow, baseline - shadow}, px, {0, 0, 0, 1});
    font->drawLine(out, kTitle, {x, baseline}, px, {232 / 255.0f, 196 / 255.0f, 112 / 255.0f, 1});
    // A thin rule under the title, like a scope's reticle line.
    float ruleY = baseline + m.descent - static_cast<float>(px) * 0.25f;
    float rule = std::max(1.0f, static_cast<float>(px) / 16.0f);
    out.addRect({x, ruleY - rule}, {x + width, ruleY}, {150 / 255.0f, 40 / 255.0f, 30 / 255.0f, 1});
}

void SplashCard::show(const std::string& name) {
    engine::Log::info("------ splash " + name);
    if (overlay_) return;
    overlay_ = engine::OverlaySources::add(
        [this](engine::DrawList2D& out, int w, int h) { drawCard(out, w, h); },
        engine::OverlaySources::kSplashOrder);
}

void SplashCard::hide() {
    if (overlay_) engine::OverlaySources::remove(overlay_);
    overlay_ = 0;
    background_.reset();
}

}  // namespace services
