/*
 * Routes this button's click to the game manager; without one, the click does nothing.
 */
#include "monetisation/ShowAchHandler.h"

#include "monetisation/Actionbutton.h"
#include "shell/AdManager.h"

void ShowAchHandler::start() {
    Attachclick(*this, [this] {
        if (AdManager::instance) AdManager::instance->ShowAchievements();
    });
}
