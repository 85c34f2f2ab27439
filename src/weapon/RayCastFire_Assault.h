#pragma once
#include "platform/engine/core/Component.h"
#include "platform/engine/core/Ref.h"

namespace engine {
class SceneObject;
}

/// The assault guns' resolver: each ray scatters by `inaccuracy`, and only terrain hits
/// matter, each leaving a "BulletShot" mark on what it hit.
class RayCastFire_Assault : public engine::Behaviour {
    PRIMAL_COMPONENT(RayCastFire_Assault)
  public:
    static void bindMethods(engine::MethodTable& t);

    static constexpr float kRange = 500.0f;

    int projectilecount = 1;
    float inaccuracy = 0.1f;
    engine::Ref<engine::SceneObject> impactnormal;  // the mark's template

    void fire();
};
