/*
 * Runs the rating popup from the choice of stars to the stored result. Open clears the last
 * choice, StarClick decides which of two buttons to offer, and either button stores "IsRated",
 * fires RateSuccessCallBack and ends in Close. The event is static, so rate buttons can listen
 * whether or not a popup exists.
 */
#include "monetisation/RatePopHandler.h"

#include "monetisation/Popupentrance.h"
#include "platform/engine/core/Log.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/engine/core/StaticState.h"
#include "platform/engine/ui/Text.h"
#include "platform/services/Browser.h"
#include "platform/services/Prefs.h"
#include "shell/AdManager.h"

RatePopHandler* RatePopHandler::instance = nullptr;
engine::UiEvent<> RatePopHandler::RateSuccessCallBack;

PRIMAL_STATIC_RESET(RatePopHandler, {
    RatePopHandler::instance = nullptr;
    RatePopHandler::RateSuccessCallBack.removeAllListeners();
});

namespace {
void show(engine::Ref<engine::SceneObject>& o, bool on) {
    if (o) o->setActive(on);
}
}  // namespace

void RatePopHandler::bindMethods(engine::MethodTable& t) {
    PRIMAL_BIND(t, RatePopHandler, Open);
    PRIMAL_BIND(t, RatePopHandler, StarClick);
    PRIMAL_BIND(t, RatePopHandler, ThankYouClick);
    PRIMAL_BIND(t, RatePopHandler, RateClick);
    PRIMAL_BIND(t, RatePopHandler, Close);
}

void RatePopHandler::awake() {
    instance = this;
    // The popup hides itself, but instance stays set so that it can still be found and opened.
    object().setActive(false);
}

void RatePopHandler::onDestroy() {
    if (instance == this) instance = nullptr;
}

void RatePopHandler::Open() {
    // Stars and both buttons start hidden, so the player has to pick a star before any button
    // appears.
    for (auto& star : FillStars) show(star, false);
    show(ThankYouBtn, false);
    show(RateBtn, false);
    // An empty description leaves the text already on the label.
    if (AdManager::instance && !AdManager::instance->RateDesc.empty() && Desc)
        Desc->text = AdManager::instance->RateDesc;
    object().setActive(true);
    if (PopUp) Popupentrance::Slidein(*PopUp);
}

void RatePopHandler::StarClick(int StarCount) {
    show(RateBtn, false);
    show(ThankYouBtn, false);
    // StarCount counts from 1 and the stars from 0, so a count of 3 fills stars 0, 1 and 2.
    for (std::size_t i = 0; i < FillStars.size(); ++i)
        show(FillStars[i], static_cast<int>(i) < StarCount);
    // Three stars or fewer bring up the thank-you button, four or more the one that opens the
    // store page.
    show(StarCount < 4 ? ThankYouBtn : RateBtn, true);
}

void RatePopHandler::ThankYouClick() {
    // This path counts as rated too, although no store page opens, so the outside rate buttons go
    // dull.
    services::Prefs::SetString("IsRated", "true");
    RateSuccessCallBack.invoke();
    Close();
}

void RatePopHandler::RateClick() {
    services::Prefs::SetString("IsRated", "true");
    AdManager* manager = AdManager::instance;
    // If the store page fails to open, the error is logged and the rest still runs: the coins, the
    // callback and the closing.
    try {
        services::Browser::current().openStorePage(
            manager ? manager->Applicationid : std::string(services::Application::kIdentifier));
    } catch (const std::exception& e) {
        engine::Log::error(std::string("------ RateClick: store page: ") + e.what() + " ------");
    }
    // The routine is started on the manager rather than here, because Close deactivates this
    // object before the 2 s are over. A RateCoins of 0 starts none.
    if (manager && manager->RateCoins > 0)
        manager->startRoutine(manager->AddCoinsWithDelay(2.0f, manager->RateCoins,
                                                         AdManager::RewardDescType::Rating));
    RateSuccessCallBack.invoke();
    Close();
}

void RatePopHandler::Close() {
    // Both buttons finish through Close, so the manager hears that the check is done whichever one
    // was pressed.
    if (AdManager::instance) AdManager::instance->RatePopupCheckDone();
    object().setActive(false);
}
