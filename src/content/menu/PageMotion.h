#pragma once
#include <glm/vec2.hpp>

#include "platform/engine/animation/PoseDriver.h"
#include "platform/engine/core/Component.h"

namespace content {

/// Moves a menu page from what its page animator plays: it slides (or pops) in on "Enter",
/// rests on "Shown" and slides out, fading, on "Leave". A leaving page takes no more taps.
class PageMotion : public engine::Behaviour, public engine::PoseDriver {
    PRIMAL_COMPONENT(PageMotion)
  public:
    enum class Style { Slide, Pop };

    Style style = Style::Slide;
    float slideDistance = 180.0f;  // canvas units
    glm::vec2 restPosition{0.0f};  // the page's anchored position when shown

    void applyPose(const engine::Animator& animator,
                   std::span<const engine::AnimatorLayerPose> layers) override;
};

}  // namespace content
