/*
 * Keeps a scroll bar's value and handle size and turns both into anchors on the handle, so the
 * handle follows its track when that is resized. Value setters and drags meet in set, which clamps
 * and snaps the value, moves the handle and only then calls listeners.
 */
#include "platform/engine/ui/Scrollbar.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/core/SceneObject.h"
#include "platform/engine/ui/FiniteInput.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/RectTransformUtility.h"

namespace engine {

int Scrollbar::axis() const {
    return direction == Direction::LeftToRight || direction == Direction::RightToLeft ? 0 : 1;
}

bool Scrollbar::reversed() const {
    return direction == Direction::RightToLeft || direction == Direction::TopToBottom;
}

void Scrollbar::set(float v, bool notify) {
    if (!uidetail::acceptFinite(v, *this, "setValue")) return;
    v = std::clamp(v, 0.0f, 1.0f);
    // Snapping works on the gaps between steps: 5 steps have 4 gaps, so 0.3 becomes round(1.2) / 4
    // = 0.25.
    if (numberOfSteps > 1) {
        float steps = static_cast<float>(numberOfSteps - 1);
        v = std::round(v * steps) / steps;
    }
    // An unchanged value ends here, so a listener that writes the same value back does not start a
    // loop.
    if (v == value_) return;
    value_ = v;
    updateVisuals();
    if (notify) onValueChanged.invoke(v);
}

void Scrollbar::setValue(float v) {
    set(v, true);
}

void Scrollbar::setValueWithoutNotify(float v) {
    set(v, false);
}

void Scrollbar::setSize(float s) {
    if (!uidetail::acceptFinite(s, *this, "setSize")) return;
    size_ = std::clamp(s, 0.0f, 1.0f);
    updateVisuals();
}

void Scrollbar::updateVisuals() {
    if (!handleRect) return;
    int a = axis();
    // The value spreads over the part the handle leaves free: with size 0.2, value 0.5 gives 0.4
    // to 0.6 and value 1 gives 0.8 to 1.
    float start = value_ * (1.0f - size_);
    glm::vec2 lo(0.0f), hi(1.0f);
    if (reversed()) {
        lo[a] = 1.0f - start - size_;
        hi[a] = 1.0f - start;
    } else {
        lo[a] = start;
        hi[a] = start + size_;
    }
    handleRect->setAnchors(lo, hi);
}

void Scrollbar::onEnable() {
    Selectable::onEnable();
    updateVisuals();
}

// The handle is taken by its centre: a press on the track centres it on the finger.
glm::vec2 Scrollbar::grabOrigin(const RectTransform& handle) const {
    return handle.rect().center();
}

void Scrollbar::updateDrag(const PointerEventData& event) {
    RectTransform* track = handleRect ? handleRect->parentRect() : nullptr;
    if (!track) return;
    auto local = RectTransformUtility::screenPointToLocalPointInRectangle(*track, event.position);
    if (!local) return;
    UiRect r = track->rect();
    int a = axis();
    float length = r.size()[a];
    float handle = length * size_;
    float room = length - handle;
    // A handle that fills the track cannot move, and room is the divisor below.
    if (room <= 0.0f) return;
    // From the handle's centre to its near edge: on a track of 100 with size 0.2, a centre at 50
    // gives 40 of 80, so 0.5.
    float corner = ((*local - grabOffset_) - r.min())[a] - handle * 0.5f;
    float v = corner / room;
    set(reversed() ? 1.0f - v : v, true);
}

void Scrollbar::remapReferences(const CloneMap& map) {
    Selectable::remapReferences(map);
    handleRect = map.remap(handleRect);
}

}  // namespace engine
