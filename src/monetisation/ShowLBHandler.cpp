/*
 * Routes this button's click to the game manager; without one, nothing happens.
 */
#include "monetisation/ShowLBHandler.h"

#include "monetisation/Actionbutton.h"
#include "shell/AdManager.h"

void ShowLBHandler::start() {
    Attachclick(*this, [this] {
        if (AdManager::instance) AdManager::instance->ShowLeaderBoards();
    });
}
