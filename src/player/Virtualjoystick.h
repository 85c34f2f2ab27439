#pragma once
#include <glm/vec3.hpp>

#include "platform/engine/core/Component.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/ui/PointerHandlers.h"

namespace engine {
class UiImage;
}  // namespace engine
class Tutorial;

/// The on-screen movement stick. Its background's pivot sits at the lower-right corner, so
/// the centre of the background maps to no movement.
class Virtualjoystick : public engine::Behaviour,
                        public engine::PointerDownHandler,
                        public engine::PointerUpHandler,
                        public engine::InitializePotentialDragHandler,
                        public engine::DragHandler {
    PRIMAL_COMPONENT(Virtualjoystick)
  public:
    static int Fingerid;   // finger that pressed the stick; -1 when released
    static int Fingerid1;  // finger that pressed the fire control; -1 when released
    static bool isJoystickmoving;

    engine::Ref<engine::UiImage> Bgimage;
    engine::Ref<engine::UiImage> Joystickimage;
    glm::vec3 inputvector{0.0f};         // x right, z up; length at most 1
    engine::Ref<Tutorial> _Tutorialref;  // mission 1's lesson, or none

    /// Stick x, or the keyboard axis while the stick is centred.
    float Horizontal() const;
    /// Stick z, or the keyboard axis while the stick is centred.
    float Vertical() const;

    void awake() override;
    void start() override;
    void onPointerDown(engine::PointerEventData& e) override;
    void onPointerUp(engine::PointerEventData& e) override;
    void onInitializePotentialDrag(engine::PointerEventData& e) override;
    void onDrag(engine::PointerEventData& e) override;

  private:
    void knob(const engine::PointerEventData& e);
    bool Frozen() const;
};
