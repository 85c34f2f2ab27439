#include "platform/services/SplashCard.h"

#include <algorithm>

#include "platform/engine/core/Log.h"
#include "platform/engine/ui/Font.h"

namespace services {

namespace {

constexpr const char* kTitle = "PRIMAL SCOPE";

// The window's first frame and the card's frames after it share one picture; it goes when
// the card does.
std::shared_ptr<const engine::Image>& madePicture() {
    static std::shared_ptr<const engine::Image> made;
    return made;
}

std::shared_ptr<engine::Image> makePicture(int width, int height) {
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
    auto font = engine::Font::ui(true);
    if (!font) return image;  // logged by the font; the card still covers the screen
    // The title fills about 70% of the width, and at most a quarter of the height.
    const float fw = static_cast<float>(width), fh = static_cast<float>(height);
    int px = std::max(8, height / 6);
    float titleWidth = font->measureLine(kTitle, px);
    if (titleWidth > fw * 0.7f) px = std::max(8, static_cast<int>(px * fw * 0.7f / titleWidth));
    titleWidth = font->measureLine(kTitle, px);
    auto m = font->metrics(px);
    float x = (fw - titleWidth) * 0.5f;
    float baseline = fh * 0.5f - (m.ascent + m.descent) * 0.5f;
    float shadow = std::max(1.0f, static_cast<float>(px) / 24.0f);
    font->paintLine(*image, kTitle, {x + shadow, baseline - shadow}, px, {0, 0, 0, 1});
    font->paintLine(*image, kTitle, {x, baseline}, px,
                    {232 / 255.0f, 196 / 255.0f, 112 / 255.0f, 1});
    // A thin rule under the title, like a scope's reticle line (screen y runs up, rows down).
    float ruleY = baseline + m.descent - static_cast<float>(px) * 0.25f;
    float rule = std::max(1.0f, static_cast<float>(px) / 16.0f);
    const int top = std::clamp(static_cast<int>(std::lround(fh - ruleY)), 0, height);
    const int bottom = std::clamp(static_cast<int>(std::lround(fh - ruleY + rule)), top, height);
    const int left = std::clamp(static_cast<int>(std::lround(x)), 0, width);
    const int right = std::clamp(static_cast<int>(std::lround(x + titleWidth)), left, width);
    const std::uint8_t red[4] = {150, 40, 30, 255};
    for (int y = top; y < bottom; ++y)
        for (int rx = left; rx < right; ++rx)
            std::copy(red, red + 4, &image->pixels[(static_cast<std::size_t>(y) * width + rx) * 4]);
    return image;
}

}  // namespace

SplashCard::~SplashCard() {
    if (overlay_) engine::OverlaySources::remove(overlay_);
}

std::shared_ptr<const engine::Image> SplashCard::picture(int width, int height) {
    auto& made = madePicture();
    if (!made || made->width != std::max(width, 16) || made->height != std::max(height, 16))
        made = makePicture(width, height);
    return made;
}

void SplashCard::drawCard(engine::DrawList2D& out, int w, int h) {
    out.addRect({0, 0}, {static_cast<float>(w), static_cast<float>(h)}, glm::vec4(1.0f),
                picture(w, h));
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
    madePicture().reset();
}

}  // namespace services
