#include "platform/engine/animation/ProceduralPose.h"

#include <glm/gtc/quaternion.hpp>

#include "platform/engine/animation/AnimatorController.h"
#include "platform/engine/core/SceneObject.h"

namespace engine {

namespace {
const glm::quat kIdentity(1.0f, 0.0f, 0.0f, 0.0f);

glm::vec3 unitAxis(const glm::vec3& axis) {
    float len = glm::length(axis);
    return len > 1e-6f ? axis / len : glm::vec3(1.0f, 0.0f, 0.0f);
}
}  // namespace

void ProceduralPose::define(std::string state, std::vector<PoseChannel> channels) {
    resolved_ = false;
    for (StatePose& s : states_)
        if (s.state == state) {
            s.channels = std::move(channels);
            return;
        }
    states_.push_back({std::move(state), std::move(channels)});
}

void ProceduralPose::resolve() {
    resolved_ = true;
    bones_.clear();
    index_.clear();
    for (std::size_t i = 0; i < states_.size(); ++i) {
        index_.emplace(states_[i].state, static_cast<int>(i));
        std::vector<int> channelBones;
        for (const PoseChannel& c : states_[i].channels)
            channelBones.push_back(rig_.resolve(object(), c.bone));
        bones_.push_back(std::move(channelBones));
    }
}

int ProceduralPose::poseOf(std::string_view state) const {
    auto it = index_.find(state);
    return it == index_.end() ? -1 : it->second;
}

void ProceduralPose::evaluate(int pose, float time, bool loop, std::vector<glm::quat>& rotation,
                              std::vector<glm::vec3>& position) const {
    rotation.assign(rig_.size(), kIdentity);
    position.assign(rig_.size(), glm::vec3(0.0f));
    if (pose < 0) return;
    const auto& channels = states_[pose].channels;
    for (std::size_t i = 0; i < channels.size(); ++i) {
        int bone = bones_[pose][i];
        if (bone < 0) continue;
        const PoseChannel& c = channels[i];
        float v = c.sample(time, loop);
        if (c.kind == PoseChannel::Kind::Rotate)
            rotation[bone] = rotation[bone] * glm::angleAxis(glm::radians(v), unitAxis(c.axis));
        else
            position[bone] += unitAxis(c.axis) * v;
    }
}

void ProceduralPose::applyPose(const Animator&, std::span<const AnimatorLayerPose> layers) {
    if (!enabled || states_.empty()) return;
    if (!resolved_) resolve();
    if (rig_.empty()) return;
    rig_.beginPose();
    for (const AnimatorLayerPose& layer : layers) {
        if (!layer.current || layer.weight <= 0.0f) continue;
        float blend = layer.next ? layer.blend : 0.0f;
        int a = poseOf(layer.current->name);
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
            if (layer.weight < 1.0f) q = glm::slerp(kIdentity, q, layer.weight);
            rig_.rotate(static_cast<int>(i), q);
            rig_.move(static_cast<int>(i), p * layer.weight);
        }
    }
    rig_.apply();
}

}  // namespace engine
