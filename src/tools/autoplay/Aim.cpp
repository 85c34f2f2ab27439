#include "tools/autoplay/Aim.h"

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>
#include <glm/trigonometric.hpp>

#include "platform/engine/core/Engine.h"
#include "platform/engine/core/Screen.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/input/ScriptInputSource.h"
#include "player/CameraControllesAssaults.h"
#include "player/Checkslidervalue.h"
#include "player/playercontroller.h"

namespace tools {
namespace {

// The open sky between the map, the objective line, the zoom slider and the health bar, in
// screen pixels from the bottom left: a finger here turns the view and presses nothing.
constexpr float kLeft = 330.0f, kRight = 900.0f, kBottom = 150.0f, kTop = 560.0f;
const glm::vec2 kHome{615.0f, 355.0f};

bool inside(glm::vec2 p) {
    return p.x >= kLeft && p.x <= kRight && p.y >= kBottom && p.y <= kTop;
}

}  // namespace

float wrapDegrees(float degrees) {
    degrees = std::fmod(degrees, 360.0f);
    if (degrees > 180.0f) degrees -= 360.0f;
    if (degrees <= -180.0f) degrees += 360.0f;
    return degrees;
}

glm::vec2 lookAngles(glm::vec3 d) {
    // The engine looks down -Z with +X on the right.
    float yaw = glm::degrees(std::atan2(d.x, -d.z));
    float len = glm::length(d);
    float pitch = len > 0.0f ? glm::degrees(std::asin(std::clamp(d.y / len, -1.0f, 1.0f))) : 0.0f;
    return {yaw, pitch};
}

bool Aim::steer(glm::vec3 point) {
    CameraControllesAssaults* look = CameraControllesAssaults::myScript;
    playercontroller* player = playercontroller::Obj;
    if (!look || !look->enabled() || look->Ignorenow || !player || !player->mycamera) {
        letGo();
        return false;
    }
    const engine::Transform& cam = *player->mycamera;
    glm::vec2 want = lookAngles(point - cam.position());
    glm::vec2 have = lookAngles(cam.forward());
    error_ = {wrapDegrees(want.x - have.x), want.y - have.y};
    const glm::vec2 eased{look->FinalRotWithLerp.x, look->FinalRotWithLerp.y};
    const glm::vec2 target{look->rotationX, look->rotationY};
    lag_ = target - eased;

    float dt = engine::Time::deltaTime();
    if (dt <= 0.0f) return true;  // paused: the look does not move either
    float a = std::clamp(2.0f * dt, 0.0f, 1.0f);
    // The target angle whose ease lands the view on the point next frame.
    glm::vec2 wanted = eased + error_ / a;
    float fov = CameraControllesAssaults::_targetFieldOfView;
    float low = look->_minYAngle + fov / 40.0f, high = look->_maxYAngle + fov / 20.0f;
    float finalPitch = eased.y + error_.y;
    outOfReach_ = finalPitch < low - 0.5f || finalPitch > high + 0.5f;
    wanted.y = std::clamp(wanted.y, low, high);

    if (!down_) {
        input_.press(finger_, kHome);  // a touch's first frame turns nothing
        at_ = kHome;
        down_ = true;
        return true;
    }
    // Degrees of target angle per pixel of one finger (the look's own formula).
    float screen = static_cast<float>(std::max(engine::Screen::width(), engine::Screen::height()));
    int step = std::clamp(Checkslidervalue::Sensitivityvalue, 0, 10);
    float gain = (fov / 40.0f) * (1.0f / 1.15f) *
                 static_cast<float>(CameraControllesAssaults::Sensitivityvalues[step]) /
                 std::max(screen, 1.0f);
    if (gain <= 0.0f) return true;
    glm::vec2 move = (wanted - target) / gain;
    const float most = human_ ? kHumanStep : kMaxStep;
    move = glm::clamp(move, glm::vec2(-most), glm::vec2(most));
    if (std::abs(move.x) < 0.02f && std::abs(move.y) < 0.02f) return true;
    glm::vec2 next = at_ + move;
    if (!inside(next)) {
        // Out of room: lift and put another finger down at home, as a thumb does.
        input_.release(finger_);
        finger_ = 3 - finger_;
        input_.press(finger_, kHome);
        at_ = kHome;
        return true;
    }
    input_.moveTo(finger_, next);
    at_ = next;
    return true;
}

void Aim::letGo() {
    if (!down_) return;
    input_.release(finger_);
    down_ = false;
}

}  // namespace tools
