/*
 * Runs the share popup: it hides itself on creation, is shown by Open, and on a share click starts
 * the share, schedules the coins and closes.
 */
#include "monetisation/SharePopHandler.h"

#include "monetisation/Popupentrance.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/engine/core/StaticState.h"
#include "platform/engine/ui/Text.h"
#include "platform/services/Prefs.h"
#include "shell/AdManager.h"

SharePopHandler* SharePopHandler::instance = nullptr;

PRIMAL_STATIC_RESET(SharePopHandler, SharePopHandler::instance = nullptr);

void SharePopHandler::bindMethods(engine::MethodTable& t) {
    PRIMAL_BIND(t, SharePopHandler, Open);
    PRIMAL_BIND(t, SharePopHandler, ShareClick);
    PRIMAL_BIND(t, SharePopHandler, Close);
}

void SharePopHandler::awake() {
    instance = this;
    // Hidden only after instance is set, so other code can find the inactive popup and open it.
    object().setActive(false);
}

void SharePopHandler::onDestroy() {
    if (instance == this) instance = nullptr;
}

void SharePopHandler::Open() {
    // An empty ShareDesc keeps the text the label already has.
    if (AdManager::instance && !AdManager::instance->ShareDesc.empty() && Desc)
        Desc->text = AdManager::instance->ShareDesc;
    object().setActive(true);
    if (PopUp) Popupentrance::Slidein(*PopUp);
    if (CloseBtn) Popupentrance::Holdback(*CloseBtn, Popupentrance::kCloseDelaySeconds, 0.5f);
}

void SharePopHandler::ShareClick() {
    services::Prefs::SetString("IsFBShared", "true");
    if (AdManager* m = AdManager::instance) {
        m->FacebookShare(0);
        // An amount of zero or less starts no routine. The routine runs on the game manager, not
        // on this popup, because Close deactivates this object right afterwards while the payment
        // still has 2 seconds to wait.
        if (m->ShareCoins > 0)
            m->startRoutine(
                m->AddCoinsWithDelay(2.0f, m->ShareCoins, AdManager::RewardDescType::Sharing));
    }
    Close();
}

void SharePopHandler::Close() {
    object().setActive(false);
}
