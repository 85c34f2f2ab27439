#pragma once
#include <glm/vec2.hpp>

#include "platform/engine/ui/TrackControl.h"
#include "platform/engine/ui/UiEvent.h"

namespace engine {

class RectTransform;

/// A handle sliding in its parent's rectangle: value 0..1 is its position, size 0..1 its share
/// of the track. Dragging the handle moves it; pressing the track jumps the handle there.
class Scrollbar : public TrackControl {
    PRIMAL_COMPONENT(Scrollbar)
  public:
    enum class Direction { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

    Ref<RectTransform> handleRect;
    Direction direction = Direction::BottomToTop;
    int numberOfSteps = 0;  // 0 or 1: continuous; more: the value snaps to that many steps
    UiEvent<float> onValueChanged;

    float value() const { return value_; }
    /// Clamps into 0..1 (snapping to steps); fires onValueChanged when it changed.
    void setValue(float value);
    void setValueWithoutNotify(float value);
    float size() const { return size_; }
    void setSize(float size);

    void remapReferences(const CloneMap& map) override;
    void onEnable() override;

    void updateVisuals();

  protected:
    RectTransform* grabHandle() const override { return handleRect; }
    glm::vec2 grabOrigin(const RectTransform& handle) const override;
    void updateDrag(const PointerEventData& event) override;

  private:
    void set(float value, bool notify);
    int axis() const;
    bool reversed() const;

    float value_ = 0.0f, size_ = 0.2f;
};

}  // namespace engine
