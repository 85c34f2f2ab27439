/*
 * Keeps alpha within 0..1; a value acceptFinite refuses leaves the old one in place.
 */
#include "platform/engine/ui/CanvasGroup.h"

#include <algorithm>

#include "platform/engine/ui/FiniteInput.h"

namespace engine {

void CanvasGroup::setAlpha(float alpha) {
    if (!uidetail::acceptFinite(alpha, *this, "setAlpha")) return;
    alpha_ = std::clamp(alpha, 0.0f, 1.0f);
}

}  // namespace engine
