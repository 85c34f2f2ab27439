/*
 * Turns the time of the animator's first layer into a figure-of-eight drift and a gentle change of
 * scale, which both end each loop where they began.
 */
#include "content/menu/BackdropDrift.h"

#include <cmath>

#include "platform/engine/core/SceneObject.h"
#include "platform/engine/ui/RectTransform.h"

namespace content {

void BackdropDrift::applyPose(const engine::Animator&,
                              std::span<const engine::AnimatorLayerPose> layers) {
    if (layers.empty() || !layers[0].current) return;
    constexpr float kTwoPi = 6.2831853f;
    float phase = kTwoPi * layers[0].currentTime;
    engine::RectTransform::of(object()).setAnchoredPosition(
        {sway * std::sin(phase), 0.5f * sway * std::sin(2.0f * phase)});
    // Stays between 1.01 and 1.07, so the layer never shrinks below its own size.
    float breathe = 1.04f + 0.03f * std::sin(phase + 1.3f);
    transform().localScale = glm::vec3(breathe, breathe, 1.0f);
}

}  // namespace content
