#pragma once
#include "platform/engine/core/Component.h"

/// Hides its object `Timedelay` seconds after each activation.
class Disableit : public engine::Behaviour {
    PRIMAL_COMPONENT(Disableit)
  public:
    static void bindMethods(engine::MethodTable& t);
    float Timedelay = 0.15f;
    void Disableobjnow();
    void onEnable() override;
};
