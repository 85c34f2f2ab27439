#pragma once
#include <functional>
#include <glm/vec3.hpp>

#include "platform/engine/tween/TweenOptions.h"

namespace engine {

class SceneObject;

/// iTween-style tweens for game code. Times are seconds (scaled unless ignoreTimeScale); the
/// rules on starting, conflicts, deactivation and destruction are TweenSystem's. Calls without
/// a running engine log and return 0.
class Tween {
  public:
    /// Moves the object's position (local unless !isLocal) to `target`.
    static TweenId moveTo(SceneObject& object, const glm::vec3& target,
                          const TweenOptions& options = {});
    /// Puts the object at `from` now and moves it back to its current position.
    static TweenId moveFrom(SceneObject& object, const glm::vec3& from,
                            const TweenOptions& options = {});
    /// Scales the object's local scale to `target`.
    static TweenId scaleTo(SceneObject& object, const glm::vec3& target,
                           const TweenOptions& options = {});
    /// Sets the local scale to `from` now and scales back to the current scale.
    static TweenId scaleFrom(SceneObject& object, const glm::vec3& from,
                             const TweenOptions& options = {});
    /// Fades the object's AlphaTarget components (UI graphics) to `alpha` (0..1).
    static TweenId alphaTo(SceneObject& object, float alpha, const TweenOptions& options = {});
    /// Sets their alpha to `alpha` now and fades each back to its current alpha.
    static TweenId alphaFrom(SceneObject& object, float alpha, const TweenOptions& options = {});
    /// Calls `apply` every frame with a value eased from `from` to `to`.
    static TweenId value(float from, float to, const TweenOptions& options,
                         std::function<void(float)> apply);
    /// As value(), owned by `owner`: cancelled with it, finished when it is found inactive.
    static TweenId value(SceneObject& owner, float from, float to, const TweenOptions& options,
                         std::function<void(float)> apply);

    /// Stops every tween of `object` where it stands (no onComplete).
    static void cancel(SceneObject& object);
    static void cancel(TweenId id);
    /// Whether a tween of `object` runs or waits for its delay.
    static bool isTweening(SceneObject& object);
    /// Whether tween `id` runs or waits.
    static bool isRunning(TweenId id);
    /// Whether any tween runs or waits anywhere.
    static bool anyRunning();
};

}  // namespace engine
