/*
 * Moves the player, picks the carried gun and handles damage and the switch to the final bullet.
 * awake publishes Obj and shows the selected gun; start then links the joystick and the controls
 * of UIcontrol. Each fixed step turns input into a direction relative to the camera, moves the
 * capsule and drives the arms animation, jumps and footsteps. lateUpdate then places the map
 * objects over the new position. Damage and Enablefinalbulletnow end normal play through the flags
 * IsDead and Finalbulletnow, which DamagePlayer checks first.
 */
#include "player/playercontroller.h"

#include <algorithm>
#include <glm/geometric.hpp>

#include "menus/Tutorial.h"
#include "menus/Upgradepage.h"
#include "platform/engine/animation/Animator.h"
#include "platform/engine/audio/AudioSource.h"
#include "platform/engine/core/Engine.h"
#include "platform/engine/core/Log.h"
#include "platform/engine/core/Random.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/engine/core/StaticState.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/input/Input.h"
#include "platform/engine/physics/CharacterController.h"
#include "platform/engine/render/Camera.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/UiImage.h"
#include "player/CameraControllesAssaults.h"
#include "player/Introcam.h"
#include "player/Virtualjoystick.h"
#include "shell/DevMode.h"
#include "shell/UIcontrol.h"
#include "weapon/GenericShooter_Assault.h"
#include "weapon/genericShooter.h"
#include "weapon/raycastfire.h"

playercontroller* playercontroller::Obj = nullptr;
int playercontroller::Gunindexvalue = 0;

PRIMAL_STATIC_RESET(playercontroller, {
    playercontroller::Obj = nullptr;
    playercontroller::Gunindexvalue = 0;
});

namespace {

// Returns a pointer into the list itself, valid only until the list changes, or nullptr for an
// empty list. The index stays in bounds because range is expected to leave out its upper limit.
template <class T>
const T* pick(const std::vector<T>& list) {
    if (list.empty()) return nullptr;
    return &list[static_cast<std::size_t>(engine::Random::range(0, static_cast<int>(list.size())))];
}

void enableCamera(engine::Transform* t, bool on) {
    if (!t) return;
    if (auto* cam = t->object().getComponent<engine::Camera>()) cam->setEnabled(on);
}

}  // namespace

void playercontroller::bindMethods(engine::MethodTable& t) {
    PRIMAL_BIND(t, playercontroller, DamagePlayer);
    PRIMAL_BIND(t, playercontroller, EnableCameracomponentsstatus);
    PRIMAL_BIND(t, playercontroller, Enablefinalbulletnow);
}

void playercontroller::awake() {
    // Must come before the gun lookup below; start and Carriedgun later use this copy as well.
    Gunindexvalue = Upgradepage::Gunindexvalue;
    engine::SceneObject& ref = object().scene()->createObject("Playerreference");
    reference = &ref.transform();
    Obj = this;
    for (engine::SceneObject* gun : Allguns)
        if (gun) gun->setActive(false);
    // With five guns an index of 9 becomes 4. The inner max keeps the upper limit at 0 when the
    // list is empty, since clamp needs its limits in order; the size checks below then reject that
    // 0.
    int gun = std::clamp(Gunindexvalue, 0, std::max(static_cast<int>(Allguns.size()) - 1, 0));
    if (gun < static_cast<int>(Allguns.size()) && Allguns[static_cast<std::size_t>(gun)])
        Allguns[static_cast<std::size_t>(gun)]->setActive(true);
    // A shorter damage list leaves the default damage in place.
    if (gun < static_cast<int>(WeaponDamagevalues.size()))
        Assignweapondamagevalue = WeaponDamagevalues[static_cast<std::size_t>(gun)];
    if (!controller) controller = object().getComponent<engine::CharacterController>();
    footSounds = Normalfootsounds;
    EnableCameracomponentsstatus(false);
}

void playercontroller::onDestroy() {
    // Clears the pointer only if it is still this object's, so a player that has taken over Obj is
    // not lost.
    if (Obj == this) Obj = nullptr;
}

void playercontroller::start() {
    _UIcontrolref = UIcontrol::Obj;
    if (_UIcontrolref) _Joystickinput = _UIcontrolref->_joystickref;
    // Taken out of the player's hierarchy, the map objects no longer turn with the body;
    // lateUpdate gives them their pose.
    if (MapCamera) MapCamera->transform().setParent(nullptr, true);
    if (Mapset) Mapset->transform().setParent(nullptr, true);

    int gun = std::clamp(Gunindexvalue, 0, std::max(static_cast<int>(Allguns.size()) - 1, 0));
    Gunhandling* weapon = Carriedgun();
    // The cast of a null weapon is null too, so a player without a gun takes the branch that shows
    // the lens button.
    bool assault = dynamic_cast<GenericShooter_Assault*>(weapon) != nullptr;
    engine::SceneObject* lens = _UIcontrolref && _UIcontrolref->Xraylensbutton
                                    ? &_UIcontrolref->Xraylensbutton->object()
                                    : nullptr;
    if (assault) {
        if (lens) lens->setActive(false);
    } else {
        if (lens) lens->setActive(true);
        if (_UIcontrolref) _UIcontrolref->Showinfraredhelp();
    }
    if (weapon && gun < static_cast<int>(Allweaponsammovalues.size()))
        weapon->ammoToReload = Allweaponsammovalues[static_cast<std::size_t>(gun)];
    if (!UIcontrol::Weakpointshot && Weakpointcamera) Weakpointcamera->object().setActive(false);
}

// Applies the same clamp as awake, so it finds the gun that was shown there. The result is nullptr
// for an empty list, an empty slot or a model without a Gunhandling component.
Gunhandling* playercontroller::Carriedgun() const {
    int gun = std::clamp(Gunindexvalue, 0, std::max(static_cast<int>(Allguns.size()) - 1, 0));
    engine::SceneObject* model =
        gun < static_cast<int>(Allguns.size()) ? Allguns[static_cast<std::size_t>(gun)] : nullptr;
    return model ? model->getComponentInChildren<Gunhandling>(true) : nullptr;
}

engine::Animator* playercontroller::arms() const {
    return weaponRoot ? weaponRoot->object().getComponent<engine::Animator>() : nullptr;
}

// Runs two independent modes: isenabled moves the capsule from input, and mb_AutoMove only plays
// the walking animation and footsteps. The capsule is switched off when neither is on.
void playercontroller::fixedUpdate() {
    float dt = engine::Time::deltaTime();
    float now = engine::Time::time();
    if (reference && mycamera) {
        // Only the yaw is copied, so looking up or down does not tilt the walking direction. A
        // forward of (0, 0, -1) gives a right of (1, 0, 0). Without a camera the last directions
        // stay in use.
        reference->setEulerAngles({0.0f, mycamera->eulerAngles().y, 0.0f});
        forward = reference->forward();
        // The engine is right-handed: right is forward turned a quarter clockwise from above.
        right = {-forward.z, 0.0f, forward.x};
    }
    hor = _Joystickinput ? _Joystickinput->Horizontal() : engine::Input::getAxis("Horizontal");
    ver = _Joystickinput ? _Joystickinput->Vertical() : engine::Input::getAxis("Vertical");
    targetDirection = hor * right + ver * forward;

    engine::Animator* anim = arms();
    if (isenabled && controller) {
        controller->setEnabled(true);
        glm::vec3 v = controller->velocity();
        // Falling must not count as walking, so the speed for animation and footsteps is
        // horizontal only.
        v.y = 0.0f;
        float m = glm::length(v);
        bool grounded = controller->isGrounded();
        if (anim) anim->setBool("grounded", grounded);
        // One footstep for every 3 units walked: at 6 units/s that is 0.5 s. The huge value for
        // standing still avoids a division by zero.
        stepinterval = m > 0.0f ? 3.0f / m : 1.0e6f;
        // Shooting, zooming or crouching each hold the player to 4 units/s and let the walking
        // animation fade to rest.
        if (raycastfire::IsShooting || UIcontrol::Enablezoom || UIcontrol::CheckCrouch) {
            if (anim) anim->setFloat("speed", 0.0f, dampTime, dt);
            speed = 4.0f;
        } else {
            if (anim) anim->setFloat("speed", m, dampTime, dt * 0.2f);
            speed = runspeed;
        }
        if (grounded) {
            // The jump key waits while the tutorial keeps the jump control blocked.
            bool key = engine::Input::getButton("Jump") &&
                       Tutorial::Allows(Tutorial::Obj ? Tutorial::Obj->Jumpbtn : nullptr);
            bool jumpAsked = key || UIcontrol::CheckJump;
            // nextjump is also pushed forward in every airborne step, so the wait effectively
            // counts from landing: touching down at 10.0 s allows the next jump after about 11.5
            // s.
            if (jumpAsked && now > nextjump) {
                moveDirection.y = jumpHeight;
                nextjump = now + jumpinterval;
                if (anim) anim->setBool("jump", true);
                landing_ = true;
            } else {
                // True only in the first grounded step after a jump, so the landing clip plays
                // once per jump.
                if (landing_ && Hurtsoundsource && !Jumpsounds.empty() && Jumpsounds.front()) {
                    Hurtsoundsource->setClip(Jumpsounds.front());
                    Hurtsoundsource->play();
                }
                landing_ = false;
                if (anim) anim->setBool("jump", false);
            }
            // Three conditions keep footsteps from piling up: a speed of at least 0.25, the
            // interval since the last step, and a source that has finished its clip.
            if (m >= 0.25f && now > nextstep && (!myAudioSource || !myAudioSource->isPlaying())) {
                nextstep = now + stepinterval;
                footstep();
            }
        } else {
            // Gravity adds up from step to step: at 20 units/s² a step of 0.02 s takes 0.4 units/s
            // off the upward speed.
            moveDirection.y -= gravity * dt;
            nextjump = now + jumpinterval;
        }
        // The horizontal part is replaced in each step while y is kept, which lets a jump's speed
        // carry over between steps.
        moveDirection.x = targetDirection.x * speed;
        moveDirection.z = targetDirection.z * speed;
        running = false;
        if (controller->enabled()) controller->move(moveDirection * dt);
        running = glm::length(controller->velocity()) > 2.0f;
    }
    if (!mb_AutoMove) {
        // While movement runs the capsule stays in the world between steps: taking it out and
        // back every step costs the physics world an allocation, and the player's layer is
        // one the sniper's ray never sees. It leaves when movement stops.
        if (controller && !isenabled) controller->setEnabled(false);
        return;
    }
    if (controller) controller->setEnabled(true);
    // From 6 the speed grows by 4.5 per second and reaches 8 in about 0.44 s, where footsteps come
    // every 0.375 s.
    if (_walkspeed < 8.0f) _walkspeed += 4.5f * dt;
    if (anim) anim->setFloat("speed", _walkspeed, dampTime, dt * 0.4f);
    if (_walkspeed >= 0.5f && now > nextstep && (!myAudioSource || !myAudioSource->isPlaying())) {
        stepinterval = 3.0f / _walkspeed;
        nextstep = now + stepinterval;
        footstep();
    }
}

void playercontroller::footstep() {
    if (!myAudioSource) return;
    const auto* clip = pick(footSounds);
    if (!clip || !*clip) return;
    // For a random value from 0 to 1 the pitch lies between 0.98 and 1.08, so repeated clips do
    // not sound identical.
    myAudioSource->pitch = 0.98f + 0.1f * engine::Random::value();
    myAudioSource->setClip(*clip);
    myAudioSource->play();
}

void playercontroller::update() {
    if (DevMode::Enabled && engine::Input::getKeyDown("q")) Enablefinalbulletnow();
}

void playercontroller::lateUpdate() {
    // Read here, after the frame's movement, so the map does not trail behind the player. The map
    // set at height 25 lies below the map camera at 100.
    glm::vec3 at = transform().position();
    float yaw = mycamera ? mycamera->eulerAngles().y : 0.0f;
    // Looking straight down is -90 about x in this engine.
    if (MapCamera) {
        MapCamera->transform().setPosition({at.x, 100.0f, at.z});
        MapCamera->transform().setEulerAngles({-90.0f, yaw, 0.0f});
    }
    if (Mapset) {
        Mapset->transform().setPosition({at.x, 25.0f, at.z});
        Mapset->transform().setEulerAngles({-90.0f, yaw, 0.0f});
    }
}

void playercontroller::Groundcontact(const std::string& tag) {
    bool water = tag == "Water";
    // OnGround means dry ground here. The clip list is copied only when the surface changes, not
    // on every contact the controller reports.
    if (!water && !OnGround) {
        OnGround = true;
        footSounds = Normalfootsounds;
    } else if (water && OnGround) {
        OnGround = false;
        footSounds = Waterfootsounds;
    }
}

void playercontroller::onControllerColliderHit(const engine::ControllerHit& hit) {
    if (hit.object) Groundcontact(hit.object->tag);
}

void playercontroller::DamagePlayer(float damage) {
    // Further hits after death would raise Resumecount again and open another page, so they are
    // dropped, as are hits during the final bullet.
    if (IsDead || Finalbulletnow) return;
    hitpoints -= damage;
    UIcontrol* c = UIcontrol::Obj;
    if (hitpoints <= 0.0f) {
        IsDead = true;
        if (c) {
            ++c->Resumecount;
            // Once the count reaches 5 the level fails outright; below that, the player is offered
            // a resume.
            if (c->Resumecount >= 5) {
                engine::Log::info("------ Show level fail ------");
                engine::sendMessage(c->object(), "ShowLevelFail");
            } else {
                engine::Log::info("------ Show resume page ------");
                engine::sendMessage(c->object(), "ShowResuemPage");
            }
        }
    }
    // Full health is 100, so 45 points fill 0.45 of the bar; a last hit that goes below zero shows
    // as empty.
    if (c && c->Healthvalue) c->Healthvalue->setFillAmount(std::max(hitpoints, 0.0f) / 100.0f);
    if (c && c->Hiteffect) {
        // The limits are exclusive: 61 points show the first sprite, 60 the second and 30 the
        // third.
        c->Hiteffect->sprite = hitpoints > 60.0f   ? c->Bloodlevel1
                               : hitpoints > 30.0f ? c->Bloodlevel2
                                                   : c->Bloodlevel3;
        c->Hiteffect->object().setActive(true);
    }
    // A hurt sound that is still playing is left to finish, so rapid hits do not keep restarting
    // it. The landing clip shares this source.
    if (Hurtsoundsource && !Hurtsoundsource->isPlaying()) {
        const auto* clip = pick(Hurtsounds);
        if (clip && *clip) {
            Hurtsoundsource->setClip(*clip);
            Hurtsoundsource->play();
        }
    }
}

void playercontroller::EnableCameracomponentsstatus(bool Enablestatus) {
    // The intro's camera hands over to the player's: drawing both would be wasted work.
    if (Enablestatus && Introcam::Obj)
        if (auto* intro = Introcam::Obj->object().getComponent<engine::Camera>())
            intro->setEnabled(false);
    enableCamera(mycamera, Enablestatus);
    enableCamera(Weaponcamera, Enablestatus);
    enableCamera(Weakpointcamera, Enablestatus);
}

void playercontroller::Enablefinalbulletnow() {
    // Makes the switch happen once: a second call would schedule the level's end again.
    if (Finalbulletnow) return;
    if (mycamera)
        if (auto* look = mycamera->object().getComponent<CameraControllesAssaults>()) {
            look->setEnabled(false);
            look->Ignorenow = true;
        }
    if (UIcontrol* c = UIcontrol::Obj) {
        // Scaling to zero hides the controls while their object stays active, so components on it
        // keep running.
        if (c->Allcontrols) c->Allcontrols->transform().localScale = glm::vec3(0.0f);
        if (c->Mapset) c->Mapset->setActive(false);
    }
    Finalbulletnow = true;
    if (Finalset) {
        Finalset->setActive(true);
    } else if (UIcontrol::Obj) {
        // A scene without the bullet camera still ends, as it would after the impact.
        UIcontrol::Obj->invoke("ShowLevelComplete", 4.0f);
    }
}
