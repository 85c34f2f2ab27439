#pragma once
#include "platform/engine/core/Component.h"

/// Switches its object's canvas and its ray caster on and off with the object, so a hidden
/// canvas neither draws nor catches touches.
class Canvashandler : public engine::Behaviour {
    PRIMAL_COMPONENT(Canvashandler)
  public:
    void onEnable() override;
    void onDisable() override;

  private:
    void Setcanvas(bool on);
};
