/*
 * Reads both the manager and RewardCoins at the click, so later changes to either count.
 */
#include "monetisation/InstagramFollowHandler.h"

#include "monetisation/Actionbutton.h"
#include "shell/AdManager.h"

void InstagramFollowHandler::start() {
    Attachclick(*this, [this] {
        if (AdManager::instance) AdManager::instance->InstagramFollow(RewardCoins);
    });
}
