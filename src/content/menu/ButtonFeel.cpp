#include "content/menu/ButtonFeel.h"

#include "platform/engine/core/SceneObject.h"
#include "platform/engine/tween/Tween.h"
#include "platform/engine/ui/Button.h"

namespace content {

void ButtonFeel::addToButtons(engine::SceneObject& root) {
    for (engine::Button* b : root.getComponentsInChildren<engine::Button>(true))
        if (b->transition != engine::Selectable::Transition::None &&
            !b->object().getComponent<ButtonFeel>())
            b->object().addComponent<ButtonFeel>();
}

void ButtonFeel::awake() {
    rest_ = object().transform().localScale;
    if (auto* b = object().getComponent<engine::Selectable>())
        b->colors.highlightedColor = {kHoverBrightness, kHoverBrightness, kHoverBrightness, 1.0f};
}

bool ButtonFeel::live() const {
    auto* b = object().getComponent<engine::Selectable>();
    return !b || b->isInteractable();
}

void ButtonFeel::onDisable() {
    // A page that closes under the mouse must come back at rest, not half grown.
    hovered_ = pressed_ = focused_ = false;
    if (auto* b = object().getComponent<engine::Selectable>()) b->focused = false;
    if (tween_) engine::Tween::cancel(tween_);
    tween_ = 0;
    object().transform().localScale = rest_;
}

void ButtonFeel::update() {
    auto* b = object().getComponent<engine::Selectable>();
    bool focused = b && b->focused;
    if (focused == focused_) return;
    focused_ = focused;
    settle();
}

void ButtonFeel::onPointerEnter(engine::PointerEventData&) {
    hovered_ = true;
    settle();
}

void ButtonFeel::onPointerExit(engine::PointerEventData&) {
    hovered_ = false;
    settle();
}

void ButtonFeel::onPointerDown(engine::PointerEventData&) {
    pressed_ = live();
    settle();
}

void ButtonFeel::onPointerUp(engine::PointerEventData&) {
    pressed_ = false;
    settle();
}

void ButtonFeel::settle() {
    float k = 1.0f;
    if (live()) k = pressed_ ? pressedScale : hovered_ || focused_ ? hoverScale : 1.0f;
    engine::TweenOptions o;
    o.time = time;
    o.easing = engine::EaseType::EaseOutQuad;
    o.ignoreTimeScale = true;
    tween_ = engine::Tween::scaleTo(object(), rest_ * k, o);
}

}  // namespace content
