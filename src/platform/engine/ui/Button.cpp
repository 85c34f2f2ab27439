/*
 * Passes a pointer click to onClick only while the button is interactable.
 */
#include "platform/engine/ui/Button.h"

namespace engine {

void Button::click() {
    if (!isInteractable()) return;
    onClick.invoke();
}

void Button::onPointerClick(PointerEventData&) {
    click();
}

}  // namespace engine
