/*
 * Drives an automatic rifle from one frame update: view and aim are settled first, then an empty
 * magazine starts a reload, and after that a shot may leave. AnimCount is both the animator's
 * state and a gate on firing, since a shot needs it at 0. Delayed calls, bound by name, move it on
 * and finish the reload.
 */
#include "weapon/GenericShooter_Assault.h"

#include <algorithm>

#include "menus/Tutorial.h"
#include "platform/engine/animation/Animator.h"
#include "platform/engine/audio/AudioSource.h"
#include "platform/engine/core/Engine.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/engine/input/Input.h"
#include "player/playercontroller.h"

void GenericShooter_Assault::bindMethods(engine::MethodTable& t) {
    PRIMAL_BIND(t, GenericShooter_Assault, OnShoot);
    PRIMAL_BIND(t, GenericShooter_Assault, AnimExit);
    PRIMAL_BIND(t, GenericShooter_Assault, ReloadClip);
    PRIMAL_BIND(t, GenericShooter_Assault, Reloadfinished);
    PRIMAL_BIND(t, GenericShooter_Assault, Showclip);
    PRIMAL_BIND(t, GenericShooter_Assault, Ejectshell);
    PRIMAL_BIND(t, GenericShooter_Assault, CheckFire);
    PRIMAL_BIND(t, GenericShooter_Assault, doRetract);
    PRIMAL_BIND(t, GenericShooter_Assault, doNormal);
}

int GenericShooter_Assault::AnimCount() const {
    return gunAnimator ? gunAnimator->getInteger("AnimCount") : animCount_;
}

void GenericShooter_Assault::setAnimCount(int value) {
    animCount_ = value;
    if (gunAnimator) gunAnimator->setInteger("AnimCount", value);
}

void GenericShooter_Assault::start() {
    Shotsfired = 0;
    setAnimCount(0);
    aimFOV = 20.0f;
    readyTheGun();
    if (clipShell) clipShell->setActive(true);
    canfire = true;
    if (muzzle) muzzle->setActive(false);
    player_ = playercontroller::Obj;
}

void GenericShooter_Assault::doNormal() {
    // This clears retract before canfire is set: with retract still on, the next decideAim would
    // switch firing off again.
    readyTheGun();
    if (clipShell) clipShell->setActive(true);
    canfire = true;
}

void GenericShooter_Assault::CheckFire(bool on) {
    if (canfire && !isreloading) Is_Fire = on;
}

void GenericShooter_Assault::update() {
    if (Ignorenow) return;
    easeViews(5.0f);
    decideAim(2.0f * speed);
    applyScopeLook(false);

    checkMagazine();

    bool held = fireHeld() || (Is_Fire && Is_ReadyShoot);
    if (held && canfire && !isreloading && AnimCount() == 0) fireOne();
}

void GenericShooter_Assault::fireOne() {
    invoke("OnShoot", DelayForShoot);
    shoot();
    // Blocks the next shot until AnimExit sets 0 again 0.1 s later; the last round goes into the
    // reload instead.
    setAnimCount(1);
    --currentammo;
    invoke("Ejectshell", shellejectdelay);
    if (currentammo > 0)
        invoke("AnimExit", 0.1f);
    else
        Reload();
}

void GenericShooter_Assault::AnimExit() {
    setAnimCount(0);
}

void GenericShooter_Assault::ReloadClip() {
    setAnimCount(3);
    invoke("AnimExit", 1.0f);
}

void GenericShooter_Assault::Reload() {
    isreloading = true;
    canaim = false;
    invoke("Reloadfinished", 1.35f);
    if (clipShell) clipShell->setActive(false);
    invoke("Showclip", 1.5f);
    if (myAudioSource && reloadSound) {
        myAudioSource->setClip(reloadSound);
        myAudioSource->setTime(audioTime);
        myAudioSource->volume = 1.0f;
        myAudioSource->loop = false;
        myAudioSource->play();
    }
    // After the last shot, AnimCount is 2 at once, 3 at 0.75 s and 0 at 1.75 s, so firing waits
    // for that 0 although isreloading ends at 1.35 s.
    setAnimCount(2);
    invoke("ReloadClip", 0.75f);
    // Rounds move at the start of the reload, so checkMagazine finds them next frame and starts no
    // second one. With 30 wanted and 12 in reserve, 12 are loaded and ammo drops to 0.
    int n = std::min(ammoToReload, ammo);
    ammoToReload = n;
    ammo -= n;
    currentammo = n;
    if (Tutorial::Obj) Tutorial::Obj->Shotfinished();
}

void GenericShooter_Assault::Reloadfinished() {
    isreloading = false;
    canaim = true;
}

void GenericShooter_Assault::Showclip() {
    if (clipShell) clipShell->setActive(true);
}
