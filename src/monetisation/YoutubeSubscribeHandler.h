#pragma once
#include "platform/engine/core/Component.h"

/// A button that opens the game's YouTube channel, paying RewardCoins.
class YoutubeSubscribeHandler : public engine::Behaviour {
    PRIMAL_COMPONENT(YoutubeSubscribeHandler)
  public:
    int RewardCoins = 0;  // paid 2 s after the click; 0 pays nothing
    void start() override;
};
