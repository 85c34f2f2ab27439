#pragma once
#include "platform/engine/core/Component.h"

/// A button that opens the game's Facebook page (a like), paying RewardCoins.
class FBLikeHandler : public engine::Behaviour {
    PRIMAL_COMPONENT(FBLikeHandler)
  public:
    int RewardCoins = 0;  // paid 2 s after the click; 0 pays nothing
    void start() override;
};
