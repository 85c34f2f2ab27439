/*
 * Holds a number in a range and shows it through the fill and the handle. A drag becomes a 0 to 1
 * share of the track, then a value, and passes through set, where clamping, rounding, redrawing
 * and notifying happen in that order. Range and rounding changes send the current value through
 * set again.
 */
#include "platform/engine/ui/Slider.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/core/SceneObject.h"
#include "platform/engine/ui/FiniteInput.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/RectTransformUtility.h"
#include "platform/engine/ui/UiImage.h"

namespace engine {

int Slider::axis() const {
    return direction == Direction::LeftToRight || direction == Direction::RightToLeft ? 0 : 1;
}

bool Slider::reversed() const {
    return direction == Direction::RightToLeft || direction == Direction::TopToBottom;
}

float Slider::clampValue(float v) const {
    // std::clamp needs its lower bound first, so a range given high to low is put in order here.
    v = std::clamp(v, std::min(min_, max_), std::max(min_, max_));
    return whole_ ? std::nearbyint(v) : v;  // halves to even, as the usual rounding does
}

void Slider::set(float v, bool notify) {
    if (!uidetail::acceptFinite(v, *this, "setValue")) return;
    float nv = clampValue(v);
    if (nv == value_) return;
    value_ = nv;
    updateVisuals();
    if (notify) onValueChanged.invoke(nv);
}

void Slider::setValue(float v) {
    set(v, true);
}

void Slider::setValueWithoutNotify(float v) {
    set(v, false);
}

void Slider::setRange(float minValue, float maxValue) {
    min_ = minValue;
    max_ = maxValue;
    set(value_, true);
    // Needed even when set changed nothing: value 5 stays 5 when 0..10 becomes 0..20, but its
    // share drops from 0.5 to 0.25.
    updateVisuals();
}

void Slider::setWholeNumbers(bool whole) {
    whole_ = whole;
    set(value_, true);
    updateVisuals();
}

float Slider::normalizedValue() const {
    // A range of no length has no share to work out, and dividing by it would fail.
    if (std::abs(max_ - min_) < 1e-9f) return 0.0f;
    return std::clamp((value_ - min_) / (max_ - min_), 0.0f, 1.0f);
}

void Slider::setNormalizedValue(float normalized) {
    setValue(min_ + (max_ - min_) * normalized);
}

void Slider::updateVisuals() {
    float nv = normalizedValue();
    int a = axis();
    if (fillRect) {
        glm::vec2 lo(0.0f), hi(1.0f);
        auto* image = fillRect->object().getComponent<UiImage>();
        if (image && image->type == UiImage::Type::Filled) {
            image->setFillAmount(nv);
        } else if (reversed()) {
            lo[a] = 1.0f - nv;
        } else {
            hi[a] = nv;
        }
        fillRect->setAnchors(lo, hi);
    }
    if (handleRect) {
        glm::vec2 lo(0.0f), hi(1.0f);
        // Both anchors meet on the value, so along the track the handle's length comes from its
        // own size.
        lo[a] = hi[a] = reversed() ? 1.0f - nv : nv;
        handleRect->setAnchors(lo, hi);
    }
}

void Slider::onEnable() {
    Selectable::onEnable();
    set(value_, false);
    updateVisuals();
}

void Slider::updateDrag(const PointerEventData& event) {
    // The handle's parent is the track if there is one, then the fill's parent, then this object,
    // so a slider without a handle can still be dragged.
    RectTransform* track = handleRect ? handleRect->parentRect() : nullptr;
    if (!track && fillRect) track = fillRect->parentRect();
    if (!track) track = &RectTransform::of(object());
    auto local = RectTransformUtility::screenPointToLocalPointInRectangle(*track, event.position);
    if (!local) return;
    UiRect r = track->rect();
    int a = axis();
    if (r.size()[a] <= 0.0f) return;
    // A pointer 50 along a track of 200 gives 0.25, which becomes 0.75 when reversed.
    float n = std::clamp(((*local - r.min()) - grabOffset_)[a] / r.size()[a], 0.0f, 1.0f);
    setNormalizedValue(reversed() ? 1.0f - n : n);
}

void Slider::remapReferences(const CloneMap& map) {
    Selectable::remapReferences(map);
    fillRect = map.remap(fillRect);
    handleRect = map.remap(handleRect);
}

}  // namespace engine
