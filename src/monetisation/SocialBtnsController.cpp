/*
 * Shows one social button at a time and moves through the services in a stored rotation. Open
 * fills in the coin labels and calls GetBtnDisplay, which hides all four buttons, shows the first
 * unused service from the stored index on, and stores the index after it. A click passes the
 * reward to the game manager and then picks the next button. The used keys are only read here.
 */
#include "monetisation/SocialBtnsController.h"

#include <string>

#include "platform/engine/core/SceneObject.h"
#include "platform/engine/core/StaticState.h"
#include "platform/engine/ui/Text.h"
#include "platform/services/Prefs.h"
#include "shell/AdManager.h"

SocialBtnsController* SocialBtnsController::instance = nullptr;

PRIMAL_STATIC_RESET(SocialBtnsController, SocialBtnsController::instance = nullptr);

void SocialBtnsController::bindMethods(engine::MethodTable& t) {
    PRIMAL_BIND(t, SocialBtnsController, Open);
    PRIMAL_BIND(t, SocialBtnsController, Close);
    PRIMAL_BIND(t, SocialBtnsController, GetBtnDisplay);
    PRIMAL_BIND(t, SocialBtnsController, FacebookBtnClick);
    PRIMAL_BIND(t, SocialBtnsController, YoutubeBtnClick);
    PRIMAL_BIND(t, SocialBtnsController, TwitterBtnClick);
    PRIMAL_BIND(t, SocialBtnsController, InstagramBtnClick);
}

void SocialBtnsController::awake() {
    instance = this;
}

void SocialBtnsController::onEnable() {
    // Opening activates the object, which lands here again.
    if (!opening_) Open();
}

void SocialBtnsController::onDestroy() {
    if (instance == this) instance = nullptr;
}

// Every index other than 0, 1 and 2 yields Instagram, so callers must keep to 0 to 3.
engine::Ref<engine::SceneObject>& SocialBtnsController::Button(int service) {
    switch (service) {
        case 0:
            return FacebookBtn;
        case 1:
            return YoutubeBtn;
        case 2:
            return TwitterBtn;
        default:
            return InstagramBtn;
    }
}

void SocialBtnsController::Open() {
    // The flag is up only during setActive, which keeps onEnable from starting a second Open
    // inside this one.
    opening_ = true;
    object().setActive(true);
    opening_ = false;
    auto coins = [](engine::Ref<engine::Text>& text, int value) {
        if (text) text->text = std::to_string(value);
    };
    coins(FBCoinsTxt, FBRewardCoins);
    coins(YoutubeCoinsTxt, YoutubeRewardCoins);
    coins(TwitterCoinsTxt, TwitterRewardCoins);
    coins(InstagramCoinsTxt, InstagramRewardCoins);
    BtnType = services::Prefs::GetInt(kRotationKey, 0);
    GetBtnDisplay();
}

void SocialBtnsController::GetBtnDisplay() {
    using services::Prefs;
    // All buttons go dark before the early return below, so once every service is used the panel
    // shows none.
    for (int s = 0; s < 4; ++s)
        if (Button(s)) Button(s)->setActive(false);
    IsFoundPossibility = false;
    bool anyLeft = false;
    // A missing key reads as "false", which means unused; any other stored text counts as used.
    for (const char* key : kUsedKeys)
        anyLeft = anyLeft || Prefs::GetString(key, "false") == "false";
    if (!anyLeft) return;
    // At most four steps reach the one service not yet used.
    for (int tries = 0; tries < 5; ++tries) {
        // Say 2 is stored and both Twitter and Instagram are used: the index steps from 2 to 3 to
        // 0, Facebook is shown if unused, and 1 is stored for the next call.
        int s = Prefs::GetInt(kRotationKey, 0);
        if (s < 0 || s > 3) {
            s = 0;
            Prefs::SetInt(kRotationKey, s);
        }
        BtnType = s;
        if (Prefs::GetString(kUsedKeys[s], "false") == "false") {
            if (Button(s)) Button(s)->setActive(true);
            IsFoundPossibility = true;
            // After Instagram this stores 4, not 0; the range check above turns it back to 0 on
            // the next call.
            Prefs::SetInt(kRotationKey, s + 1);
            return;
        }
        // A skipped service wraps at once, so 3 is followed by 0.
        Prefs::SetInt(kRotationKey, s + 1 > 3 ? 0 : s + 1);
    }
}

void SocialBtnsController::FacebookBtnClick() {
    if (AdManager::instance) AdManager::instance->FBLike(FBRewardCoins);
    // The stored index already points past this service, so the search goes on from the one after
    // it.
    GetBtnDisplay();
}

void SocialBtnsController::YoutubeBtnClick() {
    if (AdManager::instance) AdManager::instance->YoutubeSubscribe(YoutubeRewardCoins);
    GetBtnDisplay();
}

void SocialBtnsController::TwitterBtnClick() {
    if (AdManager::instance) AdManager::instance->TwitterFollow(TwitterRewardCoins);
    GetBtnDisplay();
}

void SocialBtnsController::InstagramBtnClick() {
    if (AdManager::instance) AdManager::instance->InstagramFollow(InstagramRewardCoins);
    GetBtnDisplay();
}

void SocialBtnsController::Close() {
    object().setActive(false);
}
