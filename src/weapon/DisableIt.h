#pragma once
#include "platform/engine/core/Component.h"

/// Hides its object one second after each activation.
class DisableIt : public engine::Behaviour {
    PRIMAL_COMPONENT(DisableIt)
  public:
    static void bindMethods(engine::MethodTable& t);
    void DisableMe();
    void onEnable() override;
};
