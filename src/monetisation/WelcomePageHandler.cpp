/*
 * Drives a page that hides itself on creation, is shown by Open and leaves through Close, which
 * also asks the ad manager for the first scene. Claiming pays the gift and accepting pays nothing,
 * yet both end in Close. Two stored keys are in play: kClaimedKey guards the payment, while the
 * accept button writes a separate one.
 */
#include "monetisation/WelcomePageHandler.h"

#include "menus/Upgradepage.h"
#include "monetisation/Popupentrance.h"
#include "monetisation/RewardCallbacksHandler.h"
#include "platform/engine/core/Engine.h"
#include "platform/engine/core/Log.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/engine/core/StaticState.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/Text.h"
#include "platform/services/Prefs.h"
#include "shell/AdManager.h"

WelcomePageHandler* WelcomePageHandler::instance = nullptr;

PRIMAL_STATIC_RESET(WelcomePageHandler, WelcomePageHandler::instance = nullptr);

void WelcomePageHandler::bindMethods(engine::MethodTable& t) {
    PRIMAL_BIND(t, WelcomePageHandler, Open);
    PRIMAL_BIND(t, WelcomePageHandler, Close);
    PRIMAL_BIND(t, WelcomePageHandler, claimBtnClick);
    PRIMAL_BIND(t, WelcomePageHandler, Acceptbuttonclicked);
    PRIMAL_BIND(t, WelcomePageHandler, Closeappclicked);
    PRIMAL_BIND(t, WelcomePageHandler, Termsbuttonclicked);
    PRIMAL_BIND(t, WelcomePageHandler, Privacypolicyclicked);
}

void WelcomePageHandler::awake() {
    // Set before hiding, because the hidden page is opened later through this pointer.
    instance = this;
    object().setActive(false);
}

void WelcomePageHandler::onDestroy() {
    // A newer page may already have taken the pointer, so only its own entry is cleared.
    if (instance == this) instance = nullptr;
}

void WelcomePageHandler::Open() {
    object().setActive(true);
    // A gift claimed in an earlier run shows as taken as soon as the page appears.
    if (services::Prefs::HasKey(kClaimedKey)) Showclaimed();
    if (PopUp) Popupentrance::Slidein(*PopUp);
}

void WelcomePageHandler::Showclaimed() {
    if (ClaimBtn) ClaimBtn->interactable = false;
    if (Claimlabel) Claimlabel->text = Claimedtext;
}

void WelcomePageHandler::Close() {
    object().setActive(false);
    if (AdManager::instance) AdManager::instance->LoadFirstScene();
}

void WelcomePageHandler::claimBtnClick() {
    // Once per installation: a claim, then "exit" and a new start, must not pay again.
    if (services::Prefs::HasKey(kClaimedKey)) {
        Showclaimed();
        return;
    }
    int gift = AdManager::instance ? AdManager::instance->WelcomeGiftReward : 0;
    {
        // The gift and its record land together or not at all.
        services::StoreTransaction claim(services::Prefs::store());
        // Without a reward handler the coins are added directly, so the claim does not depend on
        // one.
        if (RewardCallbacksHandler::instance)
            RewardCallbacksHandler::instance->AddCoins(gift, AdManager::RewardDescType::WelcomeGift,
                                                       AdManager::RewardType::WelcomeGift);
        else
            Upgradepage::Addcash(gift);
        services::Prefs::SetString(kClaimedKey, "true");
    }
    // The transaction object is already gone here, so the page changes only after the block is
    // finished.
    engine::Log::info("------ welcome gift: " + std::to_string(gift) + " coins ------");
    Showclaimed();
    Close();
}

void WelcomePageHandler::Acceptbuttonclicked() {
    // Written before Close, so the key is in place when the first scene is asked for; menu-ad
    // loading opens the menu only once it reads "true".
    services::Prefs::SetString("IsGotWelcomeGift", "true");
    Close();
}

void WelcomePageHandler::Closeappclicked() {
    engine::Engine::current().quit();
}

void WelcomePageHandler::Termsbuttonclicked() {
    if (AdManager::instance) AdManager::instance->Termsofserviceuttonfunction();
}

void WelcomePageHandler::Privacypolicyclicked() {
    if (AdManager::instance) AdManager::instance->Privacypolicybuttonfunction();
}
