#include "monetisation/WelcomePageHandler.h"

#include "menus/Upgradepage.h"
#include "platform/engine/core/Engine.h"
#include "platform/engine/core/Log.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/engine/core/StaticState.h"
#include "platform/engine/tween/Tween.h"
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
    instance = this;
    object().setActive(false);
}

void WelcomePageHandler::onDestroy() {
    if (instance == this) instance = nullptr;
}

void WelcomePageHandler::Open() {
    object().setActive(true);
    if (!PopUp) return;
    PopUp->transform().localPosition = glm::vec3(0.0f);
    engine::TweenOptions slide;
    slide.time = 0.4f;
    slide.easing = engine::EaseType::Spring;
    engine::Tween::moveFrom(*PopUp, glm::vec3(0.0f, 1000.0f, 0.0f), slide);
}

void WelcomePageHandler::Close() {
    object().setActive(false);
    if (AdManager::instance) AdManager::instance->LoadFirstScene();
}

void WelcomePageHandler::claimBtnClick() {
    // The gift carries no claim popup, so it goes straight onto the balance; the disabled
    // button keeps it from paying twice in a run.
    int gift = AdManager::instance ? AdManager::instance->WelcomeGiftReward : 0;
    Upgradepage::Addcash(gift);
    engine::Log::info("------ welcome gift: " + std::to_string(gift) + " coins ------");
    if (ClaimBtn) ClaimBtn->interactable = false;
    if (Claimlabel) Claimlabel->text = Claimedtext;
    Close();
}

void WelcomePageHandler::Acceptbuttonclicked() {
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
