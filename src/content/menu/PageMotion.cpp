/*
 * Turns the first layer of the page's animator into a position, scale and opacity each time a pose
 * is applied. One eased time drives all three, and a state other than "Enter" or "Leave" falls
 * through to the rest values. The style then decides whether the offset or the scale is used,
 * while the opacity applies to both.
 */
#include "content/menu/PageMotion.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "platform/engine/animation/AnimatorController.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/engine/ui/CanvasGroup.h"
#include "platform/engine/ui/RectTransform.h"

namespace content {
namespace {

float easeOutCubic(float t) {
    float u = 1.0f - std::clamp(t, 0.0f, 1.0f);
    return 1.0f - u * u * u;
}

}  // namespace

void PageMotion::applyPose(const engine::Animator&,
                           std::span<const engine::AnimatorLayerPose> layers) {
    if (layers.empty() || !layers[0].current) return;
    const std::string& state = layers[0].current->name;
    // Halfway through, 0.5 eases to 0.875, so an entering page has only 22.5 of its default 180
    // units left to slide.
    float t = easeOutCubic(layers[0].currentTime);
    float offset = 0.0f, scale = 1.0f, alpha = 1.0f;
    bool leaving = state == "Leave";
    if (state == "Enter") {
        offset = (1.0f - t) * slideDistance;
        scale = 0.88f + 0.12f * t;
        alpha = t;
    } else if (leaving) {
        offset = -t * slideDistance;
        scale = 1.0f - 0.08f * t;
        alpha = 1.0f - t;
    }
    auto& rect = engine::RectTransform::of(object());
    if (style == Style::Slide) {
        rect.setAnchoredPosition(restPosition + glm::vec2(offset, 0.0f));
    } else {
        rect.setAnchoredPosition(restPosition);
        transform().localScale = glm::vec3(scale, scale, 1.0f);
    }
    if (auto* group = object().getComponent<engine::CanvasGroup>()) {
        group->setAlpha(alpha);
        group->interactable = !leaving;
        group->blocksRaycasts = !leaving;
    }
}

}  // namespace content
