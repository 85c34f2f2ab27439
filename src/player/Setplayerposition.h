#pragma once
#include "platform/engine/core/Component.h"

/// A marker that moves the player to its own pose when the mission starts.
class Setplayerposition : public engine::Behaviour {
    PRIMAL_COMPONENT(Setplayerposition)
  public:
    void start() override;
};
