/*
 * Supplies the defaults graphics share: a checked alpha setter, lookup of the rectangle and
 * canvas, and a hit test against the whole rectangle.
 */
#include "platform/engine/ui/Graphic.h"

#include <algorithm>

#include "platform/engine/core/SceneObject.h"
#include "platform/engine/ui/FiniteInput.h"
#include "platform/engine/ui/RectTransform.h"

namespace engine {

void Graphic::setAlpha(float alpha) {
    // Checked before the clamp, which would let a NaN through.
    if (!uidetail::acceptFinite(alpha, *this, "setAlpha")) return;
    color.a = std::clamp(alpha, 0.0f, 1.0f);
}

RectTransform& Graphic::rectTransform() const {
    return RectTransform::of(object());
}

Canvas* Graphic::canvas() const {
    return rectTransform().canvas();
}

bool Graphic::hitTestLocal(glm::vec2 localPoint) const {
    return rectTransform().rect().contains(localPoint);
}

}  // namespace engine
