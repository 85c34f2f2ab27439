#include "menus/Buttonanim.h"

#include "platform/engine/core/SceneObject.h"
#include "platform/engine/tween/Tween.h"
#include "platform/engine/ui/RectTransform.h"

void Buttonanim::onEnable() {
    engine::Transform& t = object().transform();
    const glm::vec3 rest = t.localScale;
    rest_ = rest;
    if (auto* rect = object().getComponent<engine::RectTransform>()) rect->hitScale = rest;
    engine::TweenOptions pop;
    pop.time = kPopSeconds;
    pop.delay = delayvalue;
    pop.easing = engine::EaseType::EaseOutBack;
    // Real time: a popup shown on a paused game (the pause panel) must still appear.
    pop.ignoreTimeScale = true;
    tween_ = engine::Tween::scaleFrom(object(), glm::vec3(0.0f, 0.0f, rest.z), pop);
}

void Buttonanim::lateUpdate() {
    if (!tween_ || engine::Tween::isRunning(tween_)) return;
    tween_ = 0;
    // Another entrance that cancels every tween of the element stops the pop-in at nothing;
    // unless something else animates it now, it goes back to its resting size.
    glm::vec3& s = object().transform().localScale;
    if (s.x == 0.0f && s.y == 0.0f && !engine::Tween::isTweening(object())) s = rest_;
}

void Buttonanim::onDisable() {
    object().transform().localScale = glm::vec3(1.0f);
    engine::Tween::cancel(object());
    tween_ = 0;
    if (auto* rect = object().getComponent<engine::RectTransform>()) rect->hitScale.reset();
}
