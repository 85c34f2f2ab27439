#pragma once
#include <memory>
#include <vector>

#include "platform/engine/animation/ProceduralPose.h"

namespace engine {
class AnimatorController;
class Scene;
class SceneObject;
}  // namespace engine

namespace content {

/// The ankylosaur's own state machine: every state named "Anky|…", driven by the integers
/// "State" (walk 1, growl-walk 2, run 3, back -1/-2, strafe ±10, sit 100, get up -100) and
/// "Idle" (eat, look round, lie down: 1..6, -1) and the bool "Attack".
std::shared_ptr<const engine::AnimatorController> ankyController();

/// Procedural motions for every state of ankyController(); every bone the body controller
/// bends has a channel, so its offsets never pile up from frame to frame.
std::vector<engine::StatePose> ankyPoses();

/// A player-driven ankylosaur at `at`: the body (bones "Anky/root/…"), its animator, poses,
/// voice, rigid body and trigger, and the anky_csDino controller.
engine::SceneObject& buildParkAnky(engine::Scene& scene, const glm::vec3& at, float yawDegrees);

}  // namespace content
