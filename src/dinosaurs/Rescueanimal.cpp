#include "dinosaurs/Rescueanimal.h"

#include <algorithm>

#include "dinosaurs/AIbehaviour.h"
#include "dinosaurs/Facing.h"
#include "dinosaurs/Playerbody.h"
#include "platform/engine/animation/Animator.h"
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
}

void Rescueanimal::start() {
    if (UIcontrol::Obj) {
        UIcontrol::Obj->Allrescueanimals.push_back(this);
        registered_ = true;
    }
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
    for (AIbehaviour* dino : AllAIplayers) {
        if (!dino || dino->Targetobj.get() != &object()) continue;
        dino->Targetobj = nullptr;
        if (!dino->IsDead && dino->_Agent) {
            dino->_Agent->setStopped(false);
            dino->_CurrentAIstate = AIbehaviour::AIstate::Attak;
        }
    }
    if (auto* obstacle = object().getComponent<engine::NavMeshObstacle>())
        obstacle->setEnabled(false);
    if (UIcontrol::Obj) {
        auto& list = UIcontrol::Obj->Allrescueanimals;
        list.erase(std::remove(list.begin(), list.end(), this), list.end());
        registered_ = false;
        if (UIcontrol::Obj->Chopperalertmessageobj)
            UIcontrol::Obj->Chopperalertmessageobj->setActive(true);
        if (UIcontrol::Obj->Allcontrols) UIcontrol::Obj->Allcontrols->setActive(false);
        Playerbody::invokeIfBound(UIcontrol::Obj, "ShowLevelFail", 2.0f);
    }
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
