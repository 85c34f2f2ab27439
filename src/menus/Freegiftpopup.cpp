/*
 * Runs a pick-one-of-three gift as a chain of delayed calls. Opening finds the gun on offer and,
 * after the entrance, lets the packs take a tap. The tap draws the prize, swaps the pack contents
 * to match and starts uncovering; later steps remove the remaining covers, bring the chosen pack
 * forward and hand control back to the menu. The steps share the drawn prize, the tapped pack and
 * the gun index through members, so they must run in this order.
 */
#include "menus/Freegiftpopup.h"

#include "menus/Upgradepage.h"
#include "platform/engine/animation/Animator.h"
#include "platform/engine/audio/AudioSource.h"
#include "platform/engine/core/Log.h"
#include "platform/engine/core/Random.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/engine/tween/Tween.h"
#include "platform/engine/ui/UiImage.h"
#include "platform/services/Prefs.h"
#include "shell/UIcontrol.h"

void Freegiftpopup::bindMethods(engine::MethodTable& t) {
    // The delayed steps are started by name through invoke, so these names must match the strings
    // used there.
    PRIMAL_BIND(t, Freegiftpopup, Enablebuttonnow);
    PRIMAL_BIND(t, Freegiftpopup, Disableallcoverimages);
    PRIMAL_BIND(t, Freegiftpopup, Showfinalcollectedreward);
    PRIMAL_BIND(t, Freegiftpopup, GotoMenu);
}

// Over draws of 1 to 99 this gives 50 chances for the small cash, 46 for the large and 3 for the
// gun.
int Freegiftpopup::Prizeof(int r) {
    if (r <= 50) return Cashsmall;
    if (r <= 96) return Cashlarge;
    return Gunprize;
}

int Freegiftpopup::Drawprize(bool gunLeft) {
    // 1..99, or 1..96 when no gun is left to win, so the gun can never be drawn then.
    return Prizeof(engine::Random::range(1, gunLeft ? 100 : 97));
}

void Freegiftpopup::onEnable() {
    Checkbuttonnow = false;
    picked_ = false;
    if (Blackscreen) Blackscreen->setActive(false);
    if (Coineffect) Coineffect->setActive(false);
    Guninxednum = -1;
    std::string owned =
        services::Prefs::GetString(Upgradepage::Gunsunlocked, Upgradepage::kFirstRunGuns);
    // Each character stands for one gun, and anything but '1' counts as not owned. "1101" offers
    // gun 2; a string that is too short, such as "11", also offers gun 2, because missing places
    // count as not owned.
    for (int i = 0; i < Upgradepage::kGunCount; ++i)
        if (static_cast<std::size_t>(i) >= owned.size() ||
            owned[static_cast<std::size_t>(i)] != '1') {
            Guninxednum = i;
            break;
        }
    // Gun 0 counts too: a damaged save that lost the first gun still shows the prize it wins.
    if (Guninxednum >= 0 && Gunsimages) {
        // Pictures are numbered from 1 and guns from 0, so gun 2 takes picture 3.
        Assignsprite = Gunsimages(Guninxednum + 1);
        if (Gunimg) Gunimg->sprite = Assignsprite;
    }
    invoke("Enablebuttonnow", Introseconds);
    play(Opensound);
}

void Freegiftpopup::Enablebuttonnow() {
    Checkbuttonnow = !picked_;
}

void Freegiftpopup::CheckButtonfunc(int Number) {
    // Number indexes the three-element arrays below, so anything outside 0 to 2 is turned away
    // here.
    if (!Checkbuttonnow || picked_ || Number < 0 || Number > 2) return;
    // One pick per opening: the other packs stop taking taps at once, so nothing pays twice.
    picked_ = true;
    Checkbuttonnow = false;
    showpacknumber = Drawprize(Guninxednum >= 0);
    // Cash is credited at the tap, before any animation; the gun is unlocked only at the reveal.
    // The transaction object lives to the end of the block, so the credit happens inside it.
    if (showpacknumber != Gunprize) {
        services::Prefs::Transaction grant;
        Upgradepage::Addcash(showpacknumber == Cashsmall ? kSmallCash : kLargeCash);
    }
    // From the starting layout, tapping pack 0 with prize 2 drawn moves set 0 into pack 2 and set
    // 2 into pack 0. When the two numbers are equal, the pack already holds the prize.
    if (Number != showpacknumber) {
        // The tapped pack is made to hold the drawn prize; its old content takes the other slot.
        engine::SceneObject* tapped = Allsets[static_cast<std::size_t>(Number)];
        engine::SceneObject* prize = Allsets[static_cast<std::size_t>(showpacknumber)];
        engine::SceneObject* tappedPack = Allpacks[static_cast<std::size_t>(Number)];
        engine::SceneObject* prizePack = Allpacks[static_cast<std::size_t>(showpacknumber)];
        if (tapped && prizePack) {
            tapped->transform().setParent(&prizePack->transform(), false);
            // As first sibling the set is drawn beneath the pack's other children.
            tapped->transform().setAsFirstSibling();
            tapped->transform().localPosition = glm::vec3(0.0f);
        }
        if (prize && tappedPack) {
            prize->transform().setParent(&tappedPack->transform(), false);
            prize->transform().setAsFirstSibling();
            prize->transform().localPosition = glm::vec3(0.0f);
        }
    }
    if (auto* intro = object().getComponent<engine::Animator>()) intro->setEnabled(false);
    invoke("Disableallcoverimages", 0.25f);
    // Delayed calls carry no arguments, so the tapped pack is remembered here for the reveal.
    showsetnumber = Number;
    if (engine::UiImage* cover = Allcoverimages[static_cast<std::size_t>(Number)]) {
        engine::TweenOptions squash;
        squash.time = 0.15f;
        squash.easing = engine::EaseType::Linear;
        glm::vec3 s = cover->object().transform().localScale;
        // Only the width shrinks to zero, so the cover closes sideways at full height.
        engine::Tween::scaleTo(cover->object(), {0.0f, s.y, s.z}, squash);
    }
    play(Picksound);
    engine::Log::info("------ free gift: pack " + std::to_string(Number + 1) + " holds prize " +
                      std::to_string(showpacknumber) + " ------");
}

void Freegiftpopup::Disableallcoverimages() {
    engine::TweenOptions squash;
    squash.time = 0.25f;
    squash.easing = engine::EaseType::Linear;
    // The tapped cover is included, but its 0.15 second squash ends before this step begins at
    // 0.25, so nothing visible changes on it.
    for (engine::UiImage* cover : Allcoverimages) {
        if (!cover) continue;
        glm::vec3 s = cover->object().transform().localScale;
        engine::Tween::scaleTo(cover->object(), {0.0f, s.y, s.z}, squash);
    }
    // Counted from the start of the squash, this leaves the open packs in view for about 0.75
    // seconds before the reveal.
    invoke("Showfinalcollectedreward", 1.0f);
}

void Freegiftpopup::Showfinalcollectedreward() {
    if (Blackscreen) Blackscreen->setActive(true);
    if (engine::SceneObject* pack = Allpacks[static_cast<std::size_t>(showsetnumber)]) {
        pack->transform().setAsLastSibling();  // drawn over the others
        engine::TweenOptions move;
        move.time = 0.25f;
        move.easing = engine::EaseType::Linear;
        glm::vec3 p = pack->transform().localPosition;
        // Only x goes to 0; the pack keeps its height on the screen.
        engine::Tween::moveTo(*pack, {0.0f, p.y, p.z}, move);
        engine::TweenOptions grow = move;
        // Growth starts at 0.2 seconds, just before the 0.25 second move ends, and finishes at
        // 0.45, well before the popup closes at 2.
        grow.delay = 0.2f;
        engine::Tween::scaleTo(*pack, {1.2f, 1.2f, pack->transform().localScale.z}, grow);
    }
    invoke("GotoMenu", 2.0f);
    // The gun is drawn only when Guninxednum was 0 or more, so the index is valid here. Cash has
    // already been credited, so the other branch only shows the effect.
    if (showpacknumber == Gunprize) {
        services::Prefs::Transaction grant;
        Upgradepage::Unlockbikenow(Guninxednum);
    } else if (Coineffect) {
        Coineffect->setActive(true);
    }
    play(Rewardsound);
}

void Freegiftpopup::GotoMenu() {
    object().setActive(false);
    if (UIcontrol::Obj) UIcontrol::Obj->Freegiftclosed();
}

void Freegiftpopup::play(const std::shared_ptr<engine::AudioClip>& clip) {
    if (Soundsource && clip) Soundsource->playOneShot(clip);
}
