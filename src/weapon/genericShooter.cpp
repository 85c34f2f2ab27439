/*
 * Runs a gun whose frame update eases the views, decides the aim, checks the magazine and then
 * fires when the cadence timer allows. A shot and a reload finish through delayed calls made by
 * name, so the methods they name must stay bound in bindMethods. The class-level reload flag
 * blocks firing until Reloadfinished clears it, and startUp resumes a reload when it finds the
 * flag still set.
 */
#include "weapon/genericShooter.h"

#include <algorithm>

#include "menus/Tutorial.h"
#include "platform/engine/animation/ClipPlayer.h"
#include "platform/engine/audio/AudioSource.h"
#include "platform/engine/core/Engine.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/engine/core/StaticState.h"
#include "platform/engine/input/Input.h"
#include "player/playercontroller.h"
#include "shell/UIcontrol.h"

genericShooter* genericShooter::myScript = nullptr;
bool genericShooter::isreloading = false;
float genericShooter::nextField = 60.0f;

PRIMAL_STATIC_RESET(genericShooter, {
    genericShooter::myScript = nullptr;
    genericShooter::isreloading = false;
    genericShooter::nextField = 60.0f;
});

void genericShooter::bindMethods(engine::MethodTable& t) {
    PRIMAL_BIND(t, genericShooter, OnShoot);
    PRIMAL_BIND(t, genericShooter, Reloadfinished);
    PRIMAL_BIND(t, genericShooter, Showclip);
    PRIMAL_BIND(t, genericShooter, Ejectshell);
    PRIMAL_BIND(t, genericShooter, doRetract);
    PRIMAL_BIND(t, genericShooter, doNormal);
}

void genericShooter::awake() {
    myScript = this;
}

void genericShooter::onDestroy() {
    if (myScript == this) myScript = nullptr;
}

void genericShooter::start() {
    Shotsfired = 0;
    if (gunAnimation) gunAnimation->stop();
    startUp();
    if (muzzle) muzzle->setActive(false);
    player_ = playercontroller::Obj;
    // Replaces the 0.02 default inherited from Gunhandling.
    spreadAim = 0.0f;
}

void genericShooter::doNormal() {
    retract = false;
    startUp();
}

void genericShooter::startUp() {
    readyTheGun();
    // Stopping the clip first matters for a resumed reload: Reload returns without effect while a
    // clip plays.
    if (gunAnimation) gunAnimation->stop();
    if (isreloading) {
        Reload();
        return;
    }
    if (clipShell) clipShell->setActive(true);
    if (myAudioSource && readySound) {
        myAudioSource->setClip(readySound);
        myAudioSource->setTime(0.0f);
        myAudioSource->volume = 1.0f;
        myAudioSource->loop = false;
        myAudioSource->play();
    }
    if (gunAnimation && gunAnimation->hasClip(readyAnim)) gunAnimation->play(readyAnim);
    canfire = true;
}

void genericShooter::update() {
    if (Ignorenow) return;
    easeViews(2.0f);
    decideAim(speed);
    applyScopeLook(true);

    checkMagazine();

    // The timer keeps falling below zero while the fire control is idle, so the first press after
    // a pause need not wait.
    timefire -= engine::Time::deltaTime();
    // A hair of slack so frame times that sum to the delay in decimals still meet it.
    if (fireHeld() && canfire && !isreloading && timefire <= 1.0e-4f) {
        fireOne();
        timefire = DelayForShoot;
    }
}

void genericShooter::fireOne() {
    invoke("OnShoot", DelayForShoot);
    shoot();
    if (gunAnimation && gunAnimation->hasClip(fireAnim)) {
        gunAnimation->play(fireAnim);
        gunAnimation->setSpeed(fireAnim, fireAnimSpeed);
    }
    --currentammo;
    invoke("Ejectshell", shellejectdelay);
    // If the fire clip is still playing, this call does nothing and the empty magazine is left for
    // checkMagazine on a later frame.
    if (currentammo <= 0) Reload();
}

void genericShooter::Reload() {
    if ((gunAnimation && gunAnimation->isPlaying()) || !canreload) return;
    float length =
        gunAnimation && gunAnimation->hasClip(reloadAnim) ? gunAnimation->length(reloadAnim) : 1.0f;
    // The share of the reload taken as already done. With a 2 s clip and 0.25, the reload ends
    // after 2 - 0.5 = 1.5 s, the clip object returns after 1 - 0.5 = 0.5 s, and the animation
    // starts at 0.5 s.
    float p = std::clamp(frame, 0.0f, 1.0f);
    isreloading = true;
    canaim = false;
    // Cancelling first keeps a single pending finish when Reload runs again before the last one
    // was due.
    cancelInvoke("Reloadfinished");
    invoke("Reloadfinished", length - length * p);
    if (clipShell) clipShell->setActive(false);
    cancelInvoke("Showclip");
    invoke("Showclip", length / 2.0f - length * p);
    if (myAudioSource && reloadSound) {
        myAudioSource->setClip(reloadSound);
        myAudioSource->setTime(audioTime);
        myAudioSource->volume = 1.0f;
        myAudioSource->loop = false;
        myAudioSource->play();
    }
    if (gunAnimation && gunAnimation->hasClip(reloadAnim)) {
        gunAnimation->play(reloadAnim);
        gunAnimation->setTime(reloadAnim, length * p);
    }
    int n = std::min(ammoToReload, ammo);
    ammoToReload = n;
    ammo -= n;
    currentammo += n;
    showOverlay(false);
    if (Tutorial::Obj) Tutorial::Obj->Shotfinished();
}

void genericShooter::Reloadfinished() {
    isreloading = false;
    canaim = true;
}

void genericShooter::Showclip() {
    if (clipShell) clipShell->setActive(true);
}
