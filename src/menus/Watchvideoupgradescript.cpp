/*
 * Offers one gun for a rewarded video: Open picks the first listed gun not yet owned, fills in its
 * picture and name, and activates the popup's object. From there the object's active state drives
 * everything: onEnable starts the timer, lateUpdate brings the buttons in, and onDisable sends the
 * player home. Winning the gun and pressing close both end by deactivating the object, so the way
 * home is written once, in onDisable. The gun is unlocked inside the ad callback, before the popup
 * hides.
 */
#include "menus/Watchvideoupgradescript.h"

#include <string>

#include "menus/Popuplooks.h"
#include "menus/Upgradepage.h"
#include "platform/engine/audio/AudioSource.h"
#include "platform/engine/core/Engine.h"
#include "platform/engine/core/Log.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/engine/core/StaticState.h"
#include "platform/engine/ui/Text.h"
#include "platform/engine/ui/UiImage.h"
#include "platform/services/Prefs.h"
#include "shell/AdManager.h"
#include "shell/UIcontrol.h"

Watchvideoupgradescript* Watchvideoupgradescript::Obj = nullptr;

PRIMAL_STATIC_RESET(Watchvideoupgradescript, Watchvideoupgradescript::Obj = nullptr);

void Watchvideoupgradescript::bindMethods(engine::MethodTable& t) {
    PRIMAL_BIND(t, Watchvideoupgradescript, EnableWatchvideoupgradepopup);
    PRIMAL_BIND(t, Watchvideoupgradescript, WatchvideoUpgradebuttonfunction);
    PRIMAL_BIND(t, Watchvideoupgradescript, Closebuttonfunction);
}

void Watchvideoupgradescript::awake() {
    Obj = this;
    // Read once here and then handed to ShowAndAdvance at each opening, together with the key it
    // was stored under.
    Popuptype = Popuplooks::Stored(kRotationKey, Rewardpopuptypes);
    Popuplooks::HideAll(Rewardpopuptypes);
    Popupopened = false;
    object().setActive(false);
    // Set last, so the setActive(false) above is not taken by onDisable for a player closing the
    // popup.
    ready_ = true;
}

void Watchvideoupgradescript::onDestroy() {
    if (Obj == this) Obj = nullptr;
}

bool Watchvideoupgradescript::Open(Watchvideopopuptype) {
    Upgradeindex = -1;
    for (std::size_t i = 0; i < Watchvideoupgradesindexes.size(); ++i)
        if (!Upgradepage::IsGunOwned(Watchvideoupgradesindexes[i])) {
            // Two numbers are kept: the gun itself and its place in the list, which picks the
            // picture and name. With gun 5 owned and 18 not, Upgradeindex is 18 and Gunindexvalue
            // is 1.
            Upgradeindex = Watchvideoupgradesindexes[i];
            Gunindexvalue = static_cast<int>(i);
            break;
        }
    if (Upgradeindex < 0) return false;

    object().setActive(true);
    for (engine::UiImage* image : Allgunimagesinpopup)
        if (image) image->sprite = Allweaponsimgs[static_cast<std::size_t>(Gunindexvalue)];
    for (engine::Text* name : Allgunnamesinpopup)
        if (name) name->text = Allweaponsnames[static_cast<std::size_t>(Gunindexvalue)];
    Popuplooks::ShowAndAdvance(kRotationKey, Rewardpopuptypes, Popuptype);
    // The buttons start hidden at full scale; lateUpdate hands them to RevealButtonsAfter with the
    // 3 second delay.
    for (auto& b : Allclaimsbuttons)
        if (b) {
            b->setActive(false);
            b->transform().localScale = glm::vec3(1.0f);
        }
    if (AdManager::instance) AdManager::instance->Sessionpopupopened = true;
    if (Soundsource && Opensound) Soundsource->playOneShot(Opensound);
    engine::Log::info("------ gun offer: gun " + std::to_string(Upgradeindex + 1) +
                      " for a video ------");
    return true;
}

void Watchvideoupgradescript::EnableWatchvideoupgradepopup() {
    Open(Watchvideopopuptype::Sessionbased);
}

void Watchvideoupgradescript::WatchvideoUpgradebuttonfunction() {
    if (!Popupopened || !AdManager::instance) return;
    engine::Ref<Watchvideoupgradescript> self(this);
    AdManager::instance->ShowRewardVideoWithCallback([self](bool rewarded) {
        // Only a video watched to its end wins the gun; the popup may have gone meanwhile.
        if (!rewarded || !self || !self->Popupopened || self->Upgradeindex < 0) return;
        Upgradepage::Unlockbikenow(self->Upgradeindex);
        if (self->Soundsource && self->Rewardsound)
            self->Soundsource->playOneShot(self->Rewardsound);
        engine::Log::info("------ gun offer: gun " + std::to_string(self->Upgradeindex + 1) +
                          " won ------");
        self->object().setActive(false);
    });
}

void Watchvideoupgradescript::Closebuttonfunction() {
    object().setActive(false);
}

void Watchvideoupgradescript::onEnable() {
    timervalue = 0.0f;
    Popupopened = true;
}

void Watchvideoupgradescript::onDisable() {
    // Copied before the flag is cleared, because the test below needs the old value; a popup that
    // was not open does not lead home.
    const bool wasOpen = Popupopened;
    Popupopened = false;
    // Only a real close leads home: not the popup hiding itself as the scene is built, nor
    // the scene going away under it.
    if (!ready_ || !wasOpen || object().destroyed()) return;
    if (UIcontrol::Obj) UIcontrol::Obj->Gohomeforpopups();
}

void Watchvideoupgradescript::lateUpdate() {
    if (Popupopened)
        Popuplooks::RevealButtonsAfter(kButtonDelaySeconds, timervalue, Allclaimsbuttons);
}
