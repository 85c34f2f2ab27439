#pragma once
#include "platform/engine/core/Component.h"

/// A button that shares the game's link, paying RewardCoins.
class FBShareHandler : public engine::Behaviour {
    PRIMAL_COMPONENT(FBShareHandler)
  public:
    int RewardCoins = 0;  // paid 2 s after the click; 0 pays nothing
    void start() override;
};
