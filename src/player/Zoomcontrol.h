#pragma once
#include <glm/vec2.hpp>
#include <vector>

#include "platform/engine/core/Component.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/ui/PointerEventData.h"
#include "platform/engine/ui/PointerHandlers.h"
#include "platform/engine/ui/RaycastResult.h"

namespace engine {
class GraphicRaycaster;
class UiImage;
}  // namespace engine

/// The zoom slider: a knob dragged along a short arc at the screen edge. Publishes a value
/// between 0.2 and 0.8 (Zoomvalue; lower on the arc is more) and tilts the knob with it.
class Zoomcontrol : public engine::Behaviour,
                    public engine::PointerDownHandler,
                    public engine::PointerUpHandler,
                    public engine::InitializePotentialDragHandler,
                    public engine::DragHandler {
    PRIMAL_COMPONENT(Zoomcontrol)
  public:
    float Radius = 10.0f;  // pixels
    glm::vec2 _centre{0};  // screen pixels
    glm::vec2 point{0};    // screen pixels
    float Initialheight = 0.0f;
    float Currentheight = 0.0f;
    float Assignvalue = 0.2f;
    /// The slider's value for the guns: the aimed view narrows from the gun's own field of
    /// view at 0.2 to kMostzoom times its magnification at 0.8.
    static float Zoomvalue;
    static constexpr float kMostzoom = 2.5f;
    /// The aimed field of view for a gun whose own is `aimFOV` degrees, at Zoomvalue.
    static float Aimedfieldofview(float aimFOV);
    bool Checkzoomnow = false;
    bool Startchecking = false;
    engine::Ref<engine::UiImage> Bgimage;
    engine::Ref<engine::UiImage> Joystickimage;  // the knob
    engine::Ref<engine::GraphicRaycaster> _Raycaster;

    /// Moves the knob towards `screenPoint` (the knob step of a drag).
    void Dragknob(glm::vec2 screenPoint);
    /// Moves the slider by mouse-wheel notches (+ away from the user raises the knob).
    void Scroll(float notches);

    void start() override;
    void update() override;
    void onPointerDown(engine::PointerEventData& e) override;
    void onPointerUp(engine::PointerEventData&) override {}
    void onInitializePotentialDrag(engine::PointerEventData& e) override;
    void onDrag(engine::PointerEventData& e) override;

  private:
    bool pointerOverSlider(glm::vec2 screenPoint, const char* part);
    void placeKnob();
    void turnKnob(float angle);
    glm::vec2 pointOnArc(float angle) const;
    float knobAngle_ = 0.0f;  // radians about the centre, 0 = right, + up
    float grabTurn_ = 0.0f;   // knob angle minus finger angle when the knob was grabbed
    engine::PointerEventData _pointereventdata;
    std::vector<engine::RaycastResult> hits_;
};
