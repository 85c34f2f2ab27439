/*
 * Pays coin rewards and decides whether the player sees a claim popup for them.
 * VideoRewardCallback takes the reward's type and amount from the game manager and passes plain
 * coin rewards on to AddCoins, the one place here that credits anything. Callers reach the
 * component through the static instance, set in awake.
 */
#include "monetisation/RewardCallbacksHandler.h"

#include "menus/Menupage.h"
#include "menus/Upgradepage.h"
#include "monetisation/CoinsClaimPopHandler.h"
#include "platform/engine/core/Log.h"
#include "platform/engine/core/StaticState.h"

RewardCallbacksHandler* RewardCallbacksHandler::instance = nullptr;

PRIMAL_STATIC_RESET(RewardCallbacksHandler, RewardCallbacksHandler::instance = nullptr);

void RewardCallbacksHandler::awake() {
    instance = this;
}

void RewardCallbacksHandler::onDestroy() {
    // Clears the pointer only if it is still this object, so a newer instance that has taken over
    // stays reachable.
    if (instance == this) instance = nullptr;
}

void RewardCallbacksHandler::VideoRewardCallback(bool isRewarded) {
    if (!isRewarded) return;
    AdManager* m = AdManager::instance;
    if (!m) return;
    switch (m->VideoRewardType) {
        case AdManager::RewardType::Coins:
            AddCoins(m->VideoRewardCoins, AdManager::RewardDescType::WatchVideo,
                     AdManager::RewardType::Coins);
            break;
        // These two types only leave a log line and credit nothing.
        case AdManager::RewardType::DoubleCoins:
        case AdManager::RewardType::Resume:
            engine::Log::info("------ video reward without a waiting page: nothing to pay ------");
            break;
        case AdManager::RewardType::WelcomeGift:
        case AdManager::RewardType::WatchVideoAgain:
            break;
    }
}

void RewardCallbacksHandler::AddCoins(int coins, AdManager::RewardDescType rewardDescType,
                                      AdManager::RewardType rewardType) {
    // The credit comes first, so the coins are paid on every path below, with or without a popup.
    Upgradepage::Addcash(coins);
    if (Menupage::Obj) Menupage::Obj->CheckAvailablecoins();
    if (rewardType == AdManager::RewardType::WelcomeGift ||
        rewardType == AdManager::RewardType::WatchVideoAgain)
        return;
    // The popup is told the amount only to present it; without one the credit above still stands.
    if (CoinsClaimPopHandler::instance) {
        CoinsClaimPopHandler::instance->Open(coins, rewardDescType);
        return;
    }
    engine::Log::info("------ coins-claim popup not available: " + std::to_string(coins) +
                      " coins credited ------");
}
