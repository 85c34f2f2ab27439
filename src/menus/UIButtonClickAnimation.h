#pragma once
#include <glm/vec3.hpp>

#include "platform/engine/core/Component.h"
#include "platform/engine/ui/PointerHandlers.h"

/// Makes a button shrink under the finger and spring back when it is let go. The button's
/// hit area stays at its resting size, so a press near its edge still clicks on release.
class UIButtonClickAnimation : public engine::Behaviour,
                               public engine::PointerDownHandler,
                               public engine::PointerUpHandler {
    PRIMAL_COMPONENT(UIButtonClickAnimation)
  public:
    glm::vec3 scalevalues{1.0f};  // the rest scale, taken at the last activation

    static constexpr float kPressedFraction = 0.75f;
    static constexpr float kStepSeconds = 0.1f;

    void awake() override;
    void onEnable() override;
    void onDisable() override;
    void onPointerDown(engine::PointerEventData& event) override;
    void onPointerUp(engine::PointerEventData& event) override;
};
