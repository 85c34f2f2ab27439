#pragma once
#include <cstddef>
#include <cstdint>
#include <glm/vec3.hpp>
#include <memory>
#include <optional>
#include <vector>

#include "platform/engine/core/Engine.h"
#include "platform/engine/core/SystemOrder.h"
#include "platform/engine/physics/LayerMask.h"
#include "platform/engine/physics/Physics.h"

namespace engine {

class Collider;
class RigidBody;

/// The physics world of the running engine (Bullet inside). Each fixed step it moves every
/// collider to its object's pose, steps the simulation by exactly that step, writes dynamic
/// bodies back into their objects and calls the trigger and collision callbacks of the
/// behaviours on both objects of each pair (disabled behaviours too, so a handler may
/// switch its component on; inactive objects hear nothing). A pair reports only when one
/// side moves by itself: a rigid body, a character controller or a trigger riding a body.
/// Queries see colliders where the last fixed step (or syncTransforms) put them. Layers 0..31
/// collide with each other unless setLayerCollision says otherwise. Get it with
/// Engine::current().system<PhysicsWorld>().
class PhysicsWorld : public EngineSystem {
  public:
    PhysicsWorld();
    ~PhysicsWorld() override;
    PhysicsWorld(const PhysicsWorld&) = delete;
    PhysicsWorld& operator=(const PhysicsWorld&) = delete;

    /// Runs after the other systems' fixed steps, so agents have moved their objects.
    int order() const override { return SystemOrder::Physics; }
    void beginFrame(float unscaledDelta) override;
    void fixedStep(float step) override;
    /// Bodies with `interpolate` set are shown between their last two simulated poses, by how
    /// far time has run past the last step, so they move smoothly on every frame even when
    /// steps are rarer than frames (slow motion). Fixed steps still see the simulated pose.
    void afterFixedSteps() override;

    glm::vec3 gravity() const;
    /// Gravity in m/s² for every body that uses gravity.
    void setGravity(const glm::vec3& metresPerSecondSquared);
    /// Whether objects on layers `a` and `b` (0..31) touch; new pairs see the change.
    void setLayerCollision(int a, int b, bool collide);
    bool layerCollision(int a, int b) const;

    /// See Physics::raycast and the other queries there.
    std::optional<RaycastHit> raycast(const glm::vec3& origin, const glm::vec3& direction,
                                      float maxDistance = 1.0e5f,
                                      std::uint32_t layerMask = LayerMask::kEverything,
                                      bool includeTriggers = false) const;
    std::vector<RaycastHit> raycastAll(const glm::vec3& origin, const glm::vec3& direction,
                                       float maxDistance = 1.0e5f,
                                       std::uint32_t layerMask = LayerMask::kEverything,
                                       bool includeTriggers = false) const;
    std::optional<RaycastHit> sphereCast(const glm::vec3& origin, float radius,
                                         const glm::vec3& direction, float maxDistance = 1.0e5f,
                                         std::uint32_t layerMask = LayerMask::kEverything,
                                         bool includeTriggers = false) const;
    std::vector<Collider*> overlapSphere(const glm::vec3& center, float radius,
                                         std::uint32_t layerMask = LayerMask::kEverything,
                                         bool includeTriggers = false) const;
    /// Moves every collider and kinematic body to its object's pose now.
    void syncTransforms();

    /// Colliders and rigid bodies currently in the world.
    std::size_t colliderCount() const;
    std::size_t bodyCount() const;

    // Used by the physics components; not for game code.
    void attach(Collider& collider);
    /// Links a collider that stays out of the world (disabled) so it can join later and is
    /// unlinked when the world goes first.
    void remember(Collider& collider);
    void detach(Collider& collider);
    void forget(Collider& collider);
    void attach(RigidBody& body);
    void detach(RigidBody& body);
    void forget(RigidBody& body);
    struct Impl;
    Impl& impl() { return *impl_; }

  private:
    std::unique_ptr<Impl> impl_;
};

}  // namespace engine
