/*
 * Turns touches on the stick's background into a movement vector that playercontroller reads in
 * each fixed step through Horizontal and Vertical. A press and the drags after it go through knob,
 * which sets inputvector and moves the knob image to match; a release clears both. While an axis
 * of the vector is zero, its getter falls back on the keyboard unless the tutorial blocks it.
 */
#include "player/Virtualjoystick.h"

#include <glm/geometric.hpp>

#include "menus/Tutorial.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/engine/core/StaticState.h"
#include "platform/engine/input/Input.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/RectTransformUtility.h"
#include "platform/engine/ui/UiImage.h"

int Virtualjoystick::Fingerid = -1;
int Virtualjoystick::Fingerid1 = -1;
bool Virtualjoystick::isJoystickmoving = false;

PRIMAL_STATIC_RESET(Virtualjoystick, {
    Virtualjoystick::Fingerid = -1;
    Virtualjoystick::Fingerid1 = -1;
    Virtualjoystick::isJoystickmoving = false;
});

namespace {
int lastTouchFinger() {
    const auto& touches = engine::Input::touches();
    return touches.empty() ? -1 : touches.back().fingerId;
}
}  // namespace

void Virtualjoystick::awake() {
    if (!Bgimage) Bgimage = object().getComponent<engine::UiImage>();
}

void Virtualjoystick::start() {
    _Tutorialref = Tutorial::Obj;
}

bool Virtualjoystick::Frozen() const {
    // The keys stand for the stick, so they stop with it.
    return (_Tutorialref && _Tutorialref->Disablejoystick) || !Tutorial::Allows(Bgimage);
}

// The axes fall back separately: with the stick pushed straight up, x is 0 and the keyboard can
// still steer sideways.
float Virtualjoystick::Horizontal() const {
    if (inputvector.x != 0.0f) return inputvector.x;
    return Frozen() ? 0.0f : engine::Input::getAxis("Horizontal");
}

float Virtualjoystick::Vertical() const {
    if (inputvector.z != 0.0f) return inputvector.z;
    return Frozen() ? 0.0f : engine::Input::getAxis("Vertical");
}

void Virtualjoystick::onPointerDown(engine::PointerEventData& e) {
    Fingerid = lastTouchFinger();
    isJoystickmoving = true;
    knob(e);
    if (_Tutorialref) _Tutorialref->Joystickpressed();
}

void Virtualjoystick::onPointerUp(engine::PointerEventData&) {
    Fingerid = -1;
    isJoystickmoving = false;
    // Without this the last push would stay in the vector and the player would walk on.
    inputvector = glm::vec3(0.0f);
    if (Joystickimage) engine::RectTransform::of(Joystickimage->object()).setAnchoredPosition({});
}

void Virtualjoystick::onInitializePotentialDrag(engine::PointerEventData& e) {
    // The knob follows the finger from the first pixel.
    e.useDragThreshold = false;
}

void Virtualjoystick::onDrag(engine::PointerEventData& e) {
    knob(e);
}

void Virtualjoystick::knob(const engine::PointerEventData& e) {
    if (_Tutorialref && _Tutorialref->Disablejoystick) {
        inputvector = glm::vec3(0.0f);
        if (Joystickimage)
            engine::RectTransform::of(Joystickimage->object()).setAnchoredPosition({});
        return;
    }
    if (!Bgimage) return;
    const engine::RectTransform& bg = engine::RectTransform::of(Bgimage->object());
    auto local = engine::RectTransformUtility::screenPointToLocalPointInRectangle(bg, e.position);
    if (!local) return;
    glm::vec2 size = bg.size();
    if (size.x <= 0.0f || size.y <= 0.0f) return;
    // Local x runs from -width to 0 and y from 0 to height. On a 200 by 200 background, (-100,
    // 100) gives (0, 0) and (0, 100) gives x = 1.
    inputvector = {2.0f * local->x / size.x + 1.0f, 0.0f, 2.0f * local->y / size.y - 1.0f};
    // A corner, (1, 1), shortens to about (0.71, 0.71); shorter pushes keep their length, so they
    // walk more slowly.
    if (glm::length(inputvector) > 1.0f) inputvector = glm::normalize(inputvector);
    if (Joystickimage)
        engine::RectTransform::of(Joystickimage->object())
            .setAnchoredPosition({inputvector.x * size.x / 2.0f, inputvector.z * size.y / 2.0f});
}
