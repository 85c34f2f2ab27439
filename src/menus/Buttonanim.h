#pragma once
#include <glm/vec3.hpp>

#include "platform/engine/core/Component.h"
#include "platform/engine/tween/TweenOptions.h"

/// Makes an interface element pop in from nothing whenever it is shown: its scale grows from
/// zero to its resting scale with a slight overshoot. Meant for elements that rest at unit
/// scale. Taps reach the element at its resting size throughout (the UI's hit scale), so a
/// button can be pressed the moment it appears.
class Buttonanim : public engine::Behaviour {
    PRIMAL_COMPONENT(Buttonanim)
  public:
    float delayvalue = 1.0f;  // real seconds before the pop-in starts
    static constexpr float kPopSeconds = 0.5f;

    void onEnable() override;
    void onDisable() override;
    void lateUpdate() override;

  private:
    engine::TweenId tween_ = 0;
    glm::vec3 rest_{1.0f};
};
