/*
 * Eases rotations toward a point by a fraction of the remaining turn each frame, so both turns
 * start fast and slow down as they close in.
 */
#include "dinosaurs/Facing.h"

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>

#include "platform/engine/core/Engine.h"
#include "platform/engine/core/Transform.h"

glm::vec3 Facing::turnBar(engine::Transform& bar, const glm::vec3& viewer) {
    glm::vec3 to = viewer - bar.position();
    if (glm::length(to) < 1e-4f) return glm::vec3(0.0f);
    to = glm::normalize(to);
    glm::vec3 up(0.0f, 1.0f, 0.0f);
    // Nearly straight above or below, world up cannot fix the look rotation, so the bar keeps its
    // rotation and only the direction is returned.
    if (std::abs(glm::dot(to, up)) > 0.999f) return to;
    // Forward is -Z, so the bar's forward points at the viewer.
    glm::quat look = glm::quatLookAt(to, up);
    glm::quat from = bar.rotation();
    // A quaternion and its negative are the same rotation; flipping the sign makes the blend take
    // the shorter way.
    if (glm::dot(from, look) < 0.0f) look = -look;
    // A 0.02 s frame gives 0.04; frames of 0.5 s or longer finish the turn without overshooting.
    float t = std::clamp(2.0f * engine::Time::deltaTime(), 0.0f, 1.0f);
    bar.setRotation(glm::normalize(glm::lerp(from, look, t)));
    return to;
}

void Facing::turnBody(engine::Transform& body, const glm::vec3& point) {
    glm::vec3 to = point - body.position();
    to.y = 0.0f;
    if (glm::length(to) < 1e-4f) return;
    // Forward is -Z, hence the negated arguments: a point straight along +X gives a yaw of -90
    // degrees.
    float yaw = glm::degrees(std::atan2(-to.x, -to.z));
    glm::vec3 euler = body.eulerAngles();
    glm::quat desired = engine::Transform::fromEuler({euler.x, yaw, euler.z});
    float t = std::clamp(2.0f * engine::Time::deltaTime(), 0.0f, 1.0f);
    body.setRotation(glm::slerp(body.rotation(), desired, t));
}
