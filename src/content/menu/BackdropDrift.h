#pragma once
#include "platform/engine/animation/PoseDriver.h"
#include "platform/engine/core/Component.h"

namespace content {

/// Lets the menu's animated background layer sway and breathe slowly through one loop of its
/// animator; a disabled animator leaves it where it was.
class BackdropDrift : public engine::Behaviour, public engine::PoseDriver {
    PRIMAL_COMPONENT(BackdropDrift)
  public:
    float sway = 40.0f;  // canvas units either side

    void applyPose(const engine::Animator& animator,
                   std::span<const engine::AnimatorLayerPose> layers) override;
};

}  // namespace content
