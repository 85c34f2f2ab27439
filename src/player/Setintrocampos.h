#pragma once
#include "platform/engine/core/Component.h"

/// A marker that moves the intro camera to its own pose when the mission starts.
class Setintrocampos : public engine::Behaviour {
    PRIMAL_COMPONENT(Setintrocampos)
  public:
    void start() override;
};
