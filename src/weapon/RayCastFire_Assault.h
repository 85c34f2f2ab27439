#pragma once
#include "platform/engine/core/Component.h"

/// The assault guns' resolver: each ray scatters by `inaccuracy`, and only terrain hits
/// matter, each leaving a "BulletShot" mark where it struck. The marks come from the scene's
/// effect pool (entry `kMarkEntry`): a gun firing ten a second would otherwise leave thousands
/// of objects behind in one mission.
class RayCastFire_Assault : public engine::Behaviour {
    PRIMAL_COMPONENT(RayCastFire_Assault)
  public:
    static void bindMethods(engine::MethodTable& t);

    static constexpr float kRange = 500.0f;
    static constexpr int kMarkEntry = 3;

    int projectilecount = 1;
    float inaccuracy = 0.1f;

    void fire();
};
