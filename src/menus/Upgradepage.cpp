/*
 * Holds the player's stored cash and gun ownership, and runs the page where guns are browsed,
 * bought and taken into a mission. The static functions work straight on the store and need no
 * page. On the page, Gunindexvalue is the shared selection: the arrows, a purchase and the
 * infrared choice change it, and CheckGuns then redraws everything from it. Upgradeup opens the
 * page and UpgradeDown closes it in two stages, with Disablenow finishing a second later.
 * Playbuttonclicked turns the selected mission into a scene name and goes through the loading
 * scene.
 */
#include "menus/Upgradepage.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "menus/Loadinganim.h"
#include "menus/Menupage.h"
#include "menus/Missionselectionpage.h"
#include "platform/engine/animation/Animator.h"
#include "platform/engine/audio/AudioSource.h"
#include "platform/engine/core/Engine.h"
#include "platform/engine/core/Log.h"
#include "platform/engine/core/Random.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/engine/core/StaticState.h"
#include "platform/engine/tween/Tween.h"
#include "platform/engine/ui/Text.h"
#include "platform/engine/ui/UiImage.h"
#include "platform/services/Prefs.h"
#include "shell/AdManager.h"
#include "shell/UIcontrol.h"

using services::Prefs;

// These strings are the keys the progress is stored under; changing one would cut players off from
// what they saved before.
std::string Upgradepage::Gunsunlocked = "Gunsunlocked";
std::string Upgradepage::Totalcash = "Totalcash";
std::string Upgradepage::Totalmissionsunlocked = "Totalmissionsunlocked";
std::string Upgradepage::Sensitivityvalue = "Sensitivityvalue";
std::string Upgradepage::Resumepagetype = "Upgradesextended";
std::string Upgradepage::Upgradesextended = "Upgradesextended";
// One character per gun, '1' for owned, so a new player starts with gun 0 alone. It also serves as
// the fallback wherever the ownership key is read.
const char* const Upgradepage::kFirstRunGuns = "100000000000000000000000000000";
int Upgradepage::Gunindexvalue = 0;

// Repeats the initial values above, so both places must change together. The page pointer has its
// own reset further down.
PRIMAL_STATIC_RESET(Upgradepage, {
    Upgradepage::Gunsunlocked = "Gunsunlocked";
    Upgradepage::Totalcash = "Totalcash";
    Upgradepage::Totalmissionsunlocked = "Totalmissionsunlocked";
    Upgradepage::Sensitivityvalue = "Sensitivityvalue";
    Upgradepage::Resumepagetype = "Upgradesextended";
    Upgradepage::Upgradesextended = "Upgradesextended";
    Upgradepage::Gunindexvalue = 0;
});

int Upgradepage::CheckCash() {
    return Prefs::GetInt(Totalcash, 0);
}

namespace {

// The balance stops at the ends of its 32-bit range instead of wrapping round.
int saturated(long long value) {
    // For example, 2147483000 + 1000 = 2147484000 is above the limit and becomes 2147483647.
    return static_cast<int>(std::clamp<long long>(value, std::numeric_limits<int>::min(),
                                                  std::numeric_limits<int>::max()));
}

}  // namespace

void Upgradepage::Addcash(int Cashvalue) {
    // The balance is widened before the addition; an int sum would overflow before saturated could
    // clamp it.
    Prefs::SetInt(Totalcash, saturated(static_cast<long long>(CheckCash()) + Cashvalue));
}

void Upgradepage::Deductcash(int Cashvalue) {
    Prefs::SetInt(Totalcash, saturated(static_cast<long long>(CheckCash()) - Cashvalue));
}

// Marks the gun as owned and also selects it, so Gunindexvalue changes as a side effect. It takes
// no cash; Purchasegunnow does that separately. An index out of range is logged and changes
// nothing.
void Upgradepage::Unlockbikenow(int indexvalue) {
    if (indexvalue < 0 || indexvalue >= kGunCount) {
        engine::Log::error("------ Unlockbikenow: no gun " + std::to_string(indexvalue) +
                           " (guns are 0.." + std::to_string(kGunCount - 1) + ") ------");
        return;
    }
    std::string owned = Prefs::GetString(Gunsunlocked, kFirstRunGuns);
    // A damaged save may hold a short string; pad it rather than write past its end, and
    // never drop a gun the player already owns.
    if (owned.size() < static_cast<std::size_t>(kGunCount)) owned.resize(kGunCount, '0');
    owned[indexvalue] = '1';
    Prefs::SetString(Gunsunlocked, owned);
    Gunindexvalue = indexvalue;
}

bool Upgradepage::IsGunOwned(int index) {
    if (index < 0) return false;
    std::string owned = Prefs::GetString(Gunsunlocked, kFirstRunGuns);
    // An index past the end of a short stored string counts as not owned, so a damaged save reads
    // without going out of bounds.
    return static_cast<std::size_t>(index) < owned.size() && owned[index] == '1';
}

// Fills in only the keys that are missing, so running it again leaves existing progress alone. The
// mission count is the exception: a stored value below 1 is overwritten.
void Upgradepage::Initializedata() {
    if (!Prefs::HasKey(Gunsunlocked)) Prefs::SetString(Gunsunlocked, kFirstRunGuns);
    if (!Prefs::HasKey(Totalcash)) Prefs::SetInt(Totalcash, 0);
    if (!Prefs::HasKey(Totalmissionsunlocked)) Prefs::SetInt(Totalmissionsunlocked, 1);
    // Mission 1 is always open; a count of 0 or less (an edited or damaged save) would leave
    // nothing to play.
    if (int unlocked = Prefs::GetInt(Totalmissionsunlocked, 1); unlocked < 1) {
        engine::Log::warning("------ Totalmissionsunlocked was " + std::to_string(unlocked) +
                             "; brought to 1 ------");
        Prefs::SetInt(Totalmissionsunlocked, 1);
    }
    if (!Prefs::HasKey(Sensitivityvalue)) Prefs::SetInt(Sensitivityvalue, 3);
    if (!Prefs::HasKey(Upgradesextended)) Prefs::SetInt(Upgradesextended, 0);
}

// ---- the armoury page ----

Upgradepage* Upgradepage::Obj = nullptr;

PRIMAL_STATIC_RESET(Upgradepage, { Upgradepage::Obj = nullptr; });

namespace {

// Gives a pointer to the element, or null when the index is outside the list. The page's lists can
// differ in length, so callers test the result and skip what a gun has no entry for.
template <class T>
const T* at(const std::vector<T>& list, int index) {
    return index >= 0 && index < static_cast<int>(list.size())
               ? &list[static_cast<std::size_t>(index)]
               : nullptr;
}

const char* infraredName(Upgradepage::Weapons::Infrared value) {
    return value == Upgradepage::Weapons::Infrared::ENABLE ? "ENABLE" : "DISABLE";
}

// The bar shows the gun's share of the best value among the listed guns: 60 against a best of 80
// fills 0.75. A best of 0 gives an empty bar instead of a division by zero.
void setFill(engine::UiImage* bar, int value, int best) {
    if (bar)
        bar->setFillAmount(best > 0 ? static_cast<float>(value) / static_cast<float>(best) : 0.0f);
}

}  // namespace

// Disablenow and Hidenocash are also started by name through invoke, so renaming either means
// changing those strings as well.
void Upgradepage::bindMethods(engine::MethodTable& t) {
    PRIMAL_BIND(t, Upgradepage, Upgradeup);
    PRIMAL_BIND(t, Upgradepage, CheckGuns);
    PRIMAL_BIND(t, Upgradepage, Nextbuttonclicked);
    PRIMAL_BIND(t, Upgradepage, Prevbuttonclicked);
    PRIMAL_BIND(t, Upgradepage, Purchasegunnow);
    PRIMAL_BIND(t, Upgradepage, Purchasegunnow1);
    PRIMAL_BIND(t, Upgradepage, Playbuttonclicked);
    PRIMAL_BIND(t, Upgradepage, Backbuttonclicked);
    PRIMAL_BIND(t, Upgradepage, ShowMenunow);
    PRIMAL_BIND(t, Upgradepage, UpgradeDown);
    PRIMAL_BIND(t, Upgradepage, Disablenow);
    PRIMAL_BIND(t, Upgradepage, CheckCashfunc);
    PRIMAL_BIND(t, Upgradepage, Shownocash);
    PRIMAL_BIND(t, Upgradepage, Hidenocash);
    PRIMAL_BIND(t, Upgradepage, Showpurchased);
}

void Upgradepage::Setshown(engine::SceneObject* object, bool shown) {
    if (object) object->setActive(shown);
}

// The page and its camera start hidden; Upgradeup brings both back.
void Upgradepage::awake() {
    Obj = this;
    object().setActive(false);
    Setshown(Upgradecam, false);
}

void Upgradepage::onDestroy() {
    if (Obj == this) Obj = nullptr;
}

bool Upgradepage::Isinfraredmission() const {
    return Missionselectionpage::Obj &&
           Missionselectionpage::Obj->Isinfraredmission(UIcontrol::Levelselected);
}

// Mind the sense: true means the gun is still locked, the opposite of IsGunOwned.
bool Upgradepage::CheckSnipergunlockstats(int SniperIndexvalue) const {
    return !IsGunOwned(SniperIndexvalue);
}

void Upgradepage::Choosesnipergun() {
    // Favour the best infrared gun the player already owns, so the mission can start at once;
    // with none owned, the first of the list (its buy button shows).
    int position = 0;
    // Each owned gun overwrites the one before, so the last owned entry wins and the list's order
    // is the ranking. With guns {4, 9, 12} and 4 and 9 owned, position ends at 1 and gun 9 is
    // selected.
    for (int i = 0; i < static_cast<int>(Snipergunindexvalues.size()); ++i)
        if (!CheckSnipergunlockstats(Snipergunindexvalues[static_cast<std::size_t>(i)]))
            position = i;
    // Two indexes are kept: the position within the infrared list, which the arrows step through,
    // and the gun number it stands for, which the rest of the page uses.
    Infraredgunindexvalue = position;
    Checksnipergunindexvalue = Snipergunindexvalues[static_cast<std::size_t>(position)];
    Gunindexvalue = Checksnipergunindexvalue;
}

void Upgradepage::Upgradeup() {
    cancelInvoke("Disablenow");  // a leave still pending must not hide the page just opened
    Setshown(Allweapons, true);
    object().setActive(true);
    if (Setanim) Setanim->setTrigger("Setin");
    Setshown(Upgradecam, true);

    if (Menupage* menu = Menupage::Obj) {
        if (menu->Bgimage) {
            // The turntable camera's view is this page's background.
            menu->Bgimage->sprite = menu->Upgradebg;
            menu->Bgimage->object().setActive(false);
        }
        menu->BganimStatus(false, Colorvalue);
        menu->Playmenumusic(false);
    }

    // Worked out afresh at each opening, since the selected mission or gun may have changed since
    // the last one.
    IsInfraredlevel = false;
    Setshown(Infraredtextobj, false);
    if (Isinfraredmission()) {
        const Weapons* gun = at(UpgradeWeapons, Gunindexvalue);
        // Browsing is narrowed to the infrared list only when the selected gun lacks infrared; a
        // player who arrives with a suitable gun keeps the selection and the full range.
        if (!gun || gun->Weaponinfrared != Weapons::Infrared::ENABLE) {
            Setshown(Infraredtextobj, true);
            IsInfraredlevel = true;
            Choosesnipergun();
        }
    }

    if (Missiontext) Missiontext->text = "MISSION " + std::to_string(UIcontrol::Levelselected);
    // Must come after the infrared choice above, which may have replaced Gunindexvalue.
    CheckGuns();
    CheckCashfunc();
    Setshown(Menuset, true);
    if (AdManager::instance)
        AdManager::instance->RunActions(AdManager::PageType::Upgrade, UIcontrol::Levelselected, 0);
}

// Redraws the page from Gunindexvalue: buttons, price, figures, bars, arrows and the gun model. It
// does not change the selection, so it can be called again after any change to the selection or to
// ownership. Parts that are not assigned, or that have no entry for this gun, are skipped.
void Upgradepage::CheckGuns() {
    const int g = Gunindexvalue;

    Setshown(Buytbutton, false);
    Setshown(Playbutton, false);
    if (IsGunOwned(g)) {
        Setshown(Playbutton, true);
    } else {
        Setshown(Buytbutton, true);
        if (const int* price = at(Bikescosts, g); price && _Pricetext)
            _Pricetext->text = std::to_string(*price);
    }

    if (const Weapons* gun = at(UpgradeWeapons, g)) {
        if (Assigndamage) Assigndamage->text = std::to_string(gun->Damage);
        if (Assignpower) Assignpower->text = std::to_string(gun->Powervalue);
        if (Assignbullets) Assignbullets->text = std::to_string(gun->Bullets);
        if (Assinginfraredstatus) Assinginfraredstatus->text = infraredName(gun->Weaponinfrared);
        // The best values are taken over all the weapons on every redraw, so the bars follow any
        // change to the weapon list.
        int power = 0, damage = 0, bullets = 0;
        for (const Weapons& w : UpgradeWeapons) {
            power = std::max(power, w.Powervalue);
            damage = std::max(damage, w.Damage);
            bullets = std::max(bullets, w.Bullets);
        }
        setFill(Powerbar, gun->Powervalue, power);
        setFill(Damagebar, gun->Damage, damage);
        setFill(Bulletsbar, gun->Bullets, bullets);
    }
    if (const std::string* name = at(Gunnames, g); name && Assignname) Assignname->text = *name;
    if (const auto* icon = at(Gunicons, g); icon && Assignicon) Assignicon->sprite = *icon;

    if (Nextbutton && Previousbutton) {
        // Both arrows take the previous button's colour at full alpha, which clears the dimming of
        // the last redraw before the ends are tested again.
        glm::vec4 c = Previousbutton->color;
        c.a = 1.0f;
        Nextbutton->color = c;
        Previousbutton->color = c;
        bool first, last;
        // The ends depend on the mode. With three infrared guns the last position is 2, whatever
        // gun number it stands for; otherwise the length of the price list sets the limit.
        if (IsInfraredlevel) {
            first = Infraredgunindexvalue <= 0;
            last = Infraredgunindexvalue >= static_cast<int>(Snipergunindexvalues.size()) - 1;
        } else {
            first = g <= 0;
            last = g >= static_cast<int>(Bikescosts.size()) - 1;
        }
        if (first) Previousbutton->color.a = 0.5f;
        if (last) Nextbutton->color.a = 0.5f;
    }

    // Every model is hidden first so that only the selected one is left on the turntable.
    for (engine::SceneObject* gun : Allguns) Setshown(gun, false);
    if (engine::SceneObject* const* gun = at(Allguns, g)) Setshown(*gun, true);

    if (Isinfraredmission()) {
        const Weapons* gun = at(UpgradeWeapons, g);
        // The warning follows the gun on show, so it goes away as soon as the player reaches a gun
        // with infrared.
        Setshown(Infraredtextobj, !gun || gun->Weaponinfrared != Weapons::Infrared::ENABLE);
    }
}

// In infrared mode the step is taken in the list and then translated to a gun number; otherwise
// the gun number itself moves. At the last entry the selection stays put, with no wrapping round,
// but the redraw, sound and spin still happen.
void Upgradepage::Nextbuttonclicked() {
    if (IsInfraredlevel) {
        if (Infraredgunindexvalue < static_cast<int>(Snipergunindexvalues.size()) - 1)
            ++Infraredgunindexvalue;
        Gunindexvalue = Snipergunindexvalues[static_cast<std::size_t>(Infraredgunindexvalue)];
    } else if (Gunindexvalue < static_cast<int>(Bikescosts.size()) - 1) {
        ++Gunindexvalue;
    }
    CheckGuns();
    Menupage::Playbuttonsound();
    if (Gunanim) Gunanim->setTrigger("Rotateonce");
}

void Upgradepage::Prevbuttonclicked() {
    if (IsInfraredlevel) {
        if (Infraredgunindexvalue > 0) --Infraredgunindexvalue;
        Gunindexvalue = Snipergunindexvalues[static_cast<std::size_t>(Infraredgunindexvalue)];
    } else if (Gunindexvalue > 0) {
        --Gunindexvalue;
    }
    CheckGuns();
    Menupage::Playbuttonsound();
    if (Gunanim) Gunanim->setTrigger("Rotateonce");
}

void Upgradepage::Purchasegunnow() {
    const int g = Gunindexvalue;
    // Cash equal to the price is enough. A gun without a price entry is neither sold nor answered
    // with the no-cash message.
    if (const int* price = at(Bikescosts, g); price && CheckCash() >= *price) {
        // The gun and its price land together: a kill between them must not leave a free gun.
        Prefs::Transaction purchase;
        Unlockbikenow(g);
        CheckGuns();
        Deductcash(*price);
        Showpurchased();
    } else if (price) {
        Shownocash();
    }
    // Runs after success and failure alike; after a purchase it leaves the play button in place of
    // the buy button.
    CheckGuns();
    CheckCashfunc();
    Menupage::Playbuttonsound();
}

void Upgradepage::Purchasegunnow1() {
    Purchasegunnow();
}

std::string Upgradepage::Missionscenename() const {
    if (Themenumbers.empty()) return {};
    // Missions count from 1 and the list from 0. With themes {1, 1, 2}, mission 3 reads entry 2
    // and gives "Theme2_new"; mission 7 is clamped to 3 and gives the same scene.
    int mission = std::clamp(UIcontrol::Levelselected, 1, static_cast<int>(Themenumbers.size()));
    return "Theme" + std::to_string(Themenumbers[static_cast<std::size_t>(mission - 1)]) + "_new";
}

void Upgradepage::Playbuttonclicked() {
    std::string scene = Missionscenename();
    if (scene.empty()) {
        engine::Log::error(
            "------ Upgradepage: no theme numbers for the missions; cannot start ------");
        return;
    }
    if (Loadingtext && !Randomloadingtexts.empty()) {
        // The pick is used directly as an index, so the range relies on its upper end being left
        // out.
        int pick = engine::Random::range(0, static_cast<int>(Randomloadingtexts.size()));
        Loadingtext->text = Randomloadingtexts[static_cast<std::size_t>(pick)];
        Loadinganim::Lasthint = Loadingtext->text;
    }
    // Set before the load is requested, so the target's name is in place when the loading scene
    // starts.
    Loadinganim::Levelname = scene;
    engine::Engine::current().scenes().loadScene("Loading");
    Menupage::Playbuttonsound();
    if (Gunanim) Gunanim->object().setActive(false);
}

void Upgradepage::Backbuttonclicked() {
    if (Menupage::IsFromChallengespage) {
        UpgradeDown();
        if (Missionselectionpage::Obj)
            Missionselectionpage::Obj->invoke("Missionselectionup", 0.5f);
    }
    Menupage::Playbuttonsound();
}

void Upgradepage::ShowMenunow() {
    UpgradeDown();
    // The menu rises after half a second, while this page is still on its way out; Disablenow
    // follows at one second.
    if (Menupage::Obj) Menupage::Obj->invoke("Menupageup", 0.5f);
    Menupage::Playbuttonsound();
}

// Starts the leave but does not finish it: the gun models go at once, while the page, its camera
// and Menuset stay until Disablenow. Opening the page again within that second cancels the rest.
void Upgradepage::UpgradeDown() {
    Setshown(Allweapons, false);
    if (Setanim) Setanim->setTrigger("Setout");
    Menupage::Showfadeobj();
    invoke("Disablenow", 1.0f);
}

void Upgradepage::Disablenow() {
    Setshown(Upgradecam, false);
    object().setActive(false);
    // Gives the menu back the background that Upgradeup switched off.
    if (Menupage::Obj && Menupage::Obj->Bgimage) Menupage::Obj->Bgimage->object().setActive(true);
    Setshown(Menuset, false);
}

void Upgradepage::Shownocash() {
    Shakeprice();
    if (Nocashtext) {
        Nocashtext->setActive(true);
        // Restarts the countdown, so a second failed try shows the message for the full Nocashtime
        // instead of being cut short by the first try's timer.
        cancelInvoke("Hidenocash");
        invoke("Hidenocash", Nocashtime);
    }
    if (Nocashsound && Nocashsound->clip()) Nocashsound->play();
}

void Upgradepage::Hidenocash() {
    Setshown(Nocashtext, false);
}

void Upgradepage::Showpurchased() {
    // Clears a message left from a failed try just before, so it does not stand beside the
    // purchase flash.
    Hidenocash();
    if (Purchasesound && Purchasesound->clip()) Purchasesound->play();
    if (!Purchaseflash) return;
    engine::UiImage* flash = Purchaseflash;
    flash->object().setActive(true);
    engine::TweenOptions o;
    o.time = 0.6f;
    o.easing = engine::EaseType::EaseOutQuad;
    o.ignoreTimeScale = true;
    // The flash object is switched off once its alpha has faded from 0.9 to 0, so no invisible
    // image stays active over the page.
    o.onComplete = [flash] { flash->object().setActive(false); };
    engine::Tween::value(flash->object(), 0.9f, 0.0f, o, [flash](float a) { flash->setAlpha(a); });
}

void Upgradepage::Shakeprice() {
    if (!_Pricetext) return;
    engine::SceneObject& price = _Pricetext->object();
    // The rest position is read only when no shake is running. Reading it in mid-swing would take
    // the offset for the resting place, and repeated presses would make the price drift.
    if (shake_ && engine::Tween::isRunning(shake_))
        engine::Tween::cancel(shake_);
    else
        priceRest_ = price.transform().localPosition;
    // Starts the new shake from rest, wherever the cancelled one had left the label.
    price.transform().localPosition = priceRest_;
    engine::TweenOptions o;
    o.time = 0.45f;
    o.easing = engine::EaseType::Linear;
    o.ignoreTimeScale = true;
    const glm::vec3 rest = priceRest_;
    engine::SceneObject* target = &price;
    o.onComplete = [target, rest] { target->transform().localPosition = rest; };
    // Three quick swings that die away, sideways.
    shake_ = engine::Tween::value(price, 0.0f, 1.0f, o, [target, rest](float t) {
        // Over t from 0 to 1 the sine makes three full turns while (1 - t) shrinks it. At t = 0.25
        // the sine is -1, so the offset is -1 * 0.75 * 14 = -10.5.
        float swing = std::sin(t * 6.0f * 3.14159265f) * (1.0f - t) * 14.0f;
        target->transform().localPosition = rest + glm::vec3(swing, 0.0f, 0.0f);
    });
}

// Addcash and Deductcash change only the store, so this has to be called after them for the label
// to show the new balance.
void Upgradepage::CheckCashfunc() {
    if (Availablecahtext) Availablecahtext->text = std::to_string(CheckCash());
}
