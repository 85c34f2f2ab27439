#pragma once
#include "platform/engine/core/Component.h"
#include "platform/engine/core/Ref.h"

namespace engine {

class Transform;

/// A depth-of-field image effect for the perspective camera on the same object: once that
/// camera has drawn, what lies nearer or farther than the focus is blurred by its distance
/// from the focus. Costs a depth copy and one gather pass while enabled, nothing otherwise.
class DepthOfFieldEffect : public Behaviour {
    PRIMAL_COMPONENT(DepthOfFieldEffect)
  public:
    float focalDistance = 10.0f;    ///< metres in front of the camera that are sharp
    Ref<Transform> focalTransform;  ///< when set, the focus follows this object instead
    float focalSize = 1.0f;         ///< metres around the focus that stay sharp
    float aperture = 1.0f;  ///< how fast blur grows: full blur at (1 / aperture) x the focal
                            ///< distance beyond the sharp range
    float maxBlur = 6.0f;   ///< blur radius in pixels of a 720-pixel-high screen at full blur

    /// The focus in metres along the view of `camera` (its own transform), never below 0.01.
    float focusDistanceFrom(const Transform& camera) const;
};

}  // namespace engine
