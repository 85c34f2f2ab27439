#pragma once
#include "platform/engine/core/Component.h"

/// Hides its object `destroyAfter` seconds after each activation (pooled effects).
class DestroyAfter : public engine::Behaviour {
    PRIMAL_COMPONENT(DestroyAfter)
  public:
    static void bindMethods(engine::MethodTable& t);
    float destroyAfter = 0.15f;
    void Setfalse();
    void onEnable() override;
};
