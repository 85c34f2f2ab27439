#include "weapon/Finalbullet.h"

#include <algorithm>
#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>

#include "dinosaurs/AIbehaviour.h"
#include "dinosaurs/Hitbox.h"
#include "platform/engine/audio/AudioSource.h"
#include "platform/engine/core/Engine.h"
#include "platform/engine/core/Log.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/engine/core/StaticState.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/physics/Collider.h"
#include "platform/engine/physics/RigidBody.h"
#include "platform/engine/render/Camera.h"
#include "platform/engine/render/ColorAdjustEffect.h"
#include "platform/engine/render/DepthOfFieldEffect.h"
#include "platform/engine/ui/UiImage.h"
#include "player/playercontroller.h"
#include "shell/UIcontrol.h"
#include "weapon/Gunhandling.h"
#include "weapon/Poolmanager.h"

glm::vec3 Finalbullet::Finalcharacterpos{0.0f};
engine::Ref<engine::SceneObject> Finalbullet::Hitobj;

PRIMAL_STATIC_RESET(Finalbullet, {
    Finalbullet::Finalcharacterpos = glm::vec3(0.0f);
    Finalbullet::Hitobj = nullptr;
});

namespace {

// Behind the bullet and a little above: this engine looks along -Z, so behind is +Z.
constexpr glm::vec3 kChaseoffset{0.02f, 0.05f, 0.2f};
constexpr float kMinfov = 40.0f, kMaxfov = 100.0f;

void widen(engine::Camera* cam) {
    if (cam) cam->fieldOfView = std::clamp(cam->fieldOfView + 0.5f, kMinfov, kMaxfov);
}

void enableCamera(engine::Camera* cam, bool on) {
    if (cam) cam->setEnabled(on);
}

void enableCamera(engine::Transform* t, bool on) {
    if (t)
        if (auto* cam = t->object().getComponent<engine::Camera>()) cam->setEnabled(on);
}

engine::ColorAdjustEffect* colourOf(engine::Camera* cam) {
    return cam ? cam->object().getComponent<engine::ColorAdjustEffect>() : nullptr;
}

// Sounds of the replay run at the pace of the world they belong to.
float slowPitch() {
    return 0.55f + 0.45f * std::clamp(engine::Time::timeScale(), 0.0f, 1.0f);
}

}  // namespace

void Finalbullet::bindMethods(engine::MethodTable& t) {
    PRIMAL_BIND(t, Finalbullet, Enablemovenow);
    PRIMAL_BIND(t, Finalbullet, Enabletimescalenow);
    PRIMAL_BIND(t, Finalbullet, DisableShootparticle);
    PRIMAL_BIND(t, Finalbullet, Swingcamera);
}

float Finalbullet::Upperspeed(float distance) {
    return distance / 10.0f < 5.0f ? 5.0f : distance * 0.125f;
}

void Finalbullet::onEnable() {
    playercontroller* player = playercontroller::Obj;
    enableCamera(Maincamera, false);
    enableCamera(Weaponcamera, false);
    // The player's other views would draw over the replay from where the player stands.
    if (player) {
        enableCamera(player->Weakpointcamera, false);
        if (player->MapCamera)
            if (auto* map = player->MapCamera->getComponent<engine::Camera>())
                map->setEnabled(false);
        if (Gunhandling* gun = player->Carriedgun()) gun->Ignorenow = true;
    }
    for (engine::SceneObject* gun : Allweapons)
        if (gun) gun->setActive(false);
    int gun = playercontroller::Gunindexvalue;
    if (gun >= 0 && gun < static_cast<int>(Allweapons.size()) && Allweapons[gun])
        Allweapons[gun]->setActive(true);
    if (Followcamera) Followcamera->fieldOfView = kMinfov;
    if (Bulletobj) {
        Bulletobj->setUseGravity(false);  // the flight moves it; it must not fall between frames
        Bulletobj->setIsKinematic(false);
        Bulletobj->interpolate = true;
    }
    invoke("Enablemovenow", 0.1f);
    distance = player ? glm::distance(player->transform().position(), Finalcharacterpos) : 0.0f;
    targetDistance_ =
        Hitobj ? glm::distance(transform().position(), Hitobj->transform().position()) : distance;
    // The round leaves the muzzle, a hand's width off the line the shot took: it sets off at
    // the hit box itself, or the turn in flight could be too slow to meet a small box close by.
    if (Hitobj) {
        glm::vec3 to = Hitobj->transform().position() - transform().position();
        if (glm::length(to) > 1e-4f)
            transform().setRotation(
                glm::quatLookAt(glm::normalize(to), glm::vec3(0.0f, 1.0f, 0.0f)));
    }
    if (Source && !Clips.empty() && Clips[0]) {
        Source->pitch = 0.6f;  // the shot's boom, stretched by the slow motion
        Source->playOneShot(Clips[0]);
    }
    layerMask = engine::LayerMask::allBut(31);
    engine::Time::setTimeScale(kSlowmotion);
    invoke("Enabletimescalenow", kSlowmotionseconds);
    invoke("DisableShootparticle", 3.0f);
    UIcontrol::Dontrunupdatenow = true;
    if (UIcontrol* c = UIcontrol::Obj) {
        c->ChangeallAItonormalmode();
        c->DisEngageallAgents();
        c->HideallAIshealthbars();
        c->Hidealldinosweakpoints();
        if (c->Ambiencesource) c->Ambiencesource->mute = true;
        if (c->Sniperscope) c->Sniperscope->object().setActive(false);
        if (c->Infraredhelp) c->Infraredhelp->setActive(false);
    }
    for (engine::SceneObject* o : Hudobjects)
        if (o) o->setActive(false);
    auto* weaponColour = colourOf(Weaponcamera);
    if (auto* chase = colourOf(Followcamera))
        if (weaponColour && weaponColour->enabled()) chase->setEnabled(true);
    if (Depthoffieldref) Depthoffieldref->setEnabled(false);
    engine::Log::info("------ final bullet ------");
}

void Finalbullet::onDisable() {
    Hitobj = nullptr;
}

void Finalbullet::Enablemovenow() {
    Movenow = true;
    flightStart_ = engine::Time::unscaledTime();
    if (Depthoffieldref) Depthoffieldref->setEnabled(true);
    if (Whooshsource) {
        Whooshsource->pitch = slowPitch();
        Whooshsource->play();
    }
}

void Finalbullet::Enabletimescalenow() {
    engine::Time::setTimeScale(1.0f);
}

void Finalbullet::DisableShootparticle() {
    if (Fireparticle) Fireparticle->setActive(false);
}

void Finalbullet::lateUpdate() {
    float dt = engine::Time::deltaTime();
    Updatecamera(dt);
    if (!Lookcharacternow) {
        hit = engine::Physics::raycast(transform().position(), transform().forward(), 1.0f,
                                       layerMask);
        if (hit && hit->object) {
            Impact(hit->object, hit->point);
            return;
        }
    }
    if (Movenow) Fly(dt);
}

void Finalbullet::Updatecamera(float dt) {
    if (!Followcamera) return;
    engine::Transform& cam = Followcamera->transform();
    if (!Lookcharacternow) {
        if (Movenow) cam.localPosition += (kChaseoffset - cam.localPosition) * std::min(dt, 1.0f);
        cam.lookAt(Bullettransform ? Bullettransform->position() : transform().position());
        return;
    }
    widen(Followcamera);
    cam.lookAt(Lookpoint());
    glm::vec3 at = cam.position();
    cam.setPosition(at + (desiredpos - at) * std::clamp(dt * 0.5f, 0.0f, 1.0f));
}

glm::vec3 Finalbullet::Lookpoint() const {
    if (!Characterobj) return impactPoint_;
    glm::vec3 at = Characterobj->transform().position();
    // A dinosaur's root is at its feet: frame its body, halfway up to the head.
    if (auto* dino = Characterobj->getComponent<AIbehaviour>())
        if (dino->Headposition)
            at.y += 0.5f * std::max(dino->Headposition->transform().position().y - at.y, 0.0f);
    return at;
}

void Finalbullet::Fly(float dt) {
    engine::Transform& t = transform();
    float step = speed * 2.5f * dt;
    t.setPosition(t.position() + t.forward() * step);
    flown_ += step;
    speed = std::clamp(speed + 0.03f, 2.0f, std::max(Upperspeed(distance), 2.0f));
    widen(Followcamera);
    if (Bullettransform) Bullettransform->rotate({0.0f, 0.0f, 50.0f});
    if (Hitobj) {
        glm::vec3 to = Hitobj->transform().position() - t.position();
        if (glm::length(to) > 1e-4f) {
            glm::quat aim = glm::quatLookAt(glm::normalize(to), glm::vec3(0.0f, 1.0f, 0.0f));
            t.setRotation(glm::slerp(t.rotation(), aim, std::clamp(dt * 2.0f, 0.0f, 1.0f)));
        }
    }
    if (Whooshsource) {
        Whooshsource->pitch = slowPitch() * (0.8f + 0.04f * speed);
        Whooshsource->volume = std::min(1.0f, 0.35f + 0.06f * speed);
    }
    // A bullet that touches nothing would hold the mission open for ever: once it has gone as
    // far as its target was and some way on, or after a long flight, it lands where it is.
    float now = engine::Time::unscaledTime();
    if (pastTarget_ < 0.0f && flown_ >= targetDistance_) pastTarget_ = now;
    bool overshot = pastTarget_ >= 0.0f && now - pastTarget_ >= Overshoottime;
    bool tooLong = flightStart_ >= 0.0f && now - flightStart_ >= Maxflighttime;
    if (overshot || tooLong) {
        engine::Log::info("------ final bullet met nothing: it lands where it is ------");

        Impact(nullptr, t.position());
    }
}

void Finalbullet::onTriggerEnter(engine::Collider& other) {
    if (Lookcharacternow || other.isTrigger) return;
    engine::SceneObject& o = other.object();
    if (!(layerMask & engine::layerBit(o.layer()))) return;  // the player and casings
    Impact(&o, o.transform().position());
}

void Finalbullet::Impact(engine::SceneObject* target, const glm::vec3& point) {
    if (Lookcharacternow) return;
    engine::Log::info("------ final bullet struck " +
                      (target ? target->name : std::string("nothing")) + " ------");
    impactPoint_ = point;
    Hitbox* box = target && (target->compareTag("Hitbox") || target->compareTag("Head"))
                      ? target->getComponent<Hitbox>()
                      : nullptr;
    AIbehaviour* dino = nullptr;
    if (box) {
        dino = box->_AIplayerbehaivour ? box->_AIplayerbehaivour.get()
                                       : target->getComponentInParent<AIbehaviour>();
        if (dino) {
            dino->Showdeadanim();
            swingTarget_ = &dino->transform();
            swingOffset_ = dino->Camoffsetvalue;
            invoke("Swingcamera", 0.1f);
        }
        if (UIcontrol::Obj) UIcontrol::Obj->ChangeallAItonormalmode();
        if (auto* chase = colourOf(Followcamera)) chase->setEnabled(false);
        int gun = playercontroller::Gunindexvalue;
        if (gun >= 0 && gun < static_cast<int>(Allweapons.size()) && Allweapons[gun])
            Allweapons[gun]->setActive(false);
        if (Poolmanager* pool = Poolmanager::Obj)
            if (engine::SceneObject* blood = pool->GetPoolobject(0))
                blood->transform().setPosition(point);
        if (Followcamera) Followcamera->fieldOfView = kMinfov;
        if (Depthoffieldref) {
            Depthoffieldref->focalSize = 5.0f;
            Depthoffieldref->focalTransform = &target->transform();
        }
        if (Source && Clips.size() > 1 && Clips[1]) {
            Source->pitch = slowPitch();
            Source->playOneShot(Clips[1]);
        }
    }
    if (Bulletobj) Bulletobj->setIsKinematic(true);
    Lookcharacternow = true;
    // The hidden bullet stays where it struck, so the camera riding it stops there too.
    Movenow = false;
    // Missions group their creatures and props under one root, so the thing to look at is the
    // dinosaur (or whatever was struck) rather than the scene root above it.
    Characterobj = dino ? &dino->object() : target;
    if (Bullettransform) Bullettransform->object().setActive(false);
    if (Whooshsource) Whooshsource->stop();
    // Until the swing says where to go, the camera holds where it is.
    if (Followcamera) desiredpos = Followcamera->transform().position();
    if (UIcontrol::Obj) UIcontrol::Obj->invoke("ShowLevelComplete", kResultdelay);
}

void Finalbullet::Swingcamera() {
    if (!Followcamera || !swingTarget_) return;
    engine::Transform& cam = Followcamera->transform();
    cam.setParent(nullptr, true);
    cam.setPosition(cam.position() + swingTarget_->forward() * static_cast<float>(swingOffset_));
    desiredpos = swingTarget_->position() + glm::vec3(0.0f, 5.0f, 0.0f);
    if (Dinoscreamsoundsource) Dinoscreamsoundsource->play();
}
