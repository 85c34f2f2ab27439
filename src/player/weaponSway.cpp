/*
 * Measures how fast the camera turns, limits that to a tilt and eases the model's local rotation
 * towards its starting pose minus the tilt. start must record the pose and first camera angles
 * before lateUpdate uses them.
 */
#include "player/weaponSway.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/quaternion.hpp>

#include "platform/engine/core/Engine.h"
#include "platform/engine/core/Transform.h"

void weaponSway::start() {
    originalLocalRot = transform().localEulerAngles();
    if (myCamera) prevRotation = myCamera->eulerAngles();
}

void weaponSway::lateUpdate() {
    clamp = doaim ? maxrotate / 6.0f : maxrotate;
    float dt = engine::Time::deltaTime();
    glm::vec3 now = myCamera ? myCamera->eulerAngles() : prevRotation;
    if (dt > 0.0f) {
        glm::vec3 v = (now - prevRotation) / dt;
        // A turn of 130 degrees/s gives 6; the limit is 15, or 2.5 while aiming.
        Xtilt = std::clamp(std::floor(v.x / 20.0f), -clamp, clamp);
        Ytilt = std::clamp(std::floor(v.y / 20.0f), -clamp, clamp);
    }
    prevRotation = now;
    if (dt <= 0.0f) return;
    glm::quat target = engine::Transform::fromEuler(
        {originalLocalRot.x - Xtilt, originalLocalRot.y - Ytilt, originalLocalRot.z});
    float a = std::clamp(smooth * dt * speed, 0.0f, 1.0f);
    glm::quat from = transform().localRotation;
    if (glm::dot(from, target) < 0.0f) target = -target;  // the short way round
    transform().localRotation = glm::normalize(glm::mix(from, target, a) * 1.0f);
}
