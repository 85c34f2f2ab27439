/*
 * Holds what guns share: reading the controls, easing the views, posing the model for aiming, the
 * scope look, the shot, casings and the magazine check. The assault rifle's update calls easeViews
 * first, so views ease toward targets that decideAim set the frame before; decideAim then picks
 * new targets and schedules the scope switch that applyScopeLook carries out. Subclasses supply
 * their field of view target through nextFieldValue and their reload through beginReload. The shot
 * plays its effects and messages the resolver, while counting ammunition is left to the caller.
 */
#include "weapon/Gunhandling.h"

#include <algorithm>
#include <glm/geometric.hpp>

#include "menus/Tutorial.h"
#include "platform/engine/animation/Animator.h"
#include "platform/engine/animation/ClipPlayer.h"
#include "platform/engine/audio/AudioSource.h"
#include "platform/engine/core/Engine.h"
#include "platform/engine/core/Random.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/engine/core/StaticState.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/input/Input.h"
#include "platform/engine/physics/RigidBody.h"
#include "platform/engine/render/Camera.h"
#include "platform/engine/render/MeshRenderer.h"
#include "platform/engine/ui/UiImage.h"
#include "player/CameraControllesAssaults.h"
#include "player/Zoomcontrol.h"
#include "player/playercontroller.h"
#include "player/weaponSway.h"
#include "shell/UIcontrol.h"
#include "weapon/RayCastFire_Assault.h"
#include "weapon/raycastfire.h"

int Gunhandling::Shotsfired = 0;

PRIMAL_STATIC_RESET(Gunhandling, { Gunhandling::Shotsfired = 0; });

namespace {

float lerp(float a, float b, float t) {
    // The clamp keeps a long frame from overshooting: at dt 0.3 and rate 5, t is 1.5 and the
    // result is b.
    return a + (b - a) * std::clamp(t, 0.0f, 1.0f);
}

void showRenderers(engine::SceneObject* o, bool on) {
    if (!o) return;
    for (engine::MeshRenderer* r : o->getComponentsInChildren<engine::MeshRenderer>(true))
        r->setEnabled(on);
}

}  // namespace

bool Gunhandling::fireHeld() const {
    // A key stands for its control, so it waits while the tutorial has that control blocked.
    bool key = engine::Input::getKey("f") &&
               Tutorial::Allows(Tutorial::Obj ? Tutorial::Obj->Shootbtn : nullptr);
    return key || UIcontrol::Enableshoot;
}

bool Gunhandling::aimHeld() const {
    bool key = engine::Input::getKey("z") &&
               Tutorial::Allows(Tutorial::Obj ? Tutorial::Obj->Zoombtn : nullptr);
    return key || UIcontrol::Enablezoom;
}

void Gunhandling::easeViews(float weaponRate) {
    float dt = engine::Time::deltaTime();
    if (myAudioSource) audioTime = myAudioSource->time();
    if (gunAnimation && gunAnimation->hasClip(reloadAnim))
        frame = gunAnimation->normalizedTime(reloadAnim);
    if (Cam) {
        // At dt 0.02 this closes a tenth of the gap: from 60 toward 20 gives 56. The static below
        // gets this eased value, not the target.
        Cam->fieldOfView = lerp(Cam->fieldOfView, nextFieldValue(), dt * 5.0f);
        CameraControllesAssaults::_targetFieldOfView = Cam->fieldOfView;
    }
    if (weaponcamera)
        weaponcamera->fieldOfView =
            lerp(weaponcamera->fieldOfView, weaponnextfield, dt * weaponRate);
}

void Gunhandling::moveModel(const glm::vec3& to, float unitsPerSecond) {
    glm::vec3& at = transform().localPosition;
    glm::vec3 d = to - at;
    float step = unitsPerSecond * engine::Time::deltaTime();
    float len = glm::length(d);
    // A step that covers the rest lands exactly on the target, which also keeps a zero length out
    // of the division. At 5 units a second and 0.02 s a frame, a gap of 0.25 shrinks to 0.15, 0.05
    // and then 0.
    at = len <= step || len == 0.0f ? to : at + d / len * step;
}

bool Gunhandling::decideAim(float toEyeSpeed) {
    // Retraction owns the model's position, so both aim branches below skip moveModel. canfire
    // stays off afterwards until the gun sets it again, as doNormal does in the assault rifle.
    if (retract) {
        canfire = false;
        moveModel(retractPos, 5.0f);
        nextFieldValue() = normalFOV;
        weaponnextfield = weaponnormalFOV;
    }
    bool aiming = aimHeld() && canaim;
    weaponSway* sway = object().getComponentInChildren<weaponSway>(true);
    if (aiming) {
        inaccuracy = spreadAim;
        if (sway) sway->doaim = true;
        if (!retract) moveModel(aimposition, toEyeSpeed);
        nextFieldValue() = Zoomcontrol::Aimedfieldofview(aimFOV);
        weaponnextfield = weaponaimFOV;
    } else {
        inaccuracy = spreadNormal;
        if (sway) sway->doaim = false;
        if (!retract) moveModel(normalposition, speed);
        nextFieldValue() = normalFOV;
        weaponnextfield = weaponnormalFOV;
    }
    // Written on every call, so a canrun set elsewhere lasts only until the next one.
    if (player_) player_->canrun = !aiming;
    // Each change restarts a 0.05 s wait, so a press released sooner ends with the look it began
    // with.
    if (aiming != scopeWanted_) {
        scopeWanted_ = aiming;
        scopeDue_ = engine::Engine::current().timeExact() + 0.05;
    }
    return aiming;
}

void Gunhandling::applyScopeLook(bool withOverlay) {
    // A negative scopeDue_ means no switch is pending, so the renderers are touched once per
    // change and not every frame.
    if (scopeDue_ < 0.0 || engine::Engine::current().timeExact() < scopeDue_) return;
    scopeDue_ = -1.0;
    scopeApplied_ = scopeWanted_;
    // The hands go with the gun: held without it, they fill the narrowed weapon view.
    showRenderers(GunMesh, !scopeApplied_);
    showRenderers(Hands, !scopeApplied_);
    if (withOverlay) showOverlay(scopeApplied_);
    // A gun without a scope picture aims by the crosshair, which the zoom control hid.
    if (!withOverlay && scopeApplied_ && UIcontrol::Obj && UIcontrol::Obj->Crosshair)
        UIcontrol::Obj->Crosshair->object().setActive(true);
}

void Gunhandling::showOverlay(bool on) {
    if (UIcontrol::Obj && UIcontrol::Obj->Sniperscope)
        UIcontrol::Obj->Sniperscope->object().setActive(on);
}

void Gunhandling::shoot() {
    ++Shotsfired;
    if (muzzle && !muzzle->activeSelf()) muzzle->setActive(true);
    if (rayfirer) engine::sendMessage(rayfirer->object(), "fire");
    if (fireAudioSource && fireSound) {
        fireAudioSource->pitch = 0.98f + 0.1f * engine::Random::value();
        fireAudioSource->setClip(fireSound);
        fireAudioSource->play();
    }
}

// The resolver holds its own copies, so a changed inaccuracy or projectilecount needs another call
// to reach it from here.
void Gunhandling::copyToResolver() {
    if (!rayfirer) return;
    if (auto* r = rayfirer->object().getComponent<raycastfire>()) {
        r->inaccuracy = inaccuracy;
        r->projectilecount = projectilecount;
    }
    if (auto* r = rayfirer->object().getComponent<RayCastFire_Assault>()) {
        r->inaccuracy = inaccuracy;
        r->projectilecount = projectilecount;
    }
}

void Gunhandling::readyTheGun() {
    if (myAudioSource) myAudioSource->stop();
    if (fireAudioSource) fireAudioSource->stop();
    retract = false;
    if (weaponRoot)
        if (auto* arms = weaponRoot->object().getComponent<engine::Animator>())
            arms->setBool("twohanded", twohanded);
    copyToResolver();
}

void Gunhandling::Ejectshell() {
    // Under the scope look the gun is hidden and the weapon view narrowed: a casing would cross
    // it several times its size.
    if (!shell || !shellPos || scopeApplied_) return;
    engine::SceneObject* casing = nullptr;
    // The first kMaxShells casings are created and kept; after that one is re-used once something
    // else has switched it off, as this method never does.
    if (static_cast<int>(Bulletshells.size()) < kMaxShells) {
        casing = &engine::Engine::current().instantiate(*shell, nullptr);
        casing->setActive(true);
        Bulletshells.push_back(casing);
    } else {
        for (engine::SceneObject* s : Bulletshells)
            if (s && !s->activeSelf()) {
                casing = s;
                break;
            }
        if (!casing) return;  // all ten still in flight
        // A re-used body may still carry the motion of its last flight, which would add to the new
        // push.
        if (auto* body = casing->getComponent<engine::RigidBody>()) {
            body->setVelocity(glm::vec3(0.0f));
            body->setAngularVelocity(glm::vec3(0.0f));
        }
        casing->setActive(true);
    }
    casing->transform().setPosition(shellPos->position());
    casing->transform().setRotation(shellPos->rotation());
    if (auto* body = casing->getComponent<engine::RigidBody>()) {
        // Relative pushes follow the casing's own axes, so its rotation has to be set first.
        body->addRelativeForce({20.0f, 80.0f, 0.0f});
        body->addRelativeTorque({35.0f, 45.0f, 0.0f});
    }
}

void Gunhandling::checkMagazine() {
    if (currentammo <= 0) {
        if (ammo > 0) {
            // With reserve left, this runs again next frame unless currentammo has risen, so an
            // override must load at once, as the assault rifle does, or ignore repeats.
            beginReload();
        } else {
            canfire = false;
            canreload = false;
            if (engine::Input::getButtonDown("Fire1") && myAudioSource && emptySound)
                myAudioSource->playOneShot(emptySound);
        }
    } else {
        canreload = true;
    }
}
