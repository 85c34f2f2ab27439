#pragma once
#include <glm/vec2.hpp>
#include <optional>

namespace engine {

class RectTransform;

/// Conversions between screen pixels and UI rectangles of screen overlay canvases.
struct RectTransformUtility {
    /// The point of the rectangle's plane under `screenPoint` (pixels), in the rectangle's
    /// local space: canvas units relative to its pivot. Empty when the rectangle is not on a
    /// screen overlay canvas or its plane is edge-on or collapsed (scale 0).
    static std::optional<glm::vec2> screenPointToLocalPointInRectangle(const RectTransform& rect,
                                                                       glm::vec2 screenPoint);
    /// True when `screenPoint` (pixels) lies inside the rectangle.
    static bool rectangleContainsScreenPoint(const RectTransform& rect, glm::vec2 screenPoint);
    /// Screen pixel of a point given in the rectangle's local space (canvas units from the pivot).
    static glm::vec2 localPointToScreenPoint(const RectTransform& rect, glm::vec2 localPoint);
};

}  // namespace engine
