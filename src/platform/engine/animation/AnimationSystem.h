#pragma once
#include <cstddef>
#include <vector>

#include "platform/engine/core/Engine.h"

namespace engine {

class Animator;
class ClipPlayer;

/// Advances every active, enabled Animator and ClipPlayer once per frame, in the engine's
/// animation phase (after routines, before lateUpdate). Components register themselves.
class AnimationSystem : public EngineSystem {
  public:
    /// `deltaTime` is the frame's scaled time in seconds; unscaled players read real time.
    void animate(float deltaTime) override;
    void objectDestroyed(SceneObject& object) override;

    void add(Animator& animator);
    void remove(Animator& animator);
    void add(ClipPlayer& player);
    void remove(ClipPlayer& player);
    /// Registered animators (active and enabled ones).
    std::size_t animatorCount() const;

  private:
    std::vector<Animator*> animators_;  // null slots are left while iterating, then compacted
    std::vector<ClipPlayer*> players_;
    bool iterating_ = false;
};

}  // namespace engine
