#pragma once
#include "platform/engine/core/Component.h"
#include "shell/AdManager.h"

/// Coin credits of the ad framework: what a rewarded video pays when nobody waits for its
/// outcome, and every reward credit with its coins-claim popup. Lives for the whole run.
class RewardCallbacksHandler : public engine::Behaviour {
    PRIMAL_COMPONENT(RewardCallbacksHandler)
  public:
    static RewardCallbacksHandler* instance;

    /// Outcome of a rewarded video that had no pending callback.
    void VideoRewardCallback(bool isRewarded);
    /// Credits `coins` and, unless the reward is a welcome gift or a second video, opens the
    /// coins-claim popup (without one, a log line says it would have opened).
    void AddCoins(int coins, AdManager::RewardDescType rewardDescType,
                  AdManager::RewardType rewardType);

    void awake() override;
    void onDestroy() override;
};
