/*
 * Keeps the health of a protected animal and loses the mission when it dies. Attackers are
 * registered through Addattacker(), and damage arrives in CheckHealth(), which updates the bar and
 * effects. On death the attackers are turned on the player and their strike total is recorded.
 * Waitforattackers() then reschedules itself, comparing later totals with that record, until it
 * can ask the session for the fail page.
 */
#include "dinosaurs/Rescueanimal.h"

#include <algorithm>

#include "dinosaurs/AIbehaviour.h"
#include "dinosaurs/Facing.h"
#include "dinosaurs/Playerbody.h"
#include "platform/engine/animation/Animator.h"
#include "platform/engine/core/Engine.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/engine/navigation/NavMeshAgent.h"
#include "platform/engine/navigation/NavMeshObstacle.h"
#include "platform/engine/ui/UiImage.h"
#include "shell/UIcontrol.h"
#include "weapon/Poolmanager.h"

void Rescueanimal::bindMethods(engine::MethodTable& t) {
    PRIMAL_BIND(t, Rescueanimal, Showhealthbarnow);
    PRIMAL_BIND(t, Rescueanimal, Hidehealthbar);
    PRIMAL_BIND(t, Rescueanimal, Enableallcomponents);
    PRIMAL_BIND(t, Rescueanimal, Disableallcomponents);
    PRIMAL_BIND(t, Rescueanimal, CheckHealth);
    PRIMAL_BIND(t, Rescueanimal, Waitforattackers);
}

void Rescueanimal::start() {
    if (UIcontrol::Obj) {
        UIcontrol::Obj->Allrescueanimals.push_back(this);
        registered_ = true;
    }
    // The bar is measured against the health set for this animal, replacing the header's default.
    Initialhealth = Health;
    Playerobj = Playerbody::find();
    Hidehealthbar();
    invoke("Showhealthbarnow", 5.0f);
}

void Rescueanimal::onDestroy() {
    if (registered_ && UIcontrol::Obj) {
        auto& list = UIcontrol::Obj->Allrescueanimals;
        list.erase(std::remove(list.begin(), list.end(), this), list.end());
    }
}

void Rescueanimal::lateUpdate() {
    if (UIcontrol::Dontrunupdatenow) return;
    if (Healthbartransform && Playerobj)
        healthbarpos = Facing::turnBar(*Healthbartransform, Playerobj->transform().position());
}

void Rescueanimal::Addattacker(AIbehaviour* dino) {
    // A duplicate entry would count its strikes twice in strikesOnPlayer().
    if (dino && std::find(AllAIplayers.begin(), AllAIplayers.end(), dino) == AllAIplayers.end())
        AllAIplayers.push_back(dino);
}

void Rescueanimal::Removeattacker(AIbehaviour* dino) {
    AllAIplayers.erase(std::remove(AllAIplayers.begin(), AllAIplayers.end(), dino),
                       AllAIplayers.end());
}

void Rescueanimal::CheckHealth(int Damagevalue) {
    if (IsDead) return;
    Health -= Damagevalue;
    // The casts avoid integer division: 70 of 100 fills the bar to 0.7, where whole numbers would
    // give 0.
    if (Healthbarimg && Initialhealth != 0)
        Healthbarimg->setFillAmount(static_cast<float>(Health) / static_cast<float>(Initialhealth));
    if (_Anim) _Anim->setTrigger("Hurt");
    // Blood from the shot-effect pool, whichever way the wound came; a pool with every copy
    // still showing gives none.
    if (Poolmanager::Obj)
        if (engine::SceneObject* blood = Poolmanager::Obj->GetPoolobject(0))
            blood->transform().setPosition(transform().position());
    if (Health > 0) return;

    IsDead = true;
    if (_Anim) _Anim->setTrigger("Dead");
    // Copied: turning adds attackers that had not struck yet.
    std::vector<engine::Ref<AIbehaviour>> attackers = AllAIplayers;
    // Attackers already aiming elsewhere are left alone.
    for (AIbehaviour* dino : attackers)
        if (dino && dino->Targetobj.get() == &object()) dino->Turnonplayer();
    // Taken after the turning, so attackers added by it are part of the baseline and their earlier
    // strikes do not count as new.
    strikesAtDeath_ = strikesOnPlayer();
    diedAt_ = engine::Time::time();
    if (auto* obstacle = object().getComponent<engine::NavMeshObstacle>())
        obstacle->setEnabled(false);
    if (UIcontrol::Obj) {
        UIcontrol::Obj->Levellost = true;
        auto& list = UIcontrol::Obj->Allrescueanimals;
        list.erase(std::remove(list.begin(), list.end(), this), list.end());
        // The entry is already gone from the session's list, so onDestroy() need not look for it
        // again.
        registered_ = false;
        if (UIcontrol::Obj->Chopperalertmessageobj)
            UIcontrol::Obj->Chopperalertmessageobj->setActive(true);
        if (UIcontrol::Obj->Allcontrols) UIcontrol::Obj->Allcontrols->setActive(false);
        invoke("Waitforattackers", kFirstlook);
    }
}

int Rescueanimal::strikesOnPlayer() const {
    int n = 0;
    for (AIbehaviour* dino : AllAIplayers)
        if (dino) n += dino->Strikeslanded;
    return n;
}

void Rescueanimal::Waitforattackers() {
    // The mission is lost; its end waits for the attackers to reach the player and strike, so
    // the player sees them come, unless none is left to come or they take too long.
    bool coming = std::any_of(AllAIplayers.begin(), AllAIplayers.end(),
                              [](AIbehaviour* dino) { return dino && !dino->IsDead; });
    // Any rise in the total counts: with 7 strikes at death, an eighth ends the wait.
    bool struck = strikesOnPlayer() > strikesAtDeath_;
    // Looks again every quarter second, from 2 s after death until 12 s have passed.
    if (coming && !struck && engine::Time::time() - diedAt_ < kLongestwait) {
        invoke("Waitforattackers", 0.25f);
        return;
    }
    // After a strike the page waits another 0.6 s so the blow can be seen; otherwise it is asked
    // for with no delay. A null session is handled by the helper.
    Playerbody::invokeIfBound(UIcontrol::Obj, "ShowLevelFail", struck ? 0.6f : 0.0f);
}

void Rescueanimal::Showhealthbarnow() {
    if (Healthbartransform) Healthbartransform->object().setActive(true);
}

void Rescueanimal::Hidehealthbar() {
    if (Healthbartransform) Healthbartransform->object().setActive(false);
}

void Rescueanimal::Enableallcomponents() {
    if (_Anim) _Anim->setEnabled(true);
}

void Rescueanimal::Disableallcomponents() {
    if (_Anim) _Anim->setEnabled(false);
}
