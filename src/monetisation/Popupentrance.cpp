#include "monetisation/Popupentrance.h"

#include "platform/engine/core/SceneObject.h"
#include "platform/engine/tween/Tween.h"
#include "platform/engine/ui/RectTransform.h"

void Popupentrance::Slidein(engine::SceneObject& popUp) {
    // The slide replaces a move still running; other tweens (a pop-in of the box) go on.
    popUp.transform().localPosition = glm::vec3(0.0f);
    engine::TweenOptions slide;
    slide.time = kSlideSeconds;
    slide.easing = engine::EaseType::Spring;
    slide.ignoreTimeScale = true;
    engine::Tween::moveFrom(popUp, glm::vec3(0.0f, kSlideFrom, 0.0f), slide);
}

void Popupentrance::Holdback(engine::SceneObject& button, float delay, float seconds) {
    // A hover tween left over from the last opening would otherwise set the rest scale.
    engine::Tween::cancel(button);
    button.transform().localScale = glm::vec3(1.0f);
    // Held back means out of reach too: taps follow the drawn size, not the resting one.
    if (auto* rect = button.getComponent<engine::RectTransform>()) rect->hitScale.reset();
    engine::TweenOptions grow;
    grow.time = seconds;
    grow.delay = delay;
    grow.easing = engine::EaseType::Spring;
    grow.ignoreTimeScale = true;
    engine::Tween::scaleFrom(button, glm::vec3(0.0f), grow);
}
