#include "menus/UIButtonClickAnimation.h"

#include <cmath>

#include "platform/engine/core/SceneObject.h"
#include "platform/engine/tween/Tween.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/Selectable.h"

namespace {

// A scale of nothing is a pop-in starting, never a resting size.
bool resting(const glm::vec3& s) {
    return std::abs(s.x) > 1e-4f && std::abs(s.y) > 1e-4f;
}

}  // namespace

void UIButtonClickAnimation::awake() {
    if (resting(object().transform().localScale)) scalevalues = object().transform().localScale;
}

void UIButtonClickAnimation::onEnable() {
    const glm::vec3 s = object().transform().localScale;
    if (resting(s)) scalevalues = s;
    if (auto* rect = object().getComponent<engine::RectTransform>()) rect->hitScale = scalevalues;
}

void UIButtonClickAnimation::onDisable() {
    if (engine::Tween::anyRunning()) engine::Tween::cancel(object());
    object().transform().localScale = scalevalues;
    if (auto* rect = object().getComponent<engine::RectTransform>()) rect->hitScale.reset();
}

void UIButtonClickAnimation::onPointerDown(engine::PointerEventData&) {
    // A button that cannot be pressed does not pretend to be.
    if (auto* b = object().getComponent<engine::Selectable>(); b && !b->isInteractable()) return;
    // Shrinking must not pull the button from under the finger before it is let go.
    if (auto* rect = object().getComponent<engine::RectTransform>()) rect->hitScale = scalevalues;
    engine::TweenOptions press;
    press.time = kStepSeconds;
    press.easing = engine::EaseType::Linear;
    press.ignoreTimeScale = true;  // the pause panel's buttons press on a stopped game
    engine::Tween::scaleFrom(object(), scalevalues * kPressedFraction, press);
}

void UIButtonClickAnimation::onPointerUp(engine::PointerEventData&) {
    engine::TweenOptions spring;
    spring.time = kStepSeconds;
    spring.delay = kStepSeconds;
    spring.easing = engine::EaseType::EaseOutBounce;
    spring.ignoreTimeScale = true;
    engine::Tween::scaleTo(object(), scalevalues, spring);
}
