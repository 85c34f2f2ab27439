#pragma once
#include <functional>
#include <glm/gtc/quaternion.hpp>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/engine/animation/BoneRig.h"
#include "platform/engine/animation/PoseChannel.h"
#include "platform/engine/animation/PoseDriver.h"
#include "platform/engine/core/Component.h"

namespace engine {

/// The channels that pose the bones while one animator state plays.
struct StatePose {
    std::string state{};  // state name, on any layer
    std::vector<PoseChannel> channels{};
};

/// Poses a model's bones from the states its Animator (on the same object) plays: each state
/// names channels (sine swings, ramps, bobs) per bone; a transition blends the two states by
/// its weight and a layer adds its result scaled by the layer weight. A state without channels
/// holds the rest pose. Bones are found by path on first use, with their rest pose then.
class ProceduralPose : public Component, public PoseDriver {
    PRIMAL_COMPONENT(ProceduralPose)
  public:
    ProceduralPose() = default;
    explicit ProceduralPose(std::vector<StatePose> states) : states_(std::move(states)) {}
    ProceduralPose(const ProceduralPose& other)
        : Component(other), PoseDriver(other), enabled(other.enabled), states_(other.states_) {}

    /// Sets the channels of `state`, replacing what it had.
    void define(std::string state, std::vector<PoseChannel> channels);
    const std::vector<StatePose>& states() const { return states_; }

    bool enabled = true;  // false: bones are left alone

    void applyPose(const Animator& animator, std::span<const AnimatorLayerPose> layers) override;
    /// Stops writing to `object`'s transform (the object is being destroyed).
    void forgetBone(const SceneObject& object) { rig_.forget(object); }

  private:
    struct NameHash {
        using is_transparent = void;
        std::size_t operator()(std::string_view s) const {
            return std::hash<std::string_view>{}(s);
        }
    };
    void resolve();
    int poseOf(std::string_view state) const;
    void evaluate(int pose, float time, bool loop, std::vector<glm::quat>& rotation,
                  std::vector<glm::vec3>& position) const;

    std::vector<StatePose> states_;
    // Resolved on first pose; copies resolve their own.
    bool resolved_ = false;
    struct Bound {
        int bone;        // rig index or -1
        glm::vec3 axis;  // the channel's axis, of unit length
    };
    std::vector<std::vector<Bound>> bones_;  // per state pose, per channel
    std::unordered_map<std::string, int, NameHash, std::equal_to<>> index_;
    BoneRig rig_;
    std::vector<glm::quat> rotationA_, rotationB_;
    std::vector<glm::vec3> positionA_, positionB_;
};

}  // namespace engine
