/*
 * Polls the button's focus every frame and switches the ring object only when its state has to
 * change.
 */
#include "content/menu/FocusRing.h"

#include "platform/engine/core/SceneObject.h"
#include "platform/engine/ui/Selectable.h"

namespace content {

void FocusRing::update() {
    if (!ring) return;
    auto* button = object().getComponent<engine::Selectable>();
    const bool chosen = button && button->focused;
    if (ring->activeSelf() != chosen) ring->setActive(chosen);
}

}  // namespace content
