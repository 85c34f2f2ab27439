#pragma once
#include <glm/vec2.hpp>

#include "platform/engine/ui/Selectable.h"
#include "platform/engine/ui/UiEvent.h"

namespace engine {

class RectTransform;

/// A value between minValue and maxValue chosen by dragging a handle or pressing the track.
/// The fill rectangle's anchors (or, for a Filled UiImage on it, its fill amount) and the
/// handle's anchors follow the normalised value inside their parents' rectangles.
class Slider : public Selectable, public DragHandler, public InitializePotentialDragHandler {
    PRIMAL_COMPONENT(Slider)
  public:
    enum class Direction { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

    RectTransform* fillRect = nullptr;
    RectTransform* handleRect = nullptr;
    Direction direction = Direction::LeftToRight;
    UiEvent<float> onValueChanged;  // the new value; fired only when the value changes

    float minValue() const { return min_; }
    float maxValue() const { return max_; }
    /// Sets the range and re-clamps the value, notifying on change. A range given high to low
    /// clamps the same; the normalised value then runs backwards.
    void setRange(float minValue, float maxValue);
    bool wholeNumbers() const { return whole_; }
    /// Whole numbers: values round to the nearest integer (halves to even).
    void setWholeNumbers(bool whole);

    float value() const { return value_; }
    /// Clamps (and rounds for whole numbers) `value`; fires onValueChanged when it changed.
    void setValue(float value);
    void setValueWithoutNotify(float value);
    float normalizedValue() const;
    void setNormalizedValue(float normalized);

    void onPointerDown(PointerEventData& event) override;
    void onDrag(PointerEventData& event) override;
    void onInitializePotentialDrag(PointerEventData& event) override;
    void remapReferences(const CloneMap& map) override;
    void onEnable() override;

    /// Positions the fill and the handle for the current value.
    void updateVisuals();

  private:
    void set(float value, bool notify);
    float clampValue(float v) const;
    void updateDrag(const PointerEventData& event);
    int axis() const;
    bool reversed() const;

    float min_ = 0.0f, max_ = 1.0f, value_ = 0.0f;
    bool whole_ = false;
    glm::vec2 grabOffset_{0.0f};  // pointer offset from the handle's centre when it was grabbed
};

}  // namespace engine
