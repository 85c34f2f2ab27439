#pragma once
#include "platform/engine/core/Component.h"

namespace engine {

class Transform;

/// Turns its object to face a target (the player's camera) every lateUpdate, so a world
/// canvas such as a health bar reads upright from the camera: the object takes the target's
/// orientation, or only its yaw when `yawOnly`.
class FaceCamera : public Behaviour {
    PRIMAL_COMPONENT(FaceCamera)
  public:
    Ref<Transform> target;  // not owned; null once the target is destroyed
    bool yawOnly = false;

    void lateUpdate() override;
    void remapReferences(const CloneMap& map) override;
};

}  // namespace engine
