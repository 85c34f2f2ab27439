#pragma once
#include "platform/engine/animation/PoseDriver.h"
#include "platform/engine/core/Component.h"

namespace content {

/// Turns the armoury's turntable: a slow sway about a three-quarter view that keeps the gun's
/// profile in sight, and one extra quick turn whenever the animator plays "Rotateonce"
/// (browsing to another gun).
class TurntableSpin : public engine::Behaviour, public engine::PoseDriver {
    PRIMAL_COMPONENT(TurntableSpin)
  public:
    float swayDegrees = 28.0f;  // either side of the rest
    float swaySeconds = 9.0f;   // one sway back and forth
    float restYaw = -18.0f;     // degrees: the muzzle turned a little toward the viewer

    void applyPose(const engine::Animator& animator,
                   std::span<const engine::AnimatorLayerPose> layers) override;

  private:
    float clock_ = 0.0f;  // real seconds
};

}  // namespace content
