#pragma once
#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class SceneObject;
class Transform;

/// The bones a procedural poser writes: found once by child path, with the rest pose they had
/// then. Each frame the poser accumulates offsets and `apply` writes rest x offset, so every
/// bone it knows is rewritten each frame and offsets others add later do not pile up.
/// Copies start empty (a cloned model has its own bones).
class BoneRig {
  public:
    BoneRig() = default;
    BoneRig(const BoneRig&) {}
    BoneRig& operator=(const BoneRig&) {
        unwatch();
        bones_.clear();
        return *this;
    }
    ~BoneRig();

    /// Index of the bone at `path` below `root` (empty path: `root` itself), capturing its rest
    /// pose on first use; -1 when there is none (logged once per rig and path).
    int resolve(SceneObject& root, std::string_view path);
    std::size_t size() const { return bones_.size(); }
    bool empty() const { return bones_.empty(); }

    // Inline: called for every bone of every creature each frame.
    /// Clears the offsets of every bone to the rest pose.
    void beginPose() {
        for (Bone& b : bones_) {
            b.rotation = glm::quat(1.0f, 0.0f, 0.0f, 0.0f);
            b.position = glm::vec3(0.0f);
        }
    }
    /// Replaces the bone's offsets (the same as rotate and move after beginPose, without
    /// multiplying by the identity).
    void setOffset(int bone, const glm::quat& q, const glm::vec3& delta) {
        if (bone >= 0 && bone < static_cast<int>(bones_.size())) {
            bones_[bone].rotation = q;
            bones_[bone].position = delta;
        }
    }
    /// Adds a rotation after those added before (in the bone's own frame).
    void rotate(int bone, const glm::quat& q) {
        if (bone >= 0 && bone < static_cast<int>(bones_.size())) bones_[bone].rotation *= q;
    }
    /// Adds a local-position offset (parent frame, units).
    void move(int bone, const glm::vec3& delta) {
        if (bone >= 0 && bone < static_cast<int>(bones_.size())) bones_[bone].position += delta;
    }
    /// Writes rest x offsets to every bone still alive.
    void apply();
    /// Stops writing to the bone of `object` (it is being destroyed). The animation system
    /// calls this for every rig that found the object, wherever it has been moved since.
    void forget(const SceneObject& object);

  private:
    void unwatch();

    struct Bone {
        std::string path;
        Transform* transform = nullptr;  // null when missing or gone
        glm::quat restRotation{1.0f, 0.0f, 0.0f, 0.0f};
        glm::vec3 restPosition{0.0f};
        glm::quat restWritten{1.0f, 0.0f, 0.0f, 0.0f};  // what the rest pose writes
        glm::quat rotation{1.0f, 0.0f, 0.0f, 0.0f};
        glm::vec3 position{0.0f};
    };
    std::vector<Bone> bones_;
};

}  // namespace engine
