#pragma once
#include "platform/engine/core/Component.h"

/// Registers the intro camera of the scene.
class Introcam : public engine::Behaviour {
    PRIMAL_COMPONENT(Introcam)
  public:
    static Introcam* Obj;
    void awake() override;
    void onDestroy() override;
};
