#pragma once
#include <cstdint>
#include <glm/vec3.hpp>

#include "platform/engine/core/Component.h"

namespace engine {

class PhysicsWorld;
class RigidBody;
namespace physics_detail {
struct ColliderEntry;
struct Access;
}  // namespace physics_detail

/// A collision volume on a scene object. It takes part in the physics world while it is
/// enabled and its object is active in a live scene; it follows its object's world pose
/// (and lossy scale) at every fixed step. Without a RigidBody on the same object it is a
/// static or transform-moved volume. Tag and layer are read from the object.
/// Shape fields (centre, size, ...) and `isTrigger` may be changed at any time; the world
/// picks the change up at the next fixed step or syncTransforms().
class Collider : public Component {
  public:
    struct Bounds {
        glm::vec3 min{0.0f};
        glm::vec3 max{0.0f};
        glm::vec3 center() const { return (min + max) * 0.5f; }
        glm::vec3 size() const { return max - min; }
        bool contains(const glm::vec3& p) const {
            return p.x >= min.x && p.y >= min.y && p.z >= min.z && p.x <= max.x && p.y <= max.y &&
                   p.z <= max.z;
        }
    };

    Collider() = default;
    Collider(const Collider& other)
        : Component(other), isTrigger(other.isTrigger), enabled_(other.enabled_) {}
    ~Collider() override;

    /// A trigger reports overlaps (onTriggerEnter/Stay/Exit) instead of blocking.
    bool isTrigger = false;

    bool enabled() const { return enabled_; }
    /// Takes the collider out of the world (false) or puts it back (true).
    void setEnabled(bool enabled);
    /// World-space bounding box, in metres; a point at the object while out of the world.
    Bounds bounds() const;
    /// The RigidBody on this collider's object, or nullptr.
    RigidBody* attachedRigidbody() const;
    /// True while the collider is part of the physics world.
    bool inWorld() const { return entry_ != nullptr; }

    // Used by the physics world to build the collider's shape.
    enum class Kind { Box, Sphere, Capsule, Mesh, Terrain, Controller };
    /// Everything a shape is built from, in the object's local units (before scale).
    struct ShapeParams {
        Kind kind = Kind::Box;
        glm::vec3 center{0.0f};
        glm::vec3 dims{0.0f};  // box size; x radius (sphere, capsule); y height (capsule)
        int axis = 1;          // capsule axis: 0 X, 1 Y, 2 Z
        const void* data = nullptr;
        std::uint64_t version = 0;
        bool operator==(const ShapeParams&) const = default;
    };
    virtual ShapeParams shapeParams() const = 0;

  protected:
    void onActiveChanged(bool active) override;

  private:
    friend struct physics_detail::Access;
    bool enabled_ = true;
    bool active_ = false;       // object active in a live scene
    std::uint64_t serial_ = 0;  // order of first entry into the world, kept while out of it
    PhysicsWorld* world_ = nullptr;
    physics_detail::ColliderEntry* entry_ = nullptr;
};

}  // namespace engine
