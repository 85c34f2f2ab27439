#pragma once
#include <cstddef>
#include <unordered_map>
#include <vector>

#include "platform/engine/core/Engine.h"
#include "platform/engine/core/SystemOrder.h"

namespace engine {

class Animator;
class BoneRig;
class ClipPlayer;

/// Advances every active, enabled Animator and ClipPlayer once per frame, in the engine's
/// animation phase (after routines, before lateUpdate). Components register themselves.
class AnimationSystem : public EngineSystem {
  public:
    /// `deltaTime` is the frame's scaled time in seconds; unscaled players read real time.
    int order() const override { return SystemOrder::Animation; }
    void animate(float deltaTime) override;
    void objectDestroyed(SceneObject& object) override;

    void add(Animator& animator);
    void remove(Animator& animator);
    void add(ClipPlayer& player);
    void remove(ClipPlayer& player);
    /// Registered animators (active and enabled ones).
    std::size_t animatorCount() const;

    /// Tells `rig` when `bone` is destroyed, even after the bone was moved out of its model.
    void watchBone(const SceneObject& bone, BoneRig& rig);
    /// Forgets every bone `rig` watches (the rig is going).
    void unwatch(const BoneRig& rig);

  private:
    std::vector<Animator*> animators_;  // null slots are left while iterating, then compacted
    std::vector<ClipPlayer*> players_;
    std::unordered_multimap<const SceneObject*, BoneRig*> bones_;
    bool iterating_ = false;
};

}  // namespace engine
