/*
 * Turns the frame's rectangle on screen, less an inset, into the camera's viewport as shares of
 * the window, anew on each late update.
 */
#include "content/theme/MapWindow.h"

#include "platform/engine/core/Screen.h"
#include "platform/engine/render/Camera.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/Ui.h"

namespace content {

void MapWindow::lateUpdate() {
    if (!view || !frame) return;
    const engine::UiRect r = engine::Ui::screenRect(*frame);
    const glm::vec2 size = frame->rect().size();
    const float w = static_cast<float>(engine::Screen::width());
    const float h = static_cast<float>(engine::Screen::height());
    // Avoids dividing by zero; the camera keeps its last viewport.
    if (r.width <= 0.0f || size.x <= 0.0f || size.y <= 0.0f || w <= 0.0f || h <= 0.0f) return;
    // Screen pixels per canvas unit: a frame 200 units wide shown 300 pixels wide turns an inset
    // of 8 into 12.
    const glm::vec2 pad = glm::vec2(inset) * glm::vec2(r.width / size.x, r.height / size.y);
    view->rect = {(r.x + pad.x) / w, (r.y + pad.y) / h, (r.width - 2.0f * pad.x) / w,
                  (r.height - 2.0f * pad.y) / h};
}

}  // namespace content
