/*
 * Runs a popup that pays cash once per opening and shows one of several looks. It hides itself on
 * waking but stays subscribed to the manager's session offers, and an offer that passes its checks
 * opens it. Both ways of collecting end in one shared step that credits the cash, refreshes the
 * menu and closes the popup. The open flag holds this together: opening sets it, closing clears
 * it, and each payout checks it first.
 */
#include "menus/Dailyrewardscript.h"

#include "menus/Menupage.h"
#include "menus/Popuplooks.h"
#include "menus/Upgradepage.h"
#include "platform/engine/audio/AudioSource.h"
#include "platform/engine/core/Engine.h"
#include "platform/engine/core/Log.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/engine/core/StaticState.h"
#include "platform/services/Prefs.h"
#include "shell/AdManager.h"

Dailyrewardscript* Dailyrewardscript::Obj = nullptr;

PRIMAL_STATIC_RESET(Dailyrewardscript, Dailyrewardscript::Obj = nullptr);

void Dailyrewardscript::bindMethods(engine::MethodTable& t) {
    PRIMAL_BIND(t, Dailyrewardscript, EnableDailyrewardpopup);
    PRIMAL_BIND(t, Dailyrewardscript, Open);
    PRIMAL_BIND(t, Dailyrewardscript, ClaimRewardbuttonfunction);
    PRIMAL_BIND(t, Dailyrewardscript, Watchvideorewardbuttonfunction);
}

void Dailyrewardscript::awake() {
    Obj = this;
    Popuptype = Popuplooks::Stored(kRotationKey, Rewardpopuptypes);
    Popuplooks::HideAll(Rewardpopuptypes);
    if (AdManager::instance)
        listener_ =
            AdManager::instance->Sessionpopups.addListener([this] { EnableDailyrewardpopup(); });
    Popupopened = false;
    object().setActive(false);
}

void Dailyrewardscript::start() {
    // Built before the game manager woke (another scene's popup): join its offers now.
    if (!listener_ && AdManager::instance)
        listener_ =
            AdManager::instance->Sessionpopups.addListener([this] { EnableDailyrewardpopup(); });
}

void Dailyrewardscript::onDestroy() {
    // The listener captures this object, so it has to leave the manager's list before the object
    // is gone. A zero listener_ means nothing is subscribed.
    if (listener_ && AdManager::instance)
        AdManager::instance->Sessionpopups.removeListener(listener_);
    listener_ = 0;
    // A newer instance may already have put itself in Obj, and that pointer must outlast this one.
    if (Obj == this) Obj = nullptr;
}

void Dailyrewardscript::EnableDailyrewardpopup() {
    AdManager* manager = AdManager::instance;
    // The manager filters its offers already; this keeps a direct call to the same rules.
    int session = manager ? manager->SessionCount : services::Prefs::GetInt("SessionCount", 0);
    // A SessionCount of 1 opens nothing, 2 can. Without a manager the stored count decides, and a
    // missing one reads as 0.
    if (session <= 1 || (manager && manager->Sessionpopupopened) || Popupopened) return;
    Open();
}

void Dailyrewardscript::Open() {
    object().setActive(true);
    Popupopened = true;
    timervalue = 0.0f;
    // The next run shows the next look, whether or not this one pays out.
    const int shown = Popuplooks::ShowAndAdvance(kRotationKey, Rewardpopuptypes, Popuptype);
    for (auto& b : Allclaimsbuttons)
        if (b) b->setActive(false);
    // Closing does not clear this flag, so further offers are refused for as long as it stays set.
    if (AdManager::instance) AdManager::instance->Sessionpopupopened = true;
    if (Soundsource && Opensound) Soundsource->playOneShot(Opensound);
    engine::Log::info("------ daily reward opened (look " + std::to_string(shown) + ") ------");
}

void Dailyrewardscript::ClaimRewardbuttonfunction() {
    if (!Popupopened) return;  // a second tap in the same frame must not pay twice
    Reward(kClaimCash);
}

void Dailyrewardscript::Watchvideorewardbuttonfunction() {
    if (!Popupopened || !AdManager::instance) return;
    // The result comes back through a callback. Obj is static, so comparing it first reads no
    // member of a popup that has been destroyed; Popupopened is read only after that. If the
    // player claimed the 1000 while the video was pending, the flag is already false and the 2000
    // is not added.
    AdManager::instance->ShowRewardVideoWithCallback([this](bool rewarded) {
        // Only a video watched to its end pays; the popup may have gone meanwhile.
        if (!rewarded || Obj != this || !Popupopened) return;
        Reward(kVideoCash);
    });
}

void Dailyrewardscript::Reward(int cash) {
    Upgradepage::Addcash(cash);
    if (Menupage::Obj) Menupage::Obj->CheckAvailablecoins();
    if (Soundsource && Rewardsound) Soundsource->playOneShot(Rewardsound);
    engine::Log::info("------ daily reward: " + std::to_string(cash) + " cash ------");
    Close();
}

// Clearing the flag here is what makes any further claim or late video result pay nothing.
void Dailyrewardscript::Close() {
    Popupopened = false;
    timervalue = 0.0f;
    object().setActive(false);
}

void Dailyrewardscript::lateUpdate() {
    if (Popupopened)
        Popuplooks::RevealButtonsAfter(kButtonDelaySeconds, timervalue, Allclaimsbuttons);
}
