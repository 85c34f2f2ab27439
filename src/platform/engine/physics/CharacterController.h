#pragma once
#include <cstdint>
#include <glm/vec3.hpp>
#include <vector>

#include "platform/engine/physics/Collider.h"

namespace engine {

class CharacterController;
class SceneObject;

/// Which sides of the capsule touched something during the last move (bit set).
enum class CollisionFlags : std::uint32_t { None = 0, Sides = 1, Above = 2, Below = 4 };
constexpr CollisionFlags operator|(CollisionFlags a, CollisionFlags b) {
    return static_cast<CollisionFlags>(static_cast<std::uint32_t>(a) |
                                       static_cast<std::uint32_t>(b));
}
constexpr bool any(CollisionFlags f, CollisionFlags bits) {
    return (static_cast<std::uint32_t>(f) & static_cast<std::uint32_t>(bits)) != 0;
}

/// A collider the controller ran into during a move (Behaviour::onControllerColliderHit).
struct ControllerHit {
    CharacterController* controller = nullptr;
    Collider* collider = nullptr;
    SceneObject* object = nullptr;
    glm::vec3 point{0.0f};          ///< world-space contact point
    glm::vec3 normal{0.0f};         ///< surface normal at the contact, away from the surface
    glm::vec3 moveDirection{0.0f};  ///< unit direction of the motion that was blocked
    float moveLength = 0.0f;        ///< metres of that motion left when it was blocked
};

/// An upright capsule moved by explicit calls rather than simulated: it slides along walls
/// and ground, climbs steps up to `stepOffset` and slopes up to `slopeLimit`. It blocks
/// rigid bodies and raises trigger callbacks like any collider; its object's rotation does
/// not turn the capsule. Its own object's transform is moved by move().
class CharacterController : public Collider {
    PRIMAL_COMPONENT(CharacterController)
  public:
    glm::vec3 center{0.0f, 1.0f, 0.0f};  ///< capsule centre relative to the object, metres
    float radius = 0.5f;                 ///< metres
    float height = 2.0f;                 ///< total height, caps included, metres
    float slopeLimit = 45.0f;            ///< steepest walkable slope, degrees
    float stepOffset = 0.3f;             ///< highest step climbed without jumping, metres
    float skinWidth = 0.08f;             ///< ground within this distance below counts, metres
    float minMoveDistance = 0.0f;        ///< shorter moves are skipped, metres

    /// Moves by `motion` world-space metres now, sliding along what it hits; contacts call
    /// onControllerColliderHit on the behaviours of this object after the move. Does nothing
    /// (with a log line) while the controller is disabled or out of the world.
    CollisionFlags move(const glm::vec3& motion);
    /// True when the last move ended standing on something.
    bool isGrounded() const { return grounded_; }
    /// The last move's displacement over the delta time of the call (m/s).
    glm::vec3 velocity() const { return velocity_; }
    CollisionFlags collisionFlags() const { return flags_; }

    ShapeParams shapeParams() const override {
        return {Kind::Controller, center, {radius, height, 0.0f}, 1, nullptr, 0};
    }

  private:
    friend struct physics_detail::Access;
    bool grounded_ = false;
    glm::vec3 velocity_{0.0f};
    CollisionFlags flags_ = CollisionFlags::None;
    std::vector<ControllerHit> hitBuffer_;  // the last move's hits, kept for its capacity
};

}  // namespace engine
