#pragma once
#include <cstdint>
#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>
#include <vector>

#include "platform/engine/core/Component.h"
#include "platform/engine/render/Ray.h"
#include "platform/engine/render/RegistrySlot.h"

namespace engine {

/// A view into the scene. Enabled cameras of active objects draw every frame in order of
/// `depth` (lowest first, so a higher depth draws over), each into its viewport rectangle.
class Camera : public Behaviour {
    PRIMAL_COMPONENT(Camera)
  public:
    enum class ClearFlags {
        Skybox,      // depth cleared, sky gradient from RenderSettings behind everything
        SolidColor,  // colour and depth cleared to backgroundColor
        DepthOnly,   // draws over the cameras before it (weapon views)
        Nothing,
    };

    Camera() = default;
    Camera(const Camera&) = default;
    ~Camera() override;

    float fieldOfView = 60.0f;  // vertical, degrees (perspective)
    float nearClip = 0.3f;      // metres
    float farClip = 1000.0f;    // metres; the quality level may cap it
    float depth = 0.0f;
    std::uint32_t cullingMask = 0xFFFFFFFFu;  // bit i: draw objects of layer i
    glm::vec4 rect{0.0f, 0.0f, 1.0f, 1.0f};   // viewport x, y, width, height in 0..1 of the screen
    ClearFlags clearFlags = ClearFlags::Skybox;
    glm::vec4 backgroundColor{0.19f, 0.30f, 0.47f, 1.0f};
    bool orthographic = false;
    float orthographicSize = 5.0f;  // half the view height in metres, when orthographic

    /// The first enabled camera of an active object tagged "MainCamera", or nullptr.
    static Camera* main();
    /// Enabled cameras of active objects, in drawing order (depth, then creation).
    static std::vector<Camera*> allCameras();

    /// The viewport on the screen in pixels: x, y (bottom-left), width, height.
    glm::ivec4 pixelRect() const;
    /// Viewport width / height.
    float aspect() const;
    glm::mat4 viewMatrix() const;
    /// Projection for this camera's viewport; `farOverride` > 0 replaces farClip.
    glm::mat4 projectionMatrix(float farOverride = 0.0f) const;

    /// Screen position of a world point: x, y in pixels (bottom-left origin), z the distance
    /// in metres in front of the camera (negative: behind).
    glm::vec3 worldToScreenPoint(const glm::vec3& world) const;
    /// The world point at screen pixel (x, y) and `z` metres in front of the camera.
    glm::vec3 screenToWorldPoint(const glm::vec3& screen) const;
    /// As worldToScreenPoint but x, y in 0..1 of the viewport.
    glm::vec3 worldToViewportPoint(const glm::vec3& world) const;
    /// The ray from the near plane through screen pixel `screen` (bottom-left origin).
    Ray screenPointToRay(const glm::vec2& screen) const;

    RegistrySlot slot;  // render system use

  protected:
    void onAttach() override;
};

}  // namespace engine
