/*
 * Turns finger drags into a yaw and pitch target and lets the camera follow it smoothly. Each
 * update() first eases the field of view, then adds the touches to rotationX and rotationY, and
 * last moves FinalRotWithLerp towards them and writes the result, with a slight sway, to the
 * transform. Touches on the joystick or zoom slider are found by a UI raycast and left out. The
 * static field-of-view target is set from outside as well, and the sensitivity step comes from
 * Checkslidervalue.
 */
#include "player/CameraControllesAssaults.h"

#include <algorithm>
#include <cmath>

#include "menus/Tutorial.h"
#include "platform/engine/core/Engine.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/engine/core/Screen.h"
#include "platform/engine/core/StaticState.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/input/Input.h"
#include "platform/engine/render/Camera.h"
#include "platform/engine/ui/GraphicRaycaster.h"
#include "player/Checkslidervalue.h"
#include "shell/UIcontrol.h"

CameraControllesAssaults* CameraControllesAssaults::myScript = nullptr;
float CameraControllesAssaults::_targetFieldOfView = 60.0f;
float CameraControllesAssaults::speed = 20.0f;

PRIMAL_STATIC_RESET(CameraControllesAssaults, {
    CameraControllesAssaults::myScript = nullptr;
    CameraControllesAssaults::_targetFieldOfView = 60.0f;
    CameraControllesAssaults::speed = 20.0f;
});

void CameraControllesAssaults::bindMethods(engine::MethodTable& t) {
    PRIMAL_BIND(t, CameraControllesAssaults, ZoomCamera);
    PRIMAL_BIND(t, CameraControllesAssaults, ExtraZoom);
}

void CameraControllesAssaults::awake() {
    myScript = this;
}

namespace {

// The look keeps its angles the way players read them: +pitch looks up, +yaw turns right. The
// engine is right-handed (forward is -Z), where +x pitches up and +y turns left.
void applyLook(engine::Transform& t, float pitchDown, float yawRight) {
    // Looking 10 degrees up and 20 to the right arrives as (-10, 20) and is set as (10, -20, 0).
    t.setLocalEulerAngles({-pitchDown, -yawRight, 0.0f});
}

}  // namespace

void CameraControllesAssaults::start() {
    applyLook(transform(), extraXVal - rotationY, rotationX + extraYVal);
    // Starts the smoothed angles on the target, so the view does not glide in from zero.
    FinalRotWithLerp = {rotationX, rotationY, 0.0f};
    _targetFieldOfView = 60.0f;
    speed = 20.0f;
    _targetCamera = object().getComponent<engine::Camera>();
    engine::Input::setMultiTouchEnabled(true);
    // A raycaster assigned earlier is kept. With none at all, overIgnoredControl() answers false
    // and no touch is left out on account of a control.
    if (UIcontrol::Obj && !_Raycaster) _Raycaster = UIcontrol::Obj->_Graphicraycasterref;
    _Tutorialref = Tutorial::Obj;
}

void CameraControllesAssaults::SetFieldOfView() {
    if (!_targetCamera) return;
    float& f = _targetCamera->fieldOfView;
    float t = _targetFieldOfView;
    if (f == t) return;
    float dt = engine::Time::deltaTime();
    // Moves at a constant rate until within 1 degree, then lands exactly; without that band the
    // steps would hop back and forth over the target. From 60 to 40 at 20 degrees per second, the
    // first 19 degrees take about 0.95 s.
    if (f > t + 1.0f)
        f -= dt * speed;
    else if (f < t - 1.0f)
        f += dt * speed;
    else
        f = t;
}

void CameraControllesAssaults::ZoomCamera() {
    if (zoomMode) {
        zoomMode = false;
        _targetFieldOfView = 40.0f;
    } else {
        zoomMode = true;
    }
}

bool CameraControllesAssaults::overIgnoredControl(glm::vec2 screenPoint) {
    if (!_Raycaster) return false;
    hits_.clear();
    _pointereventdata.position = screenPoint;
    _Raycaster->raycast(_pointereventdata, hits_);
    // Looks at every hit, not just the first, so a control counts even when another element is hit
    // as well. Names match by part.
    for (const engine::RaycastResult& hit : hits_) {
        if (!hit.object) continue;
        const std::string& n = hit.object->name;
        if (n.find("Joystick") != std::string::npos || n.find("Zoomslider") != std::string::npos)
            return true;
    }
    return false;
}

void CameraControllesAssaults::update() {
    using engine::TouchPhase;
    // A pause stops the easing, the sway and the touches together, so the view stands still.
    if (engine::Time::timeScale() == 0.0f || Ignorenow) return;
    SetFieldOfView();

    const auto& touches = engine::Input::touches();
    if (!touches.empty()) {
        screenSize =
            static_cast<float>(std::max(engine::Screen::width(), engine::Screen::height()));
        float n = static_cast<float>(touches.size());
        // The clamp keeps the index inside the 11 entries whatever was written to the public
        // static; step 3 gives 600.
        float k = static_cast<float>(
            Sensitivityvalues[std::clamp(Checkslidervalue::Sensitivityvalue, 0, 10)]);
        for (int i = 0; i < static_cast<int>(touches.size()); ++i) {
            const engine::Touch& touch = touches[static_cast<std::size_t>(i)];
            bool live = touch.phase == TouchPhase::Began || touch.phase == TouchPhase::Moved ||
                        touch.phase == TouchPhase::Stationary;
            // Ignorevalue keeps the index of the last touch found on a control, so a thumb that
            // slides off the joystick still does not turn the view until it lifts.
            if (live && overIgnoredControl(touch.position)) Ignorevalue = i;
            if (i != Ignorevalue) {
                float fov = _targetFieldOfView;
                touchDeltaPosition = touch.deltaPosition;
                // As a share of the longer screen side, the same drag turns equally far at any
                // resolution; the floor of 1 avoids dividing by zero.
                touchDeltaPercentage = touchDeltaPosition / std::max(screenSize, 1.0f);
                // One finger dragged a tenth of the screen at field of view 60 and factor 600
                // turns 1.5 * 0.1 * (1 / 1.15) * 600, about 78 degrees. At 40 it is about 52, so
                // aiming is finer when zoomed in.
                rotationX += (fov / 40.0f) * touchDeltaPercentage.x * (n / 1.15f) * k;
                rotationY += touchDeltaPercentage.y * (fov / 40.0f) * (n / 1.15f) * k;
            } else if (Ignorevalue >= 0 &&
                       (touch.phase == TouchPhase::Ended || touch.phase == TouchPhase::Canceled)) {
                Ignorevalue = -1;
            }
            float fov = _targetFieldOfView;
            // Limits the target itself, so a drag past the end is not stored up and turning back
            // works at once. The range is -33.5 to 33 at field of view 60, and -34 to 32 at 40.
            rotationY = std::clamp(rotationY, _minYAngle + fov / 40.0f, _maxYAngle + fov / 20.0f);
            if (_Tutorialref && _Tutorialref->count == 0) {
                // Measured from where the finger went down, so a slow drag counts too.
                if (touch.phase == TouchPhase::Began) {
                    Firstposition = touch.position;
                } else if (touch.phase == TouchPhase::Moved) {
                    checkmagnitude = touch.position - Firstposition;
                    if (glm::length(checkmagnitude) > 10.0f) _Tutorialref->Lookdragged();
                }
            }
        }
    }

    float t = engine::Time::time();
    // A sway of a hundredth of a degree, one round in about 6.3 s. It is added only to the output
    // and never builds up in the angles.
    extraXVal = std::sin(t) / 100.0f;
    extraYVal = std::cos(t) / 100.0f;
    // Closes this share of the remaining gap, about 1/30 per frame at 60 frames a second, also
    // with no finger down, so the view glides on after a drag. The upper limit keeps a frame
    // longer than half a second from overshooting.
    float a = std::clamp(2.0f * engine::Time::deltaTime(), 0.0f, 1.0f);
    FinalRotWithLerp.x += (rotationX - FinalRotWithLerp.x) * a;
    FinalRotWithLerp.y += (rotationY - FinalRotWithLerp.y) * a;
    FinalRotWithLerp.z = 0.0f;
    applyLook(transform(), extraXVal - FinalRotWithLerp.y, FinalRotWithLerp.x + extraYVal);
}
