#pragma once
#include "platform/engine/core/Component.h"

/// The leaderboard button (the game keeps no leaderboard service: nothing opens).
class ShowLBHandler : public engine::Behaviour {
    PRIMAL_COMPONENT(ShowLBHandler)
  public:
    void start() override;
};
