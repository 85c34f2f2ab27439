/*
 * Shows the popup that thanks the player for a reward and offers a further video for more coins.
 * The object hides itself in awake(), Open() fills in the texts and shows it, and Close() hides it
 * again. WatchVideoClick() asks AdManager for the video and pays in the callback, which may run
 * after the popup is gone.
 */
#include "monetisation/CoinsClaimPopHandler.h"

#include <string>

#include "monetisation/Popupentrance.h"
#include "monetisation/RewardCallbacksHandler.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/engine/core/StaticState.h"
#include "platform/engine/ui/Text.h"

CoinsClaimPopHandler* CoinsClaimPopHandler::instance = nullptr;

PRIMAL_STATIC_RESET(CoinsClaimPopHandler, CoinsClaimPopHandler::instance = nullptr);

void CoinsClaimPopHandler::bindMethods(engine::MethodTable& t) {
    PRIMAL_BIND(t, CoinsClaimPopHandler, Close);
    PRIMAL_BIND(t, CoinsClaimPopHandler, WatchVideoClick);
}

void CoinsClaimPopHandler::awake() {
    // Stored before the object is deactivated, so other code can reach the hidden popup and call
    // Open().
    instance = this;
    object().setActive(false);
}

void CoinsClaimPopHandler::onDestroy() {
    if (instance == this) instance = nullptr;
}

void CoinsClaimPopHandler::Open(int Coins, AdManager::RewardDescType rewardType) {
    using D = AdManager::RewardDescType;
    object().setActive(true);
    // The popup's parts are optional: each is tested before use, and a missing one is skipped.
    if (PopUp) Popupentrance::Slidein(*PopUp);
    if (CloseBtn) Popupentrance::Holdback(*CloseBtn, Popupentrance::kCloseDelaySeconds, 0.5f);
    if (Desc) {
        switch (rewardType) {
            case D::WatchVideo:
                Desc->text = "Thank you for Watching!";
                break;
            case D::Sharing:
                Desc->text = "Thank you for Sharing!";
                break;
            case D::Rating:
                Desc->text = "Thank you for Rating!";
                break;
            case D::Following:
                Desc->text = "Thank you for Following!";
                break;
            case D::Notification:
            case D::Other:
                Desc->text.clear();
                break;
            case D::WelcomeGift:
                break;
        }
    }
    // Open() only displays the amount: with Coins at 50 this reads "Your reward 50 Coins", and no
    // coins are added here.
    if (RewardDesc) RewardDesc->text = "Your reward " + std::to_string(Coins) + " Coins";
    if (Videocoinstext && AdManager::instance)
        Videocoinstext->text =
            "+" + std::to_string(AdManager::instance->RewardToWatchAnotherVideo) + " COINS";
}

void CoinsClaimPopHandler::Close() {
    object().setActive(false);
}

void CoinsClaimPopHandler::WatchVideoClick() {
    AdManager* manager = AdManager::instance;
    if (!manager) return;
    engine::Ref<CoinsClaimPopHandler> self(this);
    manager->ShowRewardVideoWithCallback([self](bool rewarded) {
        // Looked up again because the manager may have gone while the video ran. Without a reward
        // nothing is paid and the popup stays as it is.
        AdManager* m = AdManager::instance;
        if (!rewarded || !m) return;
        int coins = m->RewardToWatchAnotherVideo;
        // A second video pays without a second claim popup.
        if (RewardCallbacksHandler::instance)
            RewardCallbacksHandler::instance->AddCoins(coins, AdManager::RewardDescType::WatchVideo,
                                                       AdManager::RewardType::WatchVideoAgain);
        m->ShowToast(std::to_string(coins) + " coins added successfully");
        // Only closing depends on the popup still existing; the coins have been handled by then.
        if (self) self->Close();
        m->ShowToast(std::to_string(coins) + " Coins added successfully");
    });
}
