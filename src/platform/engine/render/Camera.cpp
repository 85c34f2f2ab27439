/*
 * Registers cameras with the render system and supplies the matrices and coordinate conversions
 * used to draw and to pick. Sizes come from pixelRect, which reads the Screen size on each call,
 * so aspect ratio, projection and screen conversions follow a resize with nothing cached. World
 * points go through the view and projection matrices to viewport and then pixel coordinates;
 * screenPointToRay runs the same matrices backwards, and screenToWorldPoint builds on its ray.
 */
#include "platform/engine/render/Camera.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/matrix_transform.hpp>

#include "platform/engine/core/Engine.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/engine/core/Screen.h"
#include "platform/engine/render/RenderSystem.h"

namespace engine {

Camera::~Camera() {
    // A negative slot index means there is no registration to undo, and the engine may already be
    // gone when a camera is destroyed.
    if (slot.index >= 0 && Engine::exists())
        if (auto* rs = Engine::current().findSystem<RenderSystem>()) rs->remove(*this);
}

void Camera::onAttach() {
    Engine::current().system<RenderSystem>().add(*this);
}

Camera* Camera::main() {
    if (!Engine::exists()) return nullptr;
    auto* rs = Engine::current().findSystem<RenderSystem>();
    if (!rs) return nullptr;
    for (Camera* c : rs->cameras())
        if (c->isActiveAndEnabled() && c->object().compareTag("MainCamera")) return c;
    return nullptr;
}

std::vector<Camera*> Camera::allCameras() {
    std::vector<Camera*> out;
    if (!Engine::exists()) return out;
    auto* rs = Engine::current().findSystem<RenderSystem>();
    if (!rs) return out;
    for (Camera* c : rs->cameras())
        if (c->isActiveAndEnabled()) out.push_back(c);
    // Stable, so cameras of equal depth keep their registry order: depths 1, 0, 1 become 0, then
    // the first 1, then the second.
    std::stable_sort(out.begin(), out.end(),
                     [](const Camera* a, const Camera* b) { return a->depth < b->depth; });
    return out;
}

glm::ivec4 Camera::pixelRect() const {
    const float w = static_cast<float>(Screen::width()), h = static_cast<float>(Screen::height());
    float x0 = std::clamp(rect.x, 0.0f, 1.0f), y0 = std::clamp(rect.y, 0.0f, 1.0f);
    float x1 = std::clamp(rect.x + rect.z, 0.0f, 1.0f),
          y1 = std::clamp(rect.y + rect.w, 0.0f, 1.0f);
    // Rounds the edges rather than the size, so adjoining viewports share an edge without gap or
    // overlap: on a 101-pixel-wide screen two halves meet at 51 and are 51 and 50 wide.
    int px0 = static_cast<int>(std::lround(x0 * w)), py0 = static_cast<int>(std::lround(y0 * h));
    int px1 = static_cast<int>(std::lround(x1 * w)), py1 = static_cast<int>(std::lround(y1 * h));
    return {px0, py0, std::max(0, px1 - px0), std::max(0, py1 - py0)};
}

float Camera::aspect() const {
    glm::ivec4 r = pixelRect();
    return r.w > 0 && r.z > 0 ? static_cast<float>(r.z) / static_cast<float>(r.w) : 1.0f;
}

glm::mat4 Camera::viewMatrix() const {
    // Scale on the camera's object must not squash the view.
    glm::mat4 world = glm::translate(glm::mat4(1.0f), transform().position()) *
                      glm::mat4_cast(transform().rotation());
    return glm::inverse(world);
}

glm::mat4 Camera::projectionMatrix(float farOverride) const {
    float f = farOverride > 0.0f ? farOverride : farClip;
    // Near stays positive and far stays beyond it, or the projection would divide by zero: near
    // 0.3 with far 0.1 gives far 0.3003.
    float n = std::max(nearClip, 1e-4f);
    f = std::max(f, n * 1.001f);
    if (orthographic) {
        float hh = orthographicSize, hw = orthographicSize * aspect();
        return glm::ortho(-hw, hw, -hh, hh, n, f);
    }
    float fov = std::clamp(fieldOfView, 0.01f, 179.0f);
    return glm::perspective(glm::radians(fov), aspect(), n, f);
}

glm::vec3 Camera::worldToViewportPoint(const glm::vec3& world) const {
    glm::vec4 view = viewMatrix() * glm::vec4(world, 1.0f);
    glm::vec4 clip = projectionMatrix() * view;
    // Points behind the camera mirror through w; keep the sign of the distance so callers
    // can tell them apart, as the common engine does.
    float w = std::abs(clip.w) > 1e-12f ? clip.w : 1e-12f;
    glm::vec2 ndc{clip.x / w, clip.y / w};
    // The camera looks down its negative z axis, so the negated view z is the distance ahead.
    return {ndc.x * 0.5f + 0.5f, ndc.y * 0.5f + 0.5f, -view.z};
}

glm::vec3 Camera::worldToScreenPoint(const glm::vec3& world) const {
    glm::vec3 v = worldToViewportPoint(world);
    glm::ivec4 r = pixelRect();
    return {static_cast<float>(r.x) + v.x * static_cast<float>(r.z),
            static_cast<float>(r.y) + v.y * static_cast<float>(r.w), v.z};
}

glm::vec3 Camera::screenToWorldPoint(const glm::vec3& screen) const {
    Ray ray = screenPointToRay({screen.x, screen.y});
    // z is the distance along the view axis, not along the ray.
    glm::vec3 fwd = transform().rotation() * glm::vec3(0.0f, 0.0f, -1.0f);
    // Cosine between the ray and the view axis. At 60 degrees off axis it is 0.5, so z = 5 means
    // going 10 metres along the ray.
    float along = glm::dot(ray.direction, fwd);
    glm::vec3 eye = transform().position();
    // An orthographic ray starts on the near plane, so that distance is already covered: near 0.3
    // and z = 5 leave 4.7 metres.
    if (orthographic) return ray.origin + fwd * (screen.z - std::max(nearClip, 1e-4f));
    return eye + ray.direction * (along > 1e-6f ? screen.z / along : screen.z);
}

Ray Camera::screenPointToRay(const glm::vec2& screen) const {
    glm::ivec4 r = pixelRect();
    // At least 1, so an empty viewport does not divide by zero.
    float w = std::max(1, r.z), h = std::max(1, r.w);
    glm::vec2 ndc{(screen.x - static_cast<float>(r.x)) / w * 2.0f - 1.0f,
                  (screen.y - static_cast<float>(r.y)) / h * 2.0f - 1.0f};
    glm::mat4 inv = glm::inverse(projectionMatrix() * viewMatrix());
    glm::vec4 nearP = inv * glm::vec4(ndc, -1.0f, 1.0f);
    glm::vec4 farP = inv * glm::vec4(ndc, 1.0f, 1.0f);
    glm::vec3 a = glm::vec3(nearP) / nearP.w, b = glm::vec3(farP) / farP.w;
    return {a, glm::normalize(b - a)};
}

}  // namespace engine
