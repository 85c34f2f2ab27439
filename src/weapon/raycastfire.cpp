/*
 * Resolves shots by casting a straight ray from its own transform and letting the struck object's
 * layer, then its tag, choose the damage call and the pooled effect. fire casts one ray per
 * projectile and opens a 1.5 s shooting window, which update closes. update also casts the same
 * ray each frame to colour the crosshair. While UIcontrol::Dontrunupdatenow is set, neither the
 * crosshair nor the window moves on.
 */
#include "weapon/raycastfire.h"

#include <glm/gtc/quaternion.hpp>

#include "dinosaurs/AIbehaviour.h"
#include "dinosaurs/Flyingdino.h"
#include "dinosaurs/Hitbox.h"
#include "dinosaurs/Rescueanimal.h"
#include "dinosaurs/Rescueanimalhitbox.h"
#include "platform/engine/core/Engine.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/engine/core/StaticState.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/render/Camera.h"
#include "platform/engine/ui/UiImage.h"
#include "player/playercontroller.h"
#include "shell/UIcontrol.h"
#include "weapon/Finalbullet.h"
#include "weapon/Poolmanager.h"

raycastfire* raycastfire::_instance = nullptr;
bool raycastfire::IsShooting = false;

PRIMAL_STATIC_RESET(raycastfire, {
    raycastfire::_instance = nullptr;
    raycastfire::IsShooting = false;
});

namespace {

constexpr glm::vec4 kOnTarget{1.0f, 0.0f, 0.0f, 1.0f};
constexpr glm::vec4 kOffTarget{1.0f, 1.0f, 1.0f, 1.0f};

/// Puts a pooled effect at the hit, its up axis along the surface normal.
void place(engine::SceneObject* effect, const engine::RaycastHit& h) {
    // The pool returns null when all its copies are showing; the shot then goes without an effect.
    if (!effect) return;
    effect->transform().setPosition(h.point);
    effect->transform().setRotation(
        glm::quat(glm::vec3(0.0f, 1.0f, 0.0f), glm::normalize(h.normal)));
}

// These tags turn the crosshair red; a Rescueanimal does not, though a shot can still hurt it.
bool isCreature(const engine::SceneObject& o) {
    return o.compareTag("Hitbox") || o.compareTag("Head") || o.compareTag("Flyingdino");
}

}  // namespace

void raycastfire::bindMethods(engine::MethodTable& t) {
    PRIMAL_BIND(t, raycastfire, fire);
}

void raycastfire::awake() {
    _instance = this;
}

void raycastfire::onDestroy() {
    if (_instance == this) _instance = nullptr;
}

void raycastfire::start() {
    IsShooting = false;
    // Without a player controller the default of 10 stays.
    if (playercontroller::Obj) Damagevalue = playercontroller::Obj->Assignweapondamagevalue;
    _UIcontrolref = UIcontrol::Obj;
    if (_UIcontrolref && !Crosshairimg) Crosshairimg = _UIcontrolref->Crosshair;
    // May still be null if the pool has not woken yet; firebullet then reads Poolmanager::Obj
    // itself.
    _poolmanagerref = Poolmanager::Obj;
}

void raycastfire::fire() {
    for (int i = 0; i < projectilecount; ++i) firebullet();
    IsShooting = true;
    timeval = engine::Time::time();
    // A shot at 20.0 s sets the limit to 21.5; another shot before then starts a new window.
    Maxtimeval = timeval + 1.5f;
}

void raycastfire::firebullet() {
    const engine::Transform& t = transform();
    // The member keeps the latest ray's result, and a miss empties it.
    hit = engine::Physics::raycast(t.position(), t.forward(), kRange, layerMask);
    if (!hit || !hit->object) return;
    engine::SceneObject& target = *hit->object;
    Poolmanager* pool = _poolmanagerref ? _poolmanagerref.get() : Poolmanager::Obj;

    // The layer is tested before the tags, so an object on it never takes the branches below, even
    // when it is tagged as a hit box.
    if (target.layer() == kNoDamageLayer) {
        // The shot itself deals nothing here; whatever owns the collider and takes damage
        // by name decides. An effect taken from the pool is shown where the shot struck, not
        // wherever its copy was last.
        engine::sendMessageUpwards(target, "CheckHealth", Damagevalue);
        if (pool) place(pool->GetPoolobject(0), *hit);
        return;
    }
    if (target.compareTag("Hitbox") || target.compareTag("Head")) {
        if (pool) place(pool->GetPoolobject(0), *hit);
        if (Hitbox* box = target.getComponent<Hitbox>()) box->Assigndamage(Damagevalue);
        // The dinosaur is the hit box's nearest owner with a behaviour, wherever the mission
        // put it in the scene.
        AIbehaviour* dino = target.getComponentInParent<AIbehaviour>();
        Finalbullet::Finalcharacterpos =
            dino ? dino->transform().position() : target.transform().root().position();
        // The tag chose this branch but the name guards the count. Renaming leaves the tag alone,
        // so later shots at the same head still deal damage without another headshot.
        if (target.name == "Head") {
            if (UIcontrol::Obj && UIcontrol::Obj->Headshotobj)
                UIcontrol::Obj->Headshotobj->setActive(true);
            ++UIcontrol::Noofheadshots;
            target.name = "Headshot";  // each head collider counts once
        }
        Finalbullet::Hitobj = &target;
    } else if (target.compareTag("Flyingdino")) {
        if (pool) place(pool->GetPoolobject(0), *hit);
        if (Flyingdino* flyer = target.getComponentInParent<Flyingdino>())
            flyer->CheckHealth(Damagevalue);
    } else if (target.compareTag("Untagged") && target.layer() != kIgnoredLayer) {
        // The first copy is active by the time the second is asked for, so the two are different
        // objects; a nearly used-up pool yields one or none.
        if (pool)
            for (int i = 0; i < 2; ++i) place(pool->GetPoolobject(2), *hit);
    } else if (target.compareTag("Rescueanimal")) {
        // The animal to protect always loses a fixed 10, whatever the gun.
        if (auto* box = target.getComponent<Rescueanimalhitbox>())
            if (box->_Rescueanimalref) box->_Rescueanimalref->CheckHealth(10);
    }
}

void raycastfire::update() {
    if (UIcontrol::Dontrunupdatenow) return;
    const engine::Transform& t = transform();
    auto aim = engine::Physics::raycast(t.position(), t.forward(), kRange, layerMask);
    if (Crosshairimg)
        Crosshairimg->color =
            aim && aim->object && isCreature(*aim->object) ? kOnTarget : kOffTarget;
    if (IsShooting && timeval != 0.0f) {
        timeval += engine::Time::deltaTime();
        if (timeval > Maxtimeval) {
            IsShooting = false;
            timeval = 0.0f;
        }
    }
    if (UIcontrol::Weakpointshot && Cam && Weakpointcamera)
        Weakpointcamera->fieldOfView = Cam->fieldOfView;
}
