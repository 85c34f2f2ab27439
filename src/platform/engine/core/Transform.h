#pragma once
#include <cstddef>
#include <cstdint>
#include <glm/gtc/quaternion.hpp>
#include <glm/mat4x4.hpp>
#include <glm/vec3.hpp>
#include <string_view>

namespace engine {

class SceneObject;

enum class Space { Self, World };

/// Position, rotation and scale of a scene object relative to its parent.
/// Axes: right-handed, +Y up, forward is -Z and right is +X (as OpenGL). Angles in degrees.
class Transform {
  public:
    explicit Transform(SceneObject& owner) : owner_(&owner) {}

    glm::vec3 localPosition{0.0f};
    glm::quat localRotation{1.0f, 0.0f, 0.0f, 0.0f};
    glm::vec3 localScale{1.0f};

    SceneObject& object() const { return *owner_; }

    glm::vec3 position() const;
    void setPosition(const glm::vec3& world);
    glm::quat rotation() const;
    void setRotation(const glm::quat& world);
    /// Euler angles in degrees, applied in Y (yaw), X (pitch), Z (roll) order.
    glm::vec3 localEulerAngles() const;
    void setLocalEulerAngles(const glm::vec3& degrees);
    glm::vec3 eulerAngles() const;
    void setEulerAngles(const glm::vec3& degrees);
    glm::vec3 lossyScale() const;

    glm::vec3 forward() const;
    glm::vec3 right() const;
    glm::vec3 up() const;

    glm::mat4 localMatrix() const;
    /// Cached: computed again only when this transform's local values or an ancestor's
    /// changed since the last call (checked on the way up, so plain field writes count).
    const glm::mat4& localToWorld() const;
    glm::mat4 worldToLocal() const;
    glm::vec3 transformPoint(const glm::vec3& local) const;
    glm::vec3 inverseTransformPoint(const glm::vec3& world) const;
    glm::vec3 transformDirection(const glm::vec3& local) const;
    glm::vec3 inverseTransformDirection(const glm::vec3& world) const;

    void translate(const glm::vec3& delta, Space space = Space::Self);
    /// Rotates by Euler angles in degrees, about local axes (Self) or world axes.
    void rotate(const glm::vec3& degrees, Space space = Space::Self);
    void rotateAround(const glm::vec3& point, const glm::vec3& axis, float degrees);
    /// Turns so that forward points at `target`.
    void lookAt(const glm::vec3& target, const glm::vec3& worldUp = {0.0f, 1.0f, 0.0f});

    Transform* parent() const;
    /// Moves this object under `parent` (nullptr: to the scene root). Keeps the world pose when
    /// `worldPositionStays`.
    void setParent(Transform* parent, bool worldPositionStays = true);
    std::size_t childCount() const;
    Transform& child(std::size_t index) const;
    /// Place among the parent's children (drawing and walking order), 0 first; 0 for a root.
    std::size_t siblingIndex() const;
    /// Moves this object to `index` among its siblings (clamped to the last place); the others
    /// keep their order. Objects at the scene root keep their place.
    void setSiblingIndex(std::size_t index);
    void setAsFirstSibling() { setSiblingIndex(0); }
    void setAsLastSibling();
    /// The descendant at a slash-separated path of child names ("Anky/root/pelvis"), or nullptr.
    Transform* find(std::string_view path) const;
    Transform& root();
    bool isChildOf(const Transform& ancestor) const;

    static glm::quat fromEuler(const glm::vec3& degrees);
    static glm::vec3 toEuler(const glm::quat& q);

    /// World matrices computed (not served from a cache) since the process started; for tests
    /// and benchmarks.
    static std::uint64_t worldMatrixComputations();

  private:
    // The world matrix and what it was computed from. Versions are unique across all
    // transforms, so a child sees that its parent's matrix changed even after a reparent.
    struct WorldCache {
        glm::mat4 matrix{1.0f};
        glm::vec3 position{0.0f};
        glm::quat rotation{1.0f, 0.0f, 0.0f, 0.0f};
        glm::vec3 scale{1.0f};
        const Transform* parent = nullptr;
        std::uint64_t parentVersion = 0;
        std::uint64_t version = 0;  // 0: nothing cached yet
    };

    SceneObject* owner_;
    mutable WorldCache world_;
};

}  // namespace engine
