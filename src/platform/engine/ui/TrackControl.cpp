/*
 * Decides on a press whether the handle is held where it was touched or the value jumps to the
 * pointer, then passes drags on to the control's own updateDrag.
 */
#include "platform/engine/ui/TrackControl.h"

#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/RectTransformUtility.h"

namespace engine {

void TrackControl::onInitializePotentialDrag(PointerEventData& event) {
    event.useDragThreshold = false;
}

void TrackControl::onPointerDown(PointerEventData& event) {
    if (!isInteractable()) return;
    Selectable::onPointerDown(event);
    // Cleared first, since updateDrag subtracts it: an offset kept from the last grab would shift
    // a press on the track.
    grabOffset_ = glm::vec2(0.0f);
    RectTransform* handle = grabHandle();
    if (handle && RectTransformUtility::rectangleContainsScreenPoint(*handle, event.position)) {
        if (auto local =
                RectTransformUtility::screenPointToLocalPointInRectangle(*handle, event.position))
            grabOffset_ = *local - grabOrigin(*handle);
    } else {
        updateDrag(event);
    }
}

void TrackControl::onDrag(PointerEventData& event) {
    if (!isInteractable()) return;
    updateDrag(event);
}

}  // namespace engine
