#pragma once
#include "platform/engine/core/Component.h"

/// A button that opens the game's Instagram page, paying RewardCoins.
class InstagramFollowHandler : public engine::Behaviour {
    PRIMAL_COMPONENT(InstagramFollowHandler)
  public:
    int RewardCoins = 0;  // paid 2 s after the click; 0 pays nothing
    void start() override;
};
