/*
 * Routes this button's click, with its coin reward, to the game manager if there is one.
 */
#include "monetisation/TwitterFollowHandler.h"

#include "monetisation/Actionbutton.h"
#include "shell/AdManager.h"

void TwitterFollowHandler::start() {
    Attachclick(*this, [this] {
        if (AdManager::instance) AdManager::instance->TwitterFollow(RewardCoins);
    });
}
