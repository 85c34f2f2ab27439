/*
 * Keeps a rate button in step with the stored "IsRated" value. start reads that value once and
 * attaches the click only if the player has not rated yet. A rating given later in the run arrives
 * through the popup's static success event, which is listened to only while the button is enabled.
 */
#include "monetisation/RateBtnHandler.h"

#include "monetisation/RatePopHandler.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/engine/ui/Button.h"
#include "platform/services/Prefs.h"
#include "shell/AdManager.h"

void RateBtnHandler::bindMethods(engine::MethodTable& t) {
    PRIMAL_BIND(t, RateBtnHandler, RateClicked);
    PRIMAL_BIND(t, RateBtnHandler, Ratesuccess);
}

void RateBtnHandler::onEnable() {
    engine::Ref<RateBtnHandler> self(this);
    listener_ = RatePopHandler::RateSuccessCallBack.addListener([self] {
        if (self) self->Ratesuccess();
    });
}

void RateBtnHandler::onDisable() {
    if (listener_) RatePopHandler::RateSuccessCallBack.removeListener(listener_);
    // Zero stands for no listener, so a further disable removes nothing.
    listener_ = 0;
}

void RateBtnHandler::start() {
    auto* button = object().getComponent<engine::Button>();
    if (!button) return;
    // The value is stored as text, and RatePopHandler writes exactly "true"; any other text counts
    // as not rated.
    if (services::Prefs::GetString("IsRated", "false") == "true") {
        button->interactable = false;
        return;
    }
    button->interactable = true;
    engine::Ref<RateBtnHandler> self(this);
    button->addListener([self] {
        if (self) self->RateClicked();
    });
}

void RateBtnHandler::RateClicked() {
    if (AdManager::instance) AdManager::instance->ShowRatePopUp();
}

void RateBtnHandler::Ratesuccess() {
    if (auto* button = object().getComponent<engine::Button>()) button->interactable = false;
}
