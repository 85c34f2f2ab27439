#pragma once
#include <cstdint>
#include <glm/vec3.hpp>
#include <optional>
#include <vector>

#include "platform/engine/physics/LayerMask.h"

namespace engine {

class Collider;
class SceneObject;

/// What a ray or sweep ran into. The collider and object pointers are good until the end of
/// the current phase (destruction is deferred to it); keep a Ref<T> to hold on to a hit object
/// across frames.
struct RaycastHit {
    Collider* collider = nullptr;
    SceneObject* object = nullptr;  ///< the collider's object
    glm::vec3 point{0.0f};          ///< world-space impact point
    glm::vec3 normal{0.0f};         ///< unit surface normal at the impact
    float distance = 0.0f;          ///< metres from the origin along the direction
};

/// Queries on the running engine's physics world (created on first use). Directions need
/// not be unit length; distances are metres. Rays that start inside a box, sphere or
/// capsule do not hit it; triggers are skipped unless asked for.
struct Physics {
    /// The nearest hit within `maxDistance`, on layers in `layerMask`.
    static std::optional<RaycastHit> raycast(const glm::vec3& origin, const glm::vec3& direction,
                                             float maxDistance = 1.0e5f,
                                             std::uint32_t layerMask = LayerMask::kEverything,
                                             bool includeTriggers = false);
    /// Every collider on the ray (its nearest point each), nearest first.
    static std::vector<RaycastHit> raycastAll(const glm::vec3& origin, const glm::vec3& direction,
                                              float maxDistance = 1.0e5f,
                                              std::uint32_t layerMask = LayerMask::kEverything,
                                              bool includeTriggers = false);
    /// The first hit of a sphere of `radius` swept along the ray.
    static std::optional<RaycastHit> sphereCast(const glm::vec3& origin, float radius,
                                                const glm::vec3& direction,
                                                float maxDistance = 1.0e5f,
                                                std::uint32_t layerMask = LayerMask::kEverything,
                                                bool includeTriggers = false);
    /// Colliders touching the sphere, each once, in no particular order.
    static std::vector<Collider*> overlapSphere(const glm::vec3& center, float radius,
                                                std::uint32_t layerMask = LayerMask::kEverything,
                                                bool includeTriggers = false);
    /// Gravity of the world in m/s² (default 0, -9.81, 0).
    static glm::vec3 gravity();
    static void setGravity(const glm::vec3& metresPerSecondSquared);
    /// Stops (true) or restores (false) contacts and triggers between two layers.
    static void ignoreLayerCollision(int layerA, int layerB, bool ignore = true);
    /// Moves every collider to its object's current pose now instead of at the next step.
    static void syncTransforms();
};

}  // namespace engine
