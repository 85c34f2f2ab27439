#pragma once
#include <glm/vec2.hpp>

#include "platform/engine/ui/TrackControl.h"
#include "platform/engine/ui/UiEvent.h"

namespace engine {

class RectTransform;

/// A value between minValue and maxValue chosen by dragging a handle or pressing the track.
/// The fill rectangle's anchors (or, for a Filled UiImage on it, its fill amount) and the
/// handle's anchors follow the normalised value inside their parents' rectangles.
class Slider : public TrackControl {
    PRIMAL_COMPONENT(Slider)
  public:
    enum class Direction { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

    Ref<RectTransform> fillRect;
    Ref<RectTransform> handleRect;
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

    void remapReferences(const CloneMap& map) override;
    void onEnable() override;

    /// Positions the fill and the handle for the current value.
    void updateVisuals();

  protected:
    RectTransform* grabHandle() const override { return handleRect; }
    // The handle's pivot sits on the value, so a grab is measured from it.
    glm::vec2 grabOrigin(const RectTransform&) const override { return glm::vec2(0.0f); }
    void updateDrag(const PointerEventData& event) override;

  private:
    void set(float value, bool notify);
    float clampValue(float v) const;
    int axis() const;
    bool reversed() const;

    float min_ = 0.0f, max_ = 1.0f, value_ = 0.0f;
    bool whole_ = false;
};

}  // namespace engine
