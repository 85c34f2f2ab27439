/*
 * Looks up the manager at the click; without one, nothing is shared or paid.
 */
#include "monetisation/FBShareHandler.h"

#include "monetisation/Actionbutton.h"
#include "shell/AdManager.h"

void FBShareHandler::start() {
    Attachclick(*this, [this] {
        if (AdManager::instance) AdManager::instance->FacebookShare(RewardCoins);
    });
}
