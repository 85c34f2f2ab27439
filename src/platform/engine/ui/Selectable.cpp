/*
 * Works out which state a control is in and writes the matching tint to its graphic. Pointer
 * events only set two flags; applyTransition reads them together with the interactable state and
 * picks one colour, and update repeats this so that outside changes show too.
 */
#include "platform/engine/ui/Selectable.h"

#include "platform/engine/core/SceneObject.h"
#include "platform/engine/ui/CanvasGroup.h"
#include "platform/engine/ui/Graphic.h"
#include "platform/engine/ui/RectTransform.h"

namespace engine {

bool Selectable::isInteractable() const {
    if (!interactable || !isActiveAndEnabled()) return false;
    for (const SceneObject* o = &object(); o; o = o->parent()) {
        // Every frame for every control: go through the rectangles' cached links.
        auto* rt = o->getComponent<RectTransform>();
        CanvasGroup* g = rt ? rt->links().group : o->getComponent<CanvasGroup>();
        // A disabled group is skipped whole, so its ignoreParentGroups does not stop the walk
        // either.
        if (!g || !g->isActiveAndEnabled()) continue;
        if (!g->interactable) return false;
        if (g->ignoreParentGroups) break;
    }
    return true;
}

Graphic* Selectable::graphic() const {
    if (Graphic* g = targetGraphic) return g;
    return object().getComponent<Graphic>();
}

void Selectable::applyTransition() {
    if (transition != Transition::ColorTint) return;
    Graphic* g = graphic();
    if (!g) return;
    const glm::vec4* c = &colors.normalColor;
    // The first match wins: a disabled control shows disabled even while held, and a press dragged
    // off the control no longer shows as pressed.
    if (!isInteractable())
        c = &colors.disabledColor;
    else if (isPressed())
        c = &colors.pressedColor;
    else if (pointerInside_ || focused)
        c = &colors.highlightedColor;
    g->tintColor = *c * colors.colorMultiplier;
}

void Selectable::onPointerDown(PointerEventData&) {
    if (!isInteractable()) return;
    pointerDown_ = true;
    applyTransition();
}

void Selectable::onPointerUp(PointerEventData&) {
    // Unlike a press, a release is taken even when not interactable, or a control switched off
    // while held would stay pressed.
    pointerDown_ = false;
    applyTransition();
}

void Selectable::onPointerEnter(PointerEventData&) {
    pointerInside_ = true;
    applyTransition();
}

void Selectable::onPointerExit(PointerEventData&) {
    pointerInside_ = false;
    applyTransition();
}

// Every frame, so setting `interactable` or a CanvasGroup shows at once.
void Selectable::update() {
    applyTransition();
}

void Selectable::onEnable() {
    applyTransition();
}

void Selectable::onDisable() {
    // Cleared so the control does not look held or hovered when it is enabled again.
    pointerDown_ = pointerInside_ = false;
    if (transition == Transition::ColorTint)
        if (Graphic* g = graphic()) g->tintColor = glm::vec4(1.0f);
}

void Selectable::remapReferences(const CloneMap& map) {
    targetGraphic = map.remap(targetGraphic);
}

}  // namespace engine
