/*
 * Connects a button click to the subscribe action, reading RewardCoins at click time.
 */
#include "monetisation/YoutubeSubscribeHandler.h"

#include "monetisation/Actionbutton.h"
#include "shell/AdManager.h"

void YoutubeSubscribeHandler::start() {
    Attachclick(*this, [this] {
        if (AdManager::instance) AdManager::instance->YoutubeSubscribe(RewardCoins);
    });
}
