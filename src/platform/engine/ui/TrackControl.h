#pragma once
#include <glm/vec2.hpp>

#include "platform/engine/ui/Selectable.h"

namespace engine {

class RectTransform;

/// What sliders and scroll bars share: a handle dragged along its parent's rectangle. A press
/// on the handle keeps it under the finger where it was taken; a press elsewhere on the track
/// moves the value to the finger at once. Drags follow the finger with no threshold.
class TrackControl : public Selectable, public DragHandler, public InitializePotentialDragHandler {
  public:
    void onPointerDown(PointerEventData& event) override;
    void onDrag(PointerEventData& event) override;
    void onInitializePotentialDrag(PointerEventData& event) override;

  protected:
    /// The handle under the finger, or nullptr when the control has none.
    virtual RectTransform* grabHandle() const = 0;
    /// The point of `handle`'s rectangle a grab is measured from (its local units).
    virtual glm::vec2 grabOrigin(const RectTransform& handle) const = 0;
    /// Sets the value for the pointer, `grabOffset_` away from where the handle should sit.
    virtual void updateDrag(const PointerEventData& event) = 0;

    /// Pointer offset from the grab origin when the handle was taken (0: pressed on the track).
    glm::vec2 grabOffset_{0.0f};
};

}  // namespace engine
