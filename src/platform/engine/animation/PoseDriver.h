#pragma once
#include <span>

namespace engine {

class Animator;
struct AnimatorState;

/// What one layer of an animator plays this frame, for pose drivers.
struct AnimatorLayerPose {
    const AnimatorState* current = nullptr;  // null when the layer has no states
    float currentTime = 0.0f;                // normalised, growing past 1 as in AnimatorStateInfo
    const AnimatorState* next = nullptr;     // the state blended in, or null
    float nextTime = 0.0f;
    float blend = 0.0f;   // weight of `next`, 0..1 during a transition
    float weight = 1.0f;  // the layer's weight
};

/// Poses bones from what an animator plays. A component implementing it on the animator's own
/// object is called every frame right after that animator advanced (also while the time scale
/// is 0, so the pose is rewritten rather than left to drift).
class PoseDriver {
  public:
    virtual ~PoseDriver() = default;
    /// Sets bone transforms for `layers` (index = layer index) of `animator`.
    virtual void applyPose(const Animator& animator, std::span<const AnimatorLayerPose> layers) = 0;
};

}  // namespace engine
