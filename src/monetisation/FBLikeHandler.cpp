/*
 * Passes RewardCoins to FBLike as it stands at the click, not at start.
 */
#include "monetisation/FBLikeHandler.h"

#include "monetisation/Actionbutton.h"
#include "shell/AdManager.h"

void FBLikeHandler::start() {
    Attachclick(*this, [this] {
        if (AdManager::instance) AdManager::instance->FBLike(RewardCoins);
    });
}
