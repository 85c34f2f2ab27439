#include "player/Zoomcontrol.h"

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>
#include <glm/trigonometric.hpp>

#include "platform/engine/core/SceneObject.h"
#include "platform/engine/core/StaticState.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/input/Input.h"
#include "platform/engine/ui/GraphicRaycaster.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/RectTransformUtility.h"
#include "platform/engine/ui/Ui.h"
#include "platform/engine/ui/UiImage.h"

float Zoomcontrol::Zoomvalue = 0.2f;

PRIMAL_STATIC_RESET(Zoomcontrol, Zoomcontrol::Zoomvalue = 0.2f);

float Zoomcontrol::Aimedfieldofview(float aimFOV) {
    float more = 1.0f + (kMostzoom - 1.0f) * (std::clamp(Zoomvalue, 0.2f, 0.8f) - 0.2f) / 0.6f;
    float half = std::atan(std::tan(glm::radians(aimFOV * 0.5f)) / more);
    return glm::degrees(2.0f * half);
}

void Zoomcontrol::start() {
    Zoomvalue = Assignvalue;
    const engine::RectTransform& own = engine::RectTransform::of(object());
    engine::UiRect screen = engine::Ui::screenRect(own);
    Radius = screen.width * 0.5f;
    _centre = engine::RectTransformUtility::localPointToScreenPoint(own, {0.0f, 0.0f});
    // The knob starts on the arc its drags follow (up and to the right of the centre), so the
    // first drag does not snap it onto the arc.
    knobAngle_ = std::atan2(Radius + 50.0f, Radius + 50.0f);
    point = pointOnArc(knobAngle_);
    placeKnob();
    Initialheight = Currentheight = point.y;
}

glm::vec2 Zoomcontrol::pointOnArc(float angle) const {
    const float reach = Radius * 1.85f;
    glm::vec2 p = _centre + glm::vec2(std::cos(angle), std::sin(angle)) * reach;
    p.x = std::clamp(p.x, _centre.x + reach - 30.0f, _centre.x + reach);
    return p;
}

bool Zoomcontrol::pointerOverSlider(glm::vec2 screenPoint, const char* part) {
    if (!_Raycaster) return false;
    hits_.clear();
    _pointereventdata.position = screenPoint;
    _Raycaster->raycast(_pointereventdata, hits_);
    for (const engine::RaycastResult& hit : hits_)
        if (hit.object && hit.object->name.find(part) != std::string::npos) return true;
    return false;
}

void Zoomcontrol::update() {
    using engine::Input;
    // On the desktop the wheel moves the knob too.
    if (float wheel = Input::mouseScrollDelta().y; wheel != 0.0f) Scroll(wheel);
    if (Input::getMouseButton(0)) {
        Startchecking = true;
    } else if (!Startchecking) {
        if (Input::getMouseButtonUp(0)) Checkzoomnow = Startchecking = false;
        return;
    }
    if (pointerOverSlider(Input::mousePosition(), "Zoomslider")) Checkzoomnow = true;
    if (Input::getMouseButtonUp(0)) Checkzoomnow = Startchecking = false;
}

void Zoomcontrol::onPointerDown(engine::PointerEventData& e) {
    if (!Bgimage) return;
    // A press on the knob grabs it where it is: the drag turns it by as much as the finger
    // turns about the centre. A press elsewhere on the arc brings the knob to the finger.
    grabTurn_ = 0.0f;
    if (Joystickimage && engine::Ui::screenRect(engine::RectTransform::of(Joystickimage->object()))
                             .contains(e.position)) {
        glm::vec2 towards = e.position - _centre;
        if (glm::length(towards) > 0.0f) grabTurn_ = knobAngle_ - std::atan2(towards.y, towards.x);
    }
    if (engine::RectTransformUtility::screenPointToLocalPointInRectangle(
            engine::RectTransform::of(Bgimage->object()), e.position))
        onDrag(e);
}

void Zoomcontrol::onInitializePotentialDrag(engine::PointerEventData& e) {
    e.useDragThreshold = false;
}

void Zoomcontrol::onDrag(engine::PointerEventData& e) {
    if (!Checkzoomnow || !Bgimage) return;
    if (!engine::RectTransformUtility::screenPointToLocalPointInRectangle(
            engine::RectTransform::of(Bgimage->object()), e.position))
        return;
    glm::vec2 towards = e.position - _centre;
    if (glm::length(towards) <= 0.0f) return;
    turnKnob(std::atan2(towards.y, towards.x) + grabTurn_);
}

void Zoomcontrol::Dragknob(glm::vec2 screenPoint) {
    glm::vec2 towards = screenPoint - _centre;
    if (glm::length(towards) <= 0.0f) return;
    turnKnob(std::atan2(towards.y, towards.x));
}

void Zoomcontrol::turnKnob(float angle) {
    // Past the ends of the arc the knob waits at the end instead of swinging round.
    constexpr float kHalfPi = 1.5707963f;
    knobAngle_ = std::clamp(angle, -kHalfPi, kHalfPi);
    point = pointOnArc(knobAngle_);
    Currentheight = point.y;
    placeKnob();
    float height = Bgimage
                       ? engine::Ui::screenRect(engine::RectTransform::of(Bgimage->object())).height
                       : 0.0f;
    float value = height > 0.0f ? (Initialheight - Currentheight) / height : 0.0f;
    Assignvalue = std::clamp(value, 0.2f, 0.8f);
    Zoomvalue = Assignvalue;
    if (Joystickimage)
        Joystickimage->transform().setLocalEulerAngles({0.0f, 0.0f, -50.0f * Assignvalue});
}

void Zoomcontrol::Scroll(float notches) {
    if (notches == 0.0f) return;
    // One notch moves the knob a tenth of the slider; away from the user lowers it (more zoom).
    float height = Bgimage
                       ? engine::Ui::screenRect(engine::RectTransform::of(Bgimage->object())).height
                       : 100.0f;
    glm::vec2 aim{_centre.x + Radius * 1.85f, point.y - notches * 0.1f * height};
    Dragknob(aim);
}

void Zoomcontrol::placeKnob() {
    if (!Joystickimage) return;
    engine::RectTransform& knob = engine::RectTransform::of(Joystickimage->object());
    engine::RectTransform* parent = knob.parentRect();
    if (!parent) return;
    auto local = engine::RectTransformUtility::screenPointToLocalPointInRectangle(*parent, point);
    if (!local) return;
    // Anchored at the slider's own pivot, the knob's position is the local point itself.
    knob.setAnchors(parent->pivot, parent->pivot);
    knob.setAnchoredPosition(*local);
}
