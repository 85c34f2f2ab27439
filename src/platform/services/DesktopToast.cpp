/*
 * Holds one message and the time it ends, and draws it through an overlay callback registered for
 * the object's lifetime. show() replaces both, and a tick then moves the end time on while the
 * splash video plays. showing() compares that time with the engine's unscaled clock, and draw()
 * relies on it, so an expired or reset toast adds nothing to the draw list. Without an engine a
 * message is only logged.
 */
#include "platform/services/DesktopToast.h"

#include <algorithm>

#include "platform/engine/core/Engine.h"
#include "platform/engine/core/Log.h"
#include "platform/engine/ui/Font.h"
#include "platform/services/ServiceTicker.h"
#include "platform/services/SplashVideo.h"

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
    // The splash card draws over toasts: a toast's time starts once it can be seen.
    ServiceTicker::add([this, alive = std::weak_ptr<int>(alive_)](double now) {
        // The expiry test must come first: once the toast is destroyed alive_ is gone, and until_
        // may no longer be read through this.
        if (alive.expired() || now >= until_) return false;
        if (SplashVideo::current().playing()) until_ = std::max(until_, now + kDurationSeconds);
        return true;
    });
}

std::string DesktopToast::showing() const {
    if (message_.empty() || !engine::Engine::exists()) return {};
    if (engine::Engine::current().unscaledTimeExact() >= until_) return {};
    return message_;
}

void DesktopToast::reset() {
    message_.clear();
}

void DesktopToast::draw(engine::DrawList2D& out, int width, int height) {
    if (showing().empty()) return;
    auto font = engine::Font::ui(false);
    if (!font) return;  // logged by the font; the message is in the log as well
    int px = std::clamp(height / 30, 10, 32);
    float fw = static_cast<float>(width);
    float textWidth = font->measureLine(message_, px);
    // Shrinks the font until the text leaves four font sizes free across the width, or px reaches
    // 8. The padding takes 1.2 of those four, so a fitted strip keeps a gap at both sides.
    while (px > 8 && textWidth + 4.0f * static_cast<float>(px) > fw)
        textWidth = font->measureLine(message_, --px);
    auto m = font->metrics(px);
    float pad = 0.6f * static_cast<float>(px);
    float w = textWidth + 2.0f * pad, h = m.ascent - m.descent + 2.0f * pad;
    // A dark strip near the bottom of the screen, the message centred on it.
    glm::vec2 lo((fw - w) * 0.5f, static_cast<float>(height) * 0.12f);
    out.addRect(lo, lo + glm::vec2(w, h), {24 / 255.0f, 24 / 255.0f, 24 / 255.0f, 210 / 255.0f});
    font->drawLine(out, message_, {lo.x + pad, lo.y + pad - m.descent}, px,
                   {240 / 255.0f, 240 / 255.0f, 240 / 255.0f, 1});
}

}  // namespace services
