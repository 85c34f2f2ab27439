/*
 * Drives a flying target by navigation agent while it lives and hands it to physics when it dies.
 * start() registers it with the level session and counts it alive, and fixedUpdate() then picks
 * destinations according to Currentdinostate. Damage enters through CheckHealth(), which switches
 * to fleeing on the first hit and, once health runs out, updates the kill count and calls fall().
 * A change between the flying states must clear StateChanged, because the animation trigger and
 * speed are set while it is false. The counters in UIcontrol are static, so they are shared across
 * the level.
 */
#include "dinosaurs/Flyingdino.h"

#include <algorithm>
#include <glm/geometric.hpp>

#include "dinosaurs/CheckMapobject.h"
#include "dinosaurs/Materialslots.h"
#include "dinosaurs/Playerbody.h"
#include "platform/engine/animation/Animator.h"
#include "platform/engine/core/Engine.h"
#include "platform/engine/core/Log.h"
#include "platform/engine/core/Random.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/engine/navigation/NavMeshAgent.h"
#include "platform/engine/navigation/NavigationSystem.h"
#include "platform/engine/physics/Collider.h"
#include "platform/engine/physics/RigidBody.h"
#include "platform/engine/render/MeshRenderer.h"
#include "shell/UIcontrol.h"

// fall() schedules Applyforce and Checklevelfailcondition by these names, so renaming either
// method means changing its string there too.
void Flyingdino::bindMethods(engine::MethodTable& t) {
    PRIMAL_BIND(t, Flyingdino, Applyforce);
    PRIMAL_BIND(t, Flyingdino, Checklevelfailcondition);
    PRIMAL_BIND(t, Flyingdino, Enableallcomponents);
    PRIMAL_BIND(t, Flyingdino, Disbleallcomponents);
    PRIMAL_BIND(t, Flyingdino, EnableInfraredmaterialsnow);
    PRIMAL_BIND(t, Flyingdino, EnableDefaultmaterialsnow);
    PRIMAL_BIND(t, Flyingdino, Changepos);
    PRIMAL_BIND(t, Flyingdino, CheckHealth);
}

const char* Flyingdino::stateName(dinotstate state) {
    switch (state) {
        case dinotstate::flyaroundstate:
            return "flyaroundstate";
        case dinotstate::Flyaway:
            return "Flyaway";
        case dinotstate::Deadstate:
            return "Deadstate";
    }
    return "flyaroundstate";
}

void Flyingdino::start() {
    Currentdinostate = dinotstate::flyaroundstate;
    float s = engine::Random::range(0.65f, 0.9f);
    transform().localScale = glm::vec3(s);
    // While the flyer lives the agent moves it, so the body is kinematic and this collider is off;
    // fall() reverses both.
    if (Thiscollider) Thiscollider->setEnabled(false);
    if (thisrigidbody) thisrigidbody->setIsKinematic(true);
    // EnableDefaultmaterialsnow() puts the first renderer's materials back on every mesh, so the
    // meshes need the same slot order.
    if (!Dinomesh.empty() && Dinomesh[0]) Defaultmat = Dinomesh[0]->sharedMaterials();
    Isdead = false;
    if (UIcontrol::Obj) {
        UIcontrol::Obj->Allflyingdinos.push_back(this);
        registered_ = true;
    }
    // Gives the agent a destination from the outset, which RandomNavmeshLocation() returns when
    // sampling fails.
    if (dinoagent) dinoagent->setDestination(transform().position());
    UIcontrol::Noofdinosalive += 1;
}

void Flyingdino::onDestroy() {
    if (registered_ && UIcontrol::Obj) {
        auto& list = UIcontrol::Obj->Allflyingdinos;
        list.erase(std::remove(list.begin(), list.end(), this), list.end());
    }
}

void Flyingdino::fixedUpdate() {
    if (Isdead || UIcontrol::Dontrunupdatenow || UIcontrol::Isresumepageopened) return;
    float left = dinoagent ? dinoagent->remainingDistance() : 0.0f;
    bool away = dinoagent && glm::length(transform().position() - dinoagent->destination()) > 0.01f;
    switch (Currentdinostate) {
        case dinotstate::flyaroundstate:
            if (!StateChanged) {
                if (Flyingdinoanim) {
                    Flyingdinoanim->rebind();
                    Flyingdinoanim->setTrigger("Move");
                }
                if (dinoagent) dinoagent->speed = Normalspeed;
                StateChanged = true;
            }
            // Picks the next target within the last unit, say at 0.6 left, before the flyer comes
            // to rest; a failed sample is retried whatever the distance.
            if ((left >= 0.0f && left < 1.0f && away) || retry_) Changepos();
            break;
        case dinotstate::Flyaway:
            if (!StateChanged) {
                if (Flyingdinoanim) {
                    Flyingdinoanim->rebind();
                    Flyingdinoanim->setTrigger("Run");
                }
                if (dinoagent) dinoagent->speed = Runspeed;
                StateChanged = true;
            }
            // A fleeing flyer turns to a new target earlier: 4 units left triggers it, 1.5 does
            // not unless retry_ is set.
            if (((left > 2.0f && left < 5.0f && away) || retry_) && dinoagent)
                dinoagent->setDestination(RandomNavmeshLocation(100.0f));
            break;
        case dinotstate::Deadstate:
            break;
    }
}

void Flyingdino::Changepos() {
    if (dinoagent && dinoagent->enabled()) dinoagent->setDestination(RandomNavmeshLocation(100.0f));
}

glm::vec3 Flyingdino::RandomNavmeshLocation(float radius) {
    glm::vec3 here = transform().position();
    // The two offsets are drawn separately, so with a radius of 100 a corner of the square lies
    // about 141 units away.
    glm::vec3 candidate = here + transform().forward() * engine::Random::range(-radius, radius) +
                          transform().right() * engine::Random::range(-radius, radius);
    auto& nav = engine::Engine::current().system<engine::NavigationSystem>();
    if (auto hit = nav.samplePosition(candidate, 50.0f, 1, dinoagent ? dinoagent->agentType : 0)) {
        retry_ = false;
        return *hit;
    }
    // Not the world origin: the flyer holds its course and looks again on the next step.
    retry_ = true;
    // Returning the old destination keeps the course, and retry_ makes fixedUpdate() sample again.
    return dinoagent ? dinoagent->destination() : here;
}

// From 100 health, a hit of 60 leaves 40 and starts the flight, and a second leaves -20 and kills.
// Later hits return at once, so one death is counted once.
void Flyingdino::CheckHealth(int Damage) {
    if (Isdead) return;
    if (!Isalerted) {
        Currentdinostate = dinotstate::Flyaway;
        StateChanged = false;
        Isalerted = true;
    }
    Health -= Damage;
    if (Health > 0) return;
    Isdead = true;
    Currentdinostate = dinotstate::Deadstate;
    if (Considerastarget) {
        // Counted before fall(), which compares this total with the level target.
        UIcontrol::Noofdinoskilled += 1;
        if (UIcontrol::Obj) UIcontrol::Obj->Settarget();
    }
    if (auto* marker = object().getComponent<CheckMapobject>()) marker->Stopmarker();
    fall();
}

void Flyingdino::fall() {
    invoke("Applyforce", 0.1f);
    if (thisrigidbody) {
        thisrigidbody->interpolate = true;
        glm::vec3 w = thisrigidbody->angularVelocity();
        thisrigidbody->setAngularVelocity({w.x, 1.0f, w.z});
    }
    if (Flyingdinoanim) {
        Flyingdinoanim->rebind();
        Flyingdinoanim->setTrigger("Die");
    }
    // The agent lets go before the body becomes dynamic, so the two do not both move the
    // transform.
    if (dinoagent) dinoagent->setEnabled(false);
    if (Thiscollider) Thiscollider->setEnabled(true);
    if (thisrigidbody) thisrigidbody->setIsKinematic(false);
    if (UIcontrol::Leveltarget == UIcontrol::Noofdinoskilled) {
        if (UIcontrol::Obj) {
            if (UIcontrol::Obj->Allcontrols) UIcontrol::Obj->Allcontrols->setActive(false);
            Playerbody::invokeIfBound(UIcontrol::Obj, "ShowLevelComplete", 4.0f);
        }
        UIcontrol::Enableshoot = false;
    }
    UIcontrol::Noofdinosalive -= 1;
    // Due half a second after the 4 s delay of the level-complete call above, so a win comes
    // first.
    invoke("Checklevelfailcondition", 4.5f);
}

void Flyingdino::Applyforce() {
    if (!thisrigidbody) return;
    thisrigidbody->setMass(500.0f);
    thisrigidbody->addRelativeForce(transform().up() * -1.0f * 25.0f,
                                    engine::ForceMode::VelocityChange);
}

void Flyingdino::Checklevelfailcondition() {
    // As for ground creatures: a met target is a win on its way, whatever the head count.
    bool won = UIcontrol::Leveltarget > 0 && UIcontrol::Noofdinoskilled >= UIcontrol::Leveltarget;
    if (UIcontrol::Noofdinosalive <= 0 && UIcontrol::Obj && !UIcontrol::Obj->Levelfinishedstatus &&
        !won)
        Playerbody::invokeIfBound(UIcontrol::Obj, "ShowLevelFail", 0.0f);
}

// A dead flyer keeps its agent off, which would otherwise take hold of the falling body again.
void Flyingdino::Enableallcomponents() {
    if (dinoagent && !Isdead) dinoagent->setEnabled(true);
}

void Flyingdino::Disbleallcomponents() {
    if (dinoagent) dinoagent->setEnabled(false);
}

void Flyingdino::EnableInfraredmaterialsnow() {
    Assignmaterialslots(Dinomesh, Infraredmat);
}

void Flyingdino::EnableDefaultmaterialsnow() {
    Assignmaterialslots(Dinomesh, Defaultmat);
}
