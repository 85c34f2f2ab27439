#pragma once
#include <glm/vec3.hpp>

#include "platform/engine/core/Component.h"

namespace engine {

namespace physics_detail {
struct BodyEntry;
struct Access;
}  // namespace physics_detail
class PhysicsWorld;

/// How addForce and addTorque treat their vector.
enum class ForceMode {
    Force,          ///< newtons (newton-metres), spread over the next fixed step; mass applies
    Acceleration,   ///< m/s² (rad/s²) over the next fixed step; mass ignored
    Impulse,        ///< N·s (N·m·s) at once; mass applies
    VelocityChange  ///< m/s (rad/s) at once; mass ignored
};

/// Makes its object a simulated body built from the colliders on the same object (colliders
/// on child objects stay separate and follow the transform). Dynamic bodies write their pose
/// back into the object after each fixed step; kinematic bodies follow the object's transform
/// and push dynamic bodies. Velocities are world-space, metres and radians per second.
/// Deactivating the object pauses the body: it comes back with the velocities it had.
class RigidBody : public Component {
    PRIMAL_COMPONENT(RigidBody)
  public:
    RigidBody() = default;
    RigidBody(const RigidBody& other);
    ~RigidBody() override;

    float mass() const { return mass_; }
    /// Mass in kilograms (above 0; smaller values are refused with a log line).
    void setMass(float kilograms);
    bool isKinematic() const { return kinematic_; }
    /// A kinematic body is moved by its transform only; forces and gravity do not act on it.
    void setIsKinematic(bool kinematic);
    bool useGravity() const { return useGravity_; }
    void setUseGravity(bool use);
    /// Linear drag per second (0: none); velocity decays by about exp(-drag * t).
    float drag() const { return drag_; }
    void setDrag(float drag);
    float angularDrag() const { return angularDrag_; }
    void setAngularDrag(float drag);
    bool freezeRotation() const { return freezeRotation_; }
    /// Stops the simulation from turning the body (torques and contacts no longer rotate it).
    void setFreezeRotation(bool freeze);
    /// Shows the object between its last two simulated poses during update, late update and
    /// rendering (up to one fixed step behind), so it moves on every frame even in slow
    /// motion; fixedUpdate sees the simulated pose. The world steps at the fixed rate either way.
    bool interpolate = false;

    /// World-space linear velocity in m/s. Set on a kinematic body, it is kept and given
    /// to the body when it turns dynamic.
    glm::vec3 velocity() const;
    void setVelocity(const glm::vec3& metresPerSecond);
    /// World-space angular velocity in radians per second (kept like velocity).
    glm::vec3 angularVelocity() const;
    void setAngularVelocity(const glm::vec3& radiansPerSecond);

    /// Adds a world-space force; ignored on kinematic bodies. Wakes the body.
    void addForce(const glm::vec3& force, ForceMode mode = ForceMode::Force);
    /// As addForce, with `force` in the object's local axes.
    void addRelativeForce(const glm::vec3& force, ForceMode mode = ForceMode::Force);
    /// Adds a world-space torque; ignored on kinematic bodies. Wakes the body.
    void addTorque(const glm::vec3& torque, ForceMode mode = ForceMode::Force);
    /// As addTorque, with `torque` in the object's local axes.
    void addRelativeTorque(const glm::vec3& torque, ForceMode mode = ForceMode::Force);

    bool isSleeping() const;
    void sleep();
    void wakeUp();
    /// True while the body is simulated in the physics world.
    bool inWorld() const { return entry_ != nullptr; }

  protected:
    void onActiveChanged(bool active) override;

  private:
    friend struct physics_detail::Access;
    float mass_ = 1.0f;
    float drag_ = 0.0f;
    float angularDrag_ = 0.05f;
    bool kinematic_ = false;
    bool useGravity_ = true;
    bool freezeRotation_ = false;
    bool active_ = false;
    // Kept while out of the world or kinematic, handed over when the body enters it or
    // turns dynamic.
    glm::vec3 pendingVelocity_{0.0f};
    glm::vec3 pendingAngularVelocity_{0.0f};
    bool pendingSet_ = false;
    PhysicsWorld* world_ = nullptr;
    physics_detail::BodyEntry* entry_ = nullptr;
};

}  // namespace engine
