/*
 * Converts between screen pixels and a rectangle's local space through its local-to-world matrix,
 * which works because an overlay canvas's world space is the screen. The rectangle is synced
 * before its matrix is read, so pending anchor changes count.
 */
#include "platform/engine/ui/RectTransformUtility.h"

#include <cmath>
#include <glm/mat4x4.hpp>

#include "platform/engine/core/SceneObject.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/UiWalk.h"

namespace engine {

std::optional<glm::vec2> RectTransformUtility::screenPointToLocalPointInRectangle(
    const RectTransform& rect, glm::vec2 screenPoint) {
    Canvas* canvas = rect.canvas();
    if (!canvas || !canvas->isOverlay()) return std::nullopt;
    rect.sync();
    return uidetail::screenToLocal(rect.object().transform().localToWorld(), screenPoint);
}

bool RectTransformUtility::rectangleContainsScreenPoint(const RectTransform& rect,
                                                        glm::vec2 screenPoint) {
    auto local = screenPointToLocalPointInRectangle(rect, screenPoint);
    return local && rect.rect().contains(*local);
}

glm::vec2 RectTransformUtility::localPointToScreenPoint(const RectTransform& rect,
                                                        glm::vec2 localPoint) {
    // Does not check the canvas kind: under a world canvas the result is the world x and y, not a
    // pixel.
    rect.sync();
    glm::mat4 m = rect.object().transform().localToWorld();
    return glm::vec2(m * glm::vec4(localPoint, 0.0f, 1.0f));
}

}  // namespace engine
