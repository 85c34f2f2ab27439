#pragma once
#include "platform/engine/core/Component.h"

/// A button that opens the game's Twitter page, paying RewardCoins.
class TwitterFollowHandler : public engine::Behaviour {
    PRIMAL_COMPONENT(TwitterFollowHandler)
  public:
    int RewardCoins = 0;  // paid 2 s after the click; 0 pays nothing
    void start() override;
};
