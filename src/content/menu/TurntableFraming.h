#pragma once
#include "platform/engine/core/Component.h"
#include "platform/engine/core/Ref.h"

namespace engine {
class Transform;
}  // namespace engine

namespace content {

/// Keeps the armoury camera's sideways view at least as wide as on a 16:9 screen, so on a
/// squarer window the gun and turntable keep their place between the page's arrows instead of
/// growing under them; on a wider one it stretches the lit wall behind them sideways with the
/// view, which would otherwise end inside the picture. Sits on the object of the camera it
/// frames.
class TurntableFraming : public engine::Behaviour {
    PRIMAL_COMPONENT(TurntableFraming)
  public:
    float wideFieldOfView = 36.0f;  // vertical degrees at 16:9 and wider
    float wideAspect = 16.0f / 9.0f;
    engine::Ref<engine::Transform> backdrop;  // the wall, its local x scale 1 at 16:9

    /// The vertical field of view, in degrees, for a view of `aspect` (width over height).
    float fieldOfViewFor(float aspect) const;

    void lateUpdate() override;
};

}  // namespace content
