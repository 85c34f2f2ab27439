/*
 * Moves and poses a dinosaur according to the animation state that is playing. update() reads the
 * keys into animator parameters unless AI is set, then turns and shifts the body by the state's
 * group and tracks the clip frame. lateUpdate() bends the bones, settles the rigid body and fits
 * the body to the ground. The members velZ (pace) and ang (turn rate) carry over between frames
 * and link these steps. Rates are scaled by frames() or delta time so that motion does not depend
 * on the frame rate.
 */
#include "dinosaurs/anky_csDino.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/quaternion.hpp>
#include <initializer_list>

#include "platform/engine/animation/Animator.h"
#include "platform/engine/audio/AudioSource.h"
#include "platform/engine/core/Engine.h"
#include "platform/engine/core/Random.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/input/Input.h"
#include "platform/engine/physics/Collider.h"
#include "platform/engine/physics/Physics.h"
#include "platform/engine/physics/RigidBody.h"
#include "platform/engine/render/MeshRenderer.h"

namespace {

using Names = std::initializer_list<std::string_view>;

// These lists do not own their elements; the arrays behind them last because the constants have
// static storage. A Names built inside a function must not outlive it.
const Names kForward = {"Anky|Step1",       "Anky|Step2",         "Anky|Step2ToWalk",
                        "Anky|Walk",        "Anky|WalkGrowl",     "Anky|Step2ToEatA",
                        "Anky|Step2ToEatC", "Anky|Step2ToStand1C"};
const Names kBackward = {"Anky|Step1-", "Anky|Step2-",      "Anky|Step1ToWalk-",
                         "Anky|Walk-",  "Anky|Step2-ToSit", "Anky|Step2-ToStand2C"};
// The signs in the clip names do not give the direction: Strafe1+ and Strafe2- both move toward
// -x.
const Names kStrafeMinusX = {"Anky|Strafe1+", "Anky|Strafe2-"};
const Names kStrafePlusX = {"Anky|Strafe1-", "Anky|Strafe2+"};
const Names kRun = {"Anky|Run", "Anky|Step2ToRun", "Anky|RunGrowl"};
const Names kAttackTurn = {"Anky|Stand1ToAttackA", "Anky|Stand1ToAttackB"};
const Names kPhysicsOff = {"Anky|Die1",    "Anky|Die2",     "Anky|Rise1",
                           "Anky|Rise2",   "Anky|Sitting+", "Anky|Sitting-",
                           "Anky|SitLoop", "Anky|SitGrowl", "Anky|SleepLoop"};
// Walking and strafing keep their cue latch as it is.
const Names kQuietGaits = {"Anky|Walk",         "Anky|Walk-",    "Anky|Step2ToWalk",
                           "Anky|Step1ToWalk-", "Anky|Strafe1+", "Anky|Strafe1-",
                           "Anky|Strafe2+",     "Anky|Strafe2-"};
const Names kSteps = {"Anky|Step1",          "Anky|Step1-",      "Anky|Step2",
                      "Anky|Step2-",         "Anky|Step2ToEatA", "Anky|Step2ToEatC",
                      "Anky|Step2ToAttackB", "Anky|Step2-ToSit"};

/// Frames of a state that keep the cue latch set without a cue of their own.
struct LatchFrames {
    Names states;
    std::initializer_list<int> frames;
};
// Matched against the current state only, first row first. In EatA, for instance, frame 15 leaves
// the latch as it is and frame 16 clears it.
const LatchFrames kLatchFrames[] = {
    {{"Anky|Stand1A", "Anky|Stand2A", "Anky|SitLoop", "Anky|SleepLoop", "Anky|EatA",
      "Anky|AttackLoop"},
     {15, 20}},
    {{"Anky|EatB"}, {0, 10, 20}},
    {{"Anky|Stand1B", "Anky|Stand2B", "Anky|Stand1C", "Anky|Stand2C"}, {5}},
    {{"Anky|SitGrowl"}, {1}},
    {{"Anky|AttackC"}, {4, 5}},
    {{"Anky|Stand1ToAttackA", "Anky|Stand2ToAttack"}, {4}},
    {{"Anky|Stand1ToAttackB"}, {3, 5}},
    {{"Anky|AttackLoopGrowl"}, {3, 10}},
    {{"Anky|Die1", "Anky|Die2"}, {5, 20}},
    {{"Anky|Rise1", "Anky|Rise2"}, {5}},
};

bool contains(Names names, std::string_view name) {
    return std::find(names.begin(), names.end(), name) != names.end();
}
bool contains(std::initializer_list<int> frames, int frame) {
    return std::find(frames.begin(), frames.end(), frame) != frames.end();
}

/// A 60 Hz-frame interpolation factor made good for a frame of `frames` 60 Hz frames.
float perFrame(float factor, float frames) {
    // Repeated easing multiplies the remainder, so the factor cannot simply be scaled: 0.05 over
    // two frames gives 1 - 0.95 * 0.95 = 0.0975, exactly what two single steps would cover.
    return 1.0f - std::pow(1.0f - factor, frames);
}

/// Signed angle in (-180, 180].
float signedAngle(float degrees) {
    // fmod leaves a value between -360 and 360, so one correction is enough: 350 becomes -10, and
    // -180 becomes 180.
    degrees = std::fmod(degrees, 360.0f);
    if (degrees > 180.0f) degrees -= 360.0f;
    if (degrees <= -180.0f) degrees += 360.0f;
    return degrees;
}

}  // namespace

// The paths must match the model's hierarchy name for name. bend() tests each bone before using
// it, so an unset one is passed over.
void anky_csDino::awake() {
    engine::Transform& t = transform();
    auto bone = [&](const char* path) -> engine::Ref<engine::Transform> { return t.find(path); };
    Tail0 = bone("Anky/root/pelvis/tail0");
    Tail1 = bone("Anky/root/pelvis/tail0/tail1");
    Tail2 = bone("Anky/root/pelvis/tail0/tail1/tail2");
    Tail3 = bone("Anky/root/pelvis/tail0/tail1/tail2/tail3");
    Tail4 = bone("Anky/root/pelvis/tail0/tail1/tail2/tail3/tail4");
    Tail5 = bone("Anky/root/pelvis/tail0/tail1/tail2/tail3/tail4/tail5");
    Spine0 = bone("Anky/root/spine0");
    Spine1 = bone("Anky/root/spine0/spine1");
    Spine2 = bone("Anky/root/spine0/spine1/spine2");
    Neck0 = bone("Anky/root/spine0/spine1/spine2/spine3/spine4/neck0");
    Neck1 = bone("Anky/root/spine0/spine1/spine2/spine3/spine4/neck0/neck1");
    Neck2 = bone("Anky/root/spine0/spine1/spine2/spine3/spine4/neck0/neck1/neck2");
    Neck3 = bone("Anky/root/spine0/spine1/spine2/spine3/spine4/neck0/neck1/neck2/neck3");
    Head = bone("Anky/root/spine0/spine1/spine2/spine3/spine4/neck0/neck1/neck2/neck3/head");
    source = object().getComponent<engine::AudioSource>();
    anim = object().getComponent<engine::Animator>();
    // Cleared first so that a second awake does not list the renderers twice.
    rend.clear();
    for (engine::MeshRenderer* r : object().getComponentsInChildren<engine::MeshRenderer>(true))
        rend.emplace_back(r);
    rg = object().getComponent<engine::RigidBody>();
    t.localScale = glm::vec3(scale);
}

// Elapsed time counted in 60 Hz frames: a frame of 1/30 s gives 2.
float anky_csDino::frames() const {
    return engine::Time::deltaTime() * 60.0f;
}

// True for either side of a blend, so movement starts as soon as a transition does. Two groups can
// therefore match at once, and the order of the branches in update() decides.
bool anky_csDino::playing(std::string_view state) const {
    if (!anim) return false;
    return anim->getCurrentStateInfo(0).isName(state) || anim->getNextStateInfo(0).isName(state);
}

void anky_csDino::update() {
    if (!anim) return;
    if (!AI) readInput();
    auto any = [&](Names names) {
        for (std::string_view n : names)
            if (playing(n)) return true;
        return false;
    };
    if (AI && any(kForward)) forward();

    const float k = frames(), dt = engine::Time::deltaTime();
    engine::AnimatorStateInfo current = anim->getCurrentStateInfo(0);
    engine::AnimatorStateInfo next = anim->getNextStateInfo(0);
    auto turn = [&](float degreesPer60HzFrame, float axisY) {
        // The model turns right for a positive angle about +y; our y axis turns the other way.
        transform().rotate({0.0f, -axisY * degreesPer60HzFrame * k, 0.0f});
    };
    if (any(kForward)) {
        forward();
    } else if (any(kBackward)) {
        // In the last fifth of a step the body stops turning, so the planted feet do not swivel.
        bool planted = (current.isName("Anky|Step1-") || current.isName("Anky|Step2-")) &&
                       current.normalizedTime >= 0.8f;
        if (!planted) turn(ang, -1.0f);
        // Settles at -0.06 instead of dithering round it, so the pace does not hang on the
        // frame rate.
        if (velZ > -0.06f) velZ = std::max(-0.06f, velZ - 0.5f * dt);
        // Blending to a stand adds 0.6 per second against the 0.5 taken above, so the backward
        // pace slowly drains.
        if (next.isName("Anky|Stand1A") || next.isName("Anky|Stand2A")) velZ += 0.6f * dt;
        move(velZ);
    } else if (any(kStrafeMinusX) || any(kStrafePlusX)) {
        // Small but not zero, because readInput() steers only while velZ is non-zero.
        velZ = 0.01f;
        turn(ang, 1.0f);
        float side = any(kStrafeMinusX) ? -1.0f : 1.0f;
        transform().translate({side * velZ * scale * anim->speed * k, 0.0f, 0.0f});
    } else if (any(kRun)) {
        // Gains 1 per second: from a walking 0.06 the full 0.25 is reached in 0.19 s.
        if (velZ < 0.25f) velZ = std::min(0.25f, velZ + dt);
        turn(ang, 1.0f);
        move(velZ);
    } else if (any(kAttackTurn)) {
        // For the first four fifths of the clip the body swings at a fixed 2.75 degrees per 60 Hz
        // frame, 165 degrees a second, whatever ang says; then it stops dead.
        if (current.normalizedTime < 0.8f) {
            velZ += 0.3f * dt;
            turn(2.75f, -1.0f);
        } else {
            velZ = 0.0f;
        }
        move(velZ);
    } else if (current.isName("Anky|Stand1A") || next.isName("Anky|Stand2A") ||
               next.isName("Anky|AttackLoop")) {
        // Standing still also makes readInput() ease ang back to zero.
        velZ = 0.0f;
        move(velZ);
    }
    countFrames();
}

void anky_csDino::forward() {
    engine::AnimatorStateInfo current = anim->getCurrentStateInfo(0);
    engine::AnimatorStateInfo next = anim->getNextStateInfo(0);
    bool planted = (current.isName("Anky|Step1") || current.isName("Anky|Step2")) &&
                   current.normalizedTime >= 0.8f;
    // ang is in degrees per 60 Hz frame, so a full 1 from the keys turns the body 60 degrees a
    // second.
    if (!planted) transform().rotate({0.0f, -ang * frames(), 0.0f});
    float dt = engine::Time::deltaTime();
    // Settles at 0.06 instead of dithering round it, so the pace does not hang on the frame
    // rate.
    if (velZ < 0.06f)
        velZ = std::min(0.06f, velZ + 0.5f * dt);
    else if (velZ > 0.06f)
        velZ = std::max(0.06f, velZ - dt);
    // Overrides the easing above, so the body does not slide on while it blends into a stand or
    // EatC.
    if (next.isName("Anky|Stand1A") || next.isName("Anky|Stand2A") || next.isName("Anky|EatC"))
        velZ = 0.0f;
    move(velZ);
}

// At 60 Hz a pace of 0.06 covers 0.06 * scale per frame, or 3.6 * scale a second. The animator's
// speed is a factor too, so the ground covered stays in step with slowed legs.
void anky_csDino::move(float along) {
    // The model's forward is our -z.
    transform().translate({0.0f, 0.0f, -along * scale * anim->speed * frames()});
}

void anky_csDino::readInput() {
    using engine::Input;
    auto key = [](engine::KeyName name) { return Input::getKey(name); };
    bool w = key("w"), s = key("s"), a = key("a"), d = key("d"), space = key("space");
    // The first match wins, so combinations come before single keys. With w held, a and d do not
    // change the state but still steer through ang below.
    int state = space && w               ? 2
                : key("left shift") && w ? 3
                : w                      ? 1
                : space && s             ? -2
                : s                      ? -1
                : a                      ? 10
                : d                      ? -10
                : space                  ? 100
                : key("left ctrl")       ? -100
                                         : 0;
    anim->setInteger("State", state);

    // Key a wins over d when both are held.
    float target = a && velZ != 0.0f ? -1.0f : d && velZ != 0.0f ? 1.0f : 0.0f;
    const float k = frames();
    ang += (target - ang) * perFrame(0.05f, k);

    anim->setBool("Attack", Input::getMouseButton(0));

    int idle = key("1") || key("e") ? 1
               : key("2")           ? 2
               : key("3")           ? 3
               : key("4")           ? 4
               : key("5")           ? 5
               : key("6")           ? 6
               : key("7")           ? -1
                                    : 0;
    anim->setInteger("Idle", idle);

    // reset still holds the previous frame's answer here, so looking around is blocked during EatC
    // and the neck eases back to centre. The angles are limited later, in bend().
    if (Input::getMouseButton(1) && !reset) {
        spineYaw += 2.0f * Input::getAxis("Mouse X");
        spinePitch += 2.0f * Input::getAxis("Mouse Y");
    } else {
        float f = perFrame(0.05f, k);
        spineYaw += (0.0f - spineYaw) * f;
        spinePitch += (0.0f - spinePitch) * f;
    }
    reset = anim->getCurrentStateInfo(0).isName("Anky|EatC");
}

void anky_csDino::countFrames() {
    engine::AnimatorStateInfo current = anim->getCurrentStateInfo(0);
    if (anim->isInTransition(0)) {
        // No frame is counted during a blend, so cues and the death check wait for it to end.
        animcount = 0.0f;
    } else {
        // Spreads one loop over 30 frames: a normalized time of 2.5 gives frame 15. Rounding can
        // also yield 30 at the very end, for example from 0.99.
        float cycle = std::fmod(current.normalizedTime, 1.0f) * 30.0f;
        animcount = std::nearbyint(cycle);  // halves to the even frame
    }
    for (std::string_view n : kQuietGaits)
        if (playing(n)) return;

    const int frame = static_cast<int>(animcount);
    // A frame number can last several updates, so the latch lets the pitch be drawn once per cue.
    // The result stays true for the whole listed frame, which keeps the latch from being cleared
    // below.
    auto cue = [&](std::initializer_list<int> frames, float lo, float hi) {
        if (!contains(frames, frame)) return false;
        if (!soundplayed) {
            if (source) source->pitch = engine::Random::range(lo, hi);
            soundplayed = true;
        }
        return true;
    };
    bool listed = false;
    if (playing("Anky|WalkGrowl")) {
        listed = cue({4}, 1.0f, 1.25f);
    } else if (std::any_of(kSteps.begin(), kSteps.end(),
                           [&](std::string_view n) { return playing(n); })) {
        listed = cue({10}, 0.75f, 1.0f);
    } else if (current.isName("Anky|Run")) {
        listed = cue({3, 8, 22}, 0.8f, 1.0f);
    } else if (current.isName("Anky|RunGrowl")) {
        listed = cue({4}, 0.8f, 1.25f);
    } else {
        bool known = false;
        for (const LatchFrames& l : kLatchFrames)
            if (contains(l.states, current.name)) {
                known = true;
                listed = contains(l.frames, frame);
                break;
            }
        if (!known) listed = true;  // states in no list leave the latch alone
    }
    // Leaving the listed frames rearms the latch for the next cue.
    if (!listed) soundplayed = false;

    bool dying = current.isName("Anky|Die1") || current.isName("Anky|Die2");
    // Death is recorded late in the clip, from frame 21 on, and stays set until a rise state
    // clears it.
    if (dying && !isdead && animcount > 20.0f) isdead = true;
    if (current.isName("Anky|Rise1") || current.isName("Anky|Rise2")) isdead = false;
}

// bend() multiplies its offsets onto the current bone rotations, so it relies on the animator
// having written a fresh pose first; otherwise the offsets would pile up frame after frame.
void anky_csDino::lateUpdate() {
    if (!anim) return;
    bend();
    physics();
    followGround();
}

void anky_csDino::bend() {
    spineYaw = std::clamp(spineYaw, -25.0f, 25.0f);
    spinePitch = std::clamp(spinePitch, -10.0f, 15.0f);
    // At a full turn of ang = 1 this settles at -8 degrees per bone, lagging behind the turn. The
    // spine takes it as it is and the tail takes the opposite, so the body curves.
    balance += (ang * -8.0f - balance) * perFrame(0.05f, frames());
    // Looking aside and up or down together tilts the head: a yaw of 20 with a pitch of 8 rolls it
    // by 5 degrees.
    spineRoll = spineYaw * spinePitch * 0.03125f;
    // The model's bones bend sideways about their own z; ours are laid out with the body, so
    // sideways is about y and the roll is about the length of the bone.
    auto offset = [](engine::Ref<engine::Transform>& bone, const glm::vec3& euler) {
        if (bone) bone->localRotation = bone->localRotation * engine::Transform::fromEuler(euler);
    };
    // Applied to five bones in a row, so the angles add up: the limit of 25 degrees of yaw bends
    // neck and head by about 125.
    glm::vec3 neck{spinePitch, balance - spineYaw, -spineRoll};
    for (auto* b : {&Neck0, &Neck1, &Neck2, &Neck3, &Head}) offset(*b, neck);
    for (auto* b : {&Spine0, &Spine1, &Spine2}) offset(*b, {0.0f, balance, 0.0f});
    for (auto* b : {&Tail0, &Tail1, &Tail2, &Tail3, &Tail4, &Tail5})
        offset(*b, {0.0f, -balance, 0.0f});
}

void anky_csDino::physics() {
    if (!rg) return;
    bool off = false;
    std::string_view current = anim->getCurrentStateInfo(0).name;
    for (std::string_view n : kPhysicsOff)
        if (current == n) off = true;
    // In the lying, dying and rising states the body is kinematic, so forces do not push it.
    rg->setIsKinematic(off);
    // Clearing the velocity every frame stops gravity and collisions from building up speed
    // against the movement set by the script.
    rg->setVelocity(glm::vec3(0.0f));
    rg->setFreezeRotation(true);
    rg->setVelocity(glm::vec3(0.0f));
}

void anky_csDino::followGround() {
    engine::Transform& t = transform();
    glm::vec3 up = t.up();
    // Starts one unit above the origin, so ground level with the feet or slightly over them is
    // still found. On a miss the position and rotation stay as they are.
    auto hit = engine::Physics::raycast(t.position() + up, -up, 1.0e5f, 1u << kGroundLayer);
    if (hit) {
        glm::vec3 p = t.position();
        t.setPosition({p.x, hit->point.y, p.z});

        const float k = frames(), dt = engine::Time::deltaTime();
        // Our forward is -z: the model's forward, cross(right, normal), points the other way.
        glm::vec3 ahead = glm::cross(t.right(), hit->normal);
        // The cross product vanishes when the ground normal lies along the body's right axis, and
        // normalizing it would then divide by zero.
        if (glm::dot(ahead, ahead) > 1e-8f) {
            glm::quat target = glm::quatLookAt(glm::normalize(-ahead), hit->normal);
            glm::quat from = t.rotation();
            // A quaternion and its negative are the same rotation, but glm::mix does not pick the
            // shorter way, so the sign is matched first.
            if (glm::dot(from, target) < 0.0f) target = -target;
            t.setRotation(glm::normalize(glm::mix(from, target, perFrame(0.025f, k))));
        }
        glm::vec3 e = t.localEulerAngles();
        float pitch = signedAngle(e.x), roll = signedAngle(e.z);
        // Beyond 10 degrees the body slides: a roll of 20 moves it 4 * scale units a second toward
        // -x.
        if (std::abs(pitch) > 10.0f || std::abs(roll) > 10.0f) {
            // Scaled like every other move: unscaled, the body slid at four times its size's
            // pace, faster down a gentle slope than it could walk up it.
            float x = -dt * roll / 5.0f * scale;  // our roll lifts the right side: it slides left
            // The model's +z is our forward (-z), hence the sign of the slide along z.
            t.translate({x, 0.0f, dt * pitch / 5.0f * scale});
            float target = x > 0.0f ? 2.0f : -2.0f;
            // Sliding also draws ang toward 2 or -2, more than the keys ask for, so the body turns
            // as it slips.
            ang += (target - ang) * perFrame(0.025f, k);
        }
    }
    t.localScale = glm::vec3(scale);
    // Mass follows size: a scale of 0.5 gives 10.
    if (rg) rg->setMass(scale * 20.0f);
}

void anky_csDino::onTriggerStay(engine::Collider& other) {
    if (other.object().name != "Water") return;
    // The slower animator also slows walking, running and strafing, which multiply by this speed.
    if (anim) anim->speed = 0.75f;
    onwater = true;
}

void anky_csDino::onTriggerExit(engine::Collider& other) {
    if (other.object().name != "Water") return;
    if (anim) anim->speed = 1.0f;
    onwater = false;
}
