#pragma once
#include "platform/engine/core/Component.h"

/// The achievements button (the game keeps no achievements service: nothing opens).
class ShowAchHandler : public engine::Behaviour {
    PRIMAL_COMPONENT(ShowAchHandler)
  public:
    void start() override;
};
