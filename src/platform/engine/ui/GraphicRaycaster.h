#pragma once
#include <glm/vec2.hpp>
#include <vector>

#include "platform/engine/core/Component.h"
#include "platform/engine/ui/PointerEventData.h"
#include "platform/engine/ui/RaycastResult.h"

namespace engine {

class Canvas;

/// Finds the graphics of its object's canvas under a screen point. Only screen overlay
/// canvases are ray cast. Hits are graphics with raycastTarget set, enabled, in active objects,
/// inside every RectMask2D above them and not under a CanvasGroup with blocksRaycasts off.
class GraphicRaycaster : public Behaviour {
    PRIMAL_COMPONENT(GraphicRaycaster)
  public:
    /// Hits on this raycaster's canvas at `screenPoint` (pixels), topmost first.
    std::vector<RaycastResult> raycast(glm::vec2 screenPoint) const;
    /// As raycast, at the event's position, appended to `results` (kept sorted topmost first).
    void raycast(const PointerEventData& event, std::vector<RaycastResult>& results) const;

    /// Hits on every active canvas with an enabled raycaster, topmost first (higher
    /// sortingOrder first, then later canvases, then later in the hierarchy).
    static std::vector<RaycastResult> raycastAll(glm::vec2 screenPoint);

    Canvas* canvas() const;
};

}  // namespace engine
