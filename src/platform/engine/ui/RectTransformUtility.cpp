#include "platform/engine/ui/RectTransformUtility.h"

#include <cmath>
#include <glm/mat4x4.hpp>

#include "platform/engine/core/SceneObject.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/engine/ui/RectTransform.h"

namespace engine {

std::optional<glm::vec2> RectTransformUtility::screenPointToLocalPointInRectangle(
    const RectTransform& rect, glm::vec2 screenPoint) {
    Canvas* canvas = rect.canvas();
    if (!canvas || !canvas->isOverlay()) return std::nullopt;
    rect.sync();
    // The overlay looks straight down -z, so the ray through a pixel meets the rectangle's
    // plane where the plane's x and y equal the pixel's: a 2x2 solve in the plane's axes.
    glm::mat4 m = rect.object().transform().localToWorld();
    float ax = m[0][0], ay = m[0][1], bx = m[1][0], by = m[1][1];
    float det = ax * by - bx * ay;
    if (std::abs(det) < 1e-9f || !std::isfinite(det)) return std::nullopt;
    float rx = screenPoint.x - m[3][0], ry = screenPoint.y - m[3][1];
    return glm::vec2((rx * by - bx * ry) / det, (ax * ry - rx * ay) / det);
}

bool RectTransformUtility::rectangleContainsScreenPoint(const RectTransform& rect,
                                                        glm::vec2 screenPoint) {
    auto local = screenPointToLocalPointInRectangle(rect, screenPoint);
    return local && rect.rect().contains(*local);
}

glm::vec2 RectTransformUtility::localPointToScreenPoint(const RectTransform& rect,
                                                        glm::vec2 localPoint) {
    rect.sync();
    glm::mat4 m = rect.object().transform().localToWorld();
    return glm::vec2(m * glm::vec4(localPoint, 0.0f, 1.0f));
}

}  // namespace engine
