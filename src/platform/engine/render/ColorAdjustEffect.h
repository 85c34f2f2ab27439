#pragma once
#include <glm/vec4.hpp>

#include "platform/engine/core/Component.h"

namespace engine {

/// A colour-adjust image effect for the camera on the same object: once that camera has
/// drawn, everything inside its viewport (including the cameras drawn before it) is
/// re-coloured. The x-ray look switches it on the weapon camera.
class ColorAdjustEffect : public Behaviour {
    PRIMAL_COMPONENT(ColorAdjustEffect)
  public:
    float saturation = 1.0f;  // 0: grey, 1: unchanged, above 1: stronger colours
    float brightness = 1.0f;  // multiplier
    float contrast = 1.0f;    // 1: unchanged; scales around mid grey
    glm::vec4 tint{1.0f};     // multiplies the result (rgb); alpha unused
};

}  // namespace engine
