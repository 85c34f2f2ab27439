/*
 * Turns the states an animator plays into bone offsets, using the channels defined per state name.
 * `applyPose` binds names and bones on first use, evaluates the current and next state of each
 * contributing layer, blends the two, scales by layer weight and combines the layers in `rig_`,
 * which writes the bones once at the end.
 */
#include "platform/engine/animation/ProceduralPose.h"

#include <glm/gtc/quaternion.hpp>

#include "platform/engine/animation/AnimatorController.h"
#include "platform/engine/core/SceneObject.h"

namespace engine {

namespace {
// glm's constructor takes w first.
const glm::quat kIdentity(1.0f, 0.0f, 0.0f, 0.0f);

glm::vec3 unitAxis(const glm::vec3& axis) {
    float len = glm::length(axis);
    return len > 1e-6f ? axis / len : glm::vec3(1.0f, 0.0f, 0.0f);
}
}  // namespace

void ProceduralPose::define(std::string state, std::vector<PoseChannel> channels) {
    // The next `applyPose` binds again, since the stored bones and axes match the old channels one
    // to one.
    resolved_ = false;
    for (StatePose& s : states_)
        if (s.state == state) {
            s.channels = std::move(channels);
            return;
        }
    states_.push_back({std::move(state), std::move(channels)});
}

// Builds `bones_` parallel to `states_` and their channels. The rig is not cleared, so bones it
// already knows keep their first rest pose, and those no longer used go back to it.
void ProceduralPose::resolve() {
    resolved_ = true;
    bones_.clear();
    index_.clear();
    for (std::size_t i = 0; i < states_.size(); ++i) {
        index_.emplace(states_[i].state, static_cast<int>(i));
        std::vector<Bound> bound;
        for (const PoseChannel& c : states_[i].channels)
            bound.push_back({rig_.resolve(object(), c.bone), unitAxis(c.axis)});
        bones_.push_back(std::move(bound));
    }
}

int ProceduralPose::poseOf(std::string_view state) const {
    auto it = index_.find(state);
    return it == index_.end() ? -1 : it->second;
}

void ProceduralPose::evaluate(int pose, float time, bool loop, std::vector<glm::quat>& rotation,
                              std::vector<glm::vec3>& position) const {
    // Sized to the whole rig, so bones this state does not move count as rest in the blend. A
    // `pose` of -1 leaves them all at rest.
    rotation.assign(rig_.size(), kIdentity);
    position.assign(rig_.size(), glm::vec3(0.0f));
    if (pose < 0) return;
    const auto& channels = states_[pose].channels;
    const auto& bound = bones_[pose];
    for (std::size_t i = 0; i < channels.size(); ++i) {
        const auto [bone, axis] = bound[i];
        // The arrays are indexed directly here, so a missing bone must be skipped.
        if (bone < 0) continue;
        const PoseChannel& c = channels[i];
        float v = c.sample(time, loop);
        if (c.kind == PoseChannel::Kind::Rotate)
            rotation[bone] = rotation[bone] * glm::angleAxis(glm::radians(v), axis);
        else
            position[bone] += axis * v;
    }
}

void ProceduralPose::applyPose(const Animator&, std::span<const AnimatorLayerPose> layers) {
    if (!enabled || states_.empty()) return;
    if (!resolved_) resolve();
    if (rig_.empty()) return;
    rig_.beginPose();
    bool first = true;  // the first layer's offsets replace the rest offsets, the others add
    for (const AnimatorLayerPose& layer : layers) {
        if (!layer.current || layer.weight <= 0.0f) continue;
        float blend = layer.next ? layer.blend : 0.0f;
        int a = poseOf(layer.current->name);
        // A state with no pose gives -1 and evaluates to rest, so a transition into it fades the
        // bones back to rest.
        int b = layer.next ? poseOf(layer.next->name) : -1;
        evaluate(a, layer.currentTime, layer.current->loop, rotationA_, positionA_);
        if (blend > 0.0f) evaluate(b, layer.nextTime, layer.next->loop, rotationB_, positionB_);
        for (std::size_t i = 0; i < rig_.size(); ++i) {
            glm::quat q = rotationA_[i];
            glm::vec3 p = positionA_[i];
            if (blend > 0.0f) {
                q = glm::slerp(q, rotationB_[i], blend);
                p = glm::mix(p, positionB_[i], blend);
            }
            // Weight scales the offset from rest: at 0.5 a 40 degree turn becomes 20, and the
            // position offset is halved below.
            if (layer.weight < 1.0f) q = glm::slerp(kIdentity, q, layer.weight);
            const int bone = static_cast<int>(i);
            if (first) {
                rig_.setOffset(bone, q, p * layer.weight);
            } else {
                rig_.rotate(bone, q);
                rig_.move(bone, p * layer.weight);
            }
        }
        // Cleared only by a layer that contributed, so if layer 0 is skipped, layer 1 does the
        // replacing.
        first = false;
    }
    // Reached even when all layers were skipped, which writes the rest pose.
    rig_.apply();
}

}  // namespace engine
