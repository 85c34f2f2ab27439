#include "content/menu/ButtonFeel.h"

#include <cmath>

#include "menus/Buttonanim.h"
#include "menus/UIButtonClickAnimation.h"
#include "platform/engine/animation/Animator.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/engine/tween/Tween.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/UiImage.h"

namespace content {

namespace {

bool unitScale(const engine::SceneObject& o) {
    const glm::vec3& s = o.transform().localScale;
    return std::abs(s.x - 1.0f) < 1e-4f && std::abs(s.y - 1.0f) < 1e-4f;
}

bool fullScreen(const engine::SceneObject& o) {
    auto* r = o.getComponent<engine::RectTransform>();
    return r && r->anchorMin == glm::vec2(0.0f) && r->anchorMax == glm::vec2(1.0f);
}

/// The boxes of the popups on `canvas`: a popup is a full-screen layer straight under the
/// canvas that no animator drives (pages have their own motion); its boxes are the rounded
/// panels straight under it.
void popInPopupBoxes(engine::SceneObject& canvas) {
    for (const auto& layer : canvas.children()) {
        if (!fullScreen(*layer) || layer->getComponent<engine::Animator>()) continue;
        for (const auto& box : layer->children()) {
            auto* image = box->getComponent<engine::UiImage>();
            if (!image || image->type != engine::UiImage::Type::Sliced || fullScreen(*box) ||
                box->getComponent<engine::Selectable>() || box->getComponent<Buttonanim>() ||
                !unitScale(*box))
                continue;
            box->addComponent<Buttonanim>().delayvalue = ButtonFeel::kPanelPopDelay;
        }
    }
}

}  // namespace

void ButtonFeel::addToButtons(engine::SceneObject& root) {
    for (engine::Button* b : root.getComponentsInChildren<engine::Button>(true)) {
        // Full-screen catchers (no tint) neither hover nor move.
        if (b->transition == engine::Selectable::Transition::None) continue;
        engine::SceneObject& o = b->object();
        // In this order: the feel sinks the button before the press animation reads its scale,
        // and the press animation takes the rest scale before a pop-in zeroes it.
        if (!o.getComponent<ButtonFeel>()) o.addComponent<ButtonFeel>();
        if (!o.getComponent<UIButtonClickAnimation>()) o.addComponent<UIButtonClickAnimation>();
        if (!o.getComponent<Buttonanim>() && unitScale(o))
            o.addComponent<Buttonanim>().delayvalue = kButtonPopDelay;
    }
    for (engine::Canvas* canvas : root.getComponentsInChildren<engine::Canvas>(true))
        popInPopupBoxes(canvas->object());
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
    if (pressed_ && object().getComponent<UIButtonClickAnimation>()) {
        // Sunk at once: the press animation springs it from smaller to here.
        if (tween_) engine::Tween::cancel(tween_);
        tween_ = 0;
        object().transform().localScale = rest_ * pressedScale;
        return;
    }
    settle();
}

void ButtonFeel::onPointerUp(engine::PointerEventData&) {
    pressed_ = false;
    if (!object().getComponent<UIButtonClickAnimation>()) {
        settle();
        return;
    }
    // The press animation springs it back to rest; a mouse still over it grows it again after.
    engine::TweenOptions after;
    after.time = 2.0f * UIButtonClickAnimation::kStepSeconds + 0.02f;
    after.ignoreTimeScale = true;
    after.onComplete = [this] {
        if (isActiveAndEnabled() && (hovered_ || focused_)) settle();
    };
    engine::Tween::value(object(), 0.0f, 1.0f, after, [](float) {});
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
