#include "content/menu/TurntableSpin.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/animation/AnimatorController.h"
#include "platform/engine/core/Engine.h"
#include "platform/engine/core/SceneObject.h"

namespace content {

void TurntableSpin::applyPose(const engine::Animator&,
                              std::span<const engine::AnimatorLayerPose> layers) {
    if (layers.empty() || !layers[0].current) return;
    // Real time, so the turntable moves whatever the game clock does.
    clock_ = std::fmod(clock_ + engine::Time::unscaledDeltaTime(), swaySeconds);
    float sway = swayDegrees * std::sin(6.2831853f * clock_ / swaySeconds);
    float extra = 0.0f;
    if (layers[0].current->name == "Rotateonce") {
        // A full turn with a smooth start and stop: it ends where the sway would be.
        float t = std::clamp(layers[0].currentTime, 0.0f, 1.0f);
        extra = 360.0f * t * t * (3.0f - 2.0f * t);
    }
    transform().setLocalEulerAngles({0.0f, restYaw + sway + extra, 0.0f});
}

}  // namespace content
