/*
 * Builds the park's ankylosaurus: an enlarged species definition, an animator controller, a pose
 * for each of its states, and the scene object that carries them. One state table feeds both the
 * controller and the poses, so the two agree on names. The integers State and Idle and the flag
 * Attack steer the controller, which is built once and shared, while the poses are made anew for
 * each animal. The body, its colliders and the sinking motions all take their size from the same
 * enlarged species.
 */
#include "content/park/AnkyTemplate.h"

#include <algorithm>
#include <map>
#include <string>

#include "content/dinosaurs/DinoAnimation.h"
#include "content/dinosaurs/DinoModel.h"
#include "content/dinosaurs/DinoTables.h"
#include "dinosaurs/anky_csDino.h"
#include "platform/engine/animation/Animator.h"
#include "platform/engine/animation/AnimatorController.h"
#include "platform/engine/audio/AudioSource.h"
#include "platform/engine/audio/AudioSynth.h"
#include "platform/engine/core/Scene.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/engine/physics/BoxCollider.h"
#include "platform/engine/physics/RigidBody.h"

namespace content {
namespace {

using engine::PoseChannel;

/// The controller shrinks the body to a quarter (its `scale`), so the model is built four
/// times the animal's size.
constexpr float kModelScale = 4.0f;

// Works on a copy made at the first call, so the shared species table keeps its own sizes and the
// factor is applied once. Only length and hip grow: a hip height of 1.5 becomes 6. If the table
// has no "Anky", a default definition with that name is used.
const SpeciesDef& ankySpecies() {
    static const SpeciesDef def = [] {
        SpeciesDef s;
        for (const SpeciesDef& d : speciesTables().species)
            if (d.name == "Anky") s = d;
        s.name = "Anky";
        s.length *= kModelScale;
        s.hip *= kModelScale;
        return s;
    }();
    return def;
}

// Full paths of the spine, neck and tail bones, which must match the hierarchy of the built body.
// The legs are not listed.
const char* const kBentBones[] = {
    "Anky/root/spine0",
    "Anky/root/spine0/spine1",
    "Anky/root/spine0/spine1/spine2",
    "Anky/root/spine0/spine1/spine2/spine3/spine4/neck0",
    "Anky/root/spine0/spine1/spine2/spine3/spine4/neck0/neck1",
    "Anky/root/spine0/spine1/spine2/spine3/spine4/neck0/neck1/neck2",
    "Anky/root/spine0/spine1/spine2/spine3/spine4/neck0/neck1/neck2/neck3",
    "Anky/root/spine0/spine1/spine2/spine3/spine4/neck0/neck1/neck2/neck3/head",
    "Anky/root/pelvis/tail0",
    "Anky/root/pelvis/tail0/tail1",
    "Anky/root/pelvis/tail0/tail1/tail2",
    "Anky/root/pelvis/tail0/tail1/tail2/tail3",
    "Anky/root/pelvis/tail0/tail1/tail2/tail3/tail4",
    "Anky/root/pelvis/tail0/tail1/tail2/tail3/tail4/tail5",
};

// One row gives a state its timing in the controller and its motion in the poses.
struct StateDef {
    const char* name;
    float length;  // seconds per loop
    bool loop;
    const char* motion;  // the body motion it borrows, or "" for one of its own
};

// Walk and run cycles of the full-size animal.
constexpr float kWalk = 1.5f, kRun = 0.8f;

// The names are repeated as plain strings in the transitions and in ownMotion, so a rename has to
// be made in all of them. The first row must stay the default state, because ankyPoses hangs the
// still channels on it. Several rows share one borrowed motion and differ only in length or
// looping.
const StateDef kStates[] = {
    {"Anky|Stand1A", 3.0f, true, "Idle1"},
    {"Anky|Stand2A", 3.0f, true, "Idle1"},
    {"Anky|Stand1B", 2.5f, false, "Idle2"},
    {"Anky|Stand1C", 2.5f, false, "Idle3"},
    {"Anky|EatA", 3.0f, false, "Idle3"},
    {"Anky|EatB", 3.0f, false, "Idle2"},
    {"Anky|EatC", 3.0f, false, "Idle3"},
    {"Anky|Step1", 0.5f, false, "Move1"},
    {"Anky|Walk", kWalk, true, "Move1"},
    {"Anky|WalkGrowl", kWalk, true, "Move2"},
    {"Anky|Step1-", 0.5f, false, "Move1"},
    {"Anky|Walk-", kWalk * 1.2f, true, "Move2"},
    {"Anky|Strafe1+", kWalk, true, "Move2"},
    {"Anky|Strafe1-", kWalk, true, "Move2"},
    {"Anky|Step2ToRun", 0.4f, false, "Run1"},
    {"Anky|Run", kRun, true, "Run1"},
    {"Anky|RunGrowl", 1.2f, false, "Run2"},
    {"Anky|Stand1ToAttackA", 0.8f, false, "Attack2"},
    {"Anky|AttackLoop", 1.2f, true, "Attack1"},
    {"Anky|Die1", 1.8f, false, "Dead1"},
    {"Anky|Rise1", 1.5f, false, ""},
    {"Anky|Sitting+", 1.2f, false, ""},
    {"Anky|SitLoop", 3.0f, true, ""},
    {"Anky|SitGrowl", 1.5f, false, ""},
    {"Anky|SleepLoop", 4.0f, true, ""},
    {"Anky|Sitting-", 1.2f, false, ""},
};

// Lets a channel be written on one row; the last four numbers are amplitude, frequency, phase and
// offset.
PoseChannel channel(const std::string& bone, PoseChannel::Kind kind, PoseChannel::Shape shape,
                    glm::vec3 axis, float amplitude, float frequency, float phase, float offset) {
    PoseChannel c;
    c.bone = bone;
    c.kind = kind;
    c.shape = shape;
    c.axis = axis;
    c.amplitude = amplitude;
    c.frequency = frequency;
    c.phase = phase;
    c.offset = offset;
    return c;
}

/// Motions of the states that lie down, sleep and get up: the body sinks on folded legs.
std::vector<PoseChannel> ownMotion(const std::string& state, float hip) {
    using K = PoseChannel::Kind;
    using S = PoseChannel::Shape;
    const std::string root = "Anky/root";
    const std::string neck = "Anky/root/spine0/spine1/spine2/spine3/spine4/neck0";
    const glm::vec3 y{0.0f, 1.0f, 0.0f}, x{1.0f, 0.0f, 0.0f};
    // The depth of lying down, in proportion to the hip: for a hip of 6 the body sinks 3.3 units.
    float down = -0.55f * hip;
    // Offsets are chosen so that neighbouring states meet: this ramp ends with the body at the
    // full depth and the neck at -8, which is where SitLoop and Sitting- take over.
    if (state == "Anky|Sitting+")
        return {channel(root, K::Move, S::Ramp, y, down, 1.0f, 0.0f, 0.0f),
                channel(neck, K::Rotate, S::Ramp, x, -8.0f, 1.0f, 0.0f, 0.0f)};
    // Sitting+ in reverse: the offset is the lying pose and the amplitude cancels it, so the ramp
    // ends at zero, the standing pose.
    if (state == "Anky|Sitting-")
        return {channel(root, K::Move, S::Ramp, y, -down, 1.0f, 0.0f, down),
                channel(neck, K::Rotate, S::Ramp, x, 8.0f, 1.0f, 0.0f, -8.0f)};
    // A slow breath, one hundredth of the hip height either way, around the lying pose.
    if (state == "Anky|SitLoop")
        return {channel(root, K::Move, S::Sine, y, 0.01f * hip, 1.0f, 0.0f, down),
                channel(neck, K::Rotate, S::Sine, x, 2.0f, 1.0f, 0.2f, -8.0f)};
    // The zero amplitude is deliberate in effect: the offset alone holds the body down. The neck
    // swings 12 about 4, from -8 to 16, so its low end matches the neck of SitLoop.
    if (state == "Anky|SitGrowl")
        return {channel(root, K::Move, S::Sine, y, 0.0f, 1.0f, 0.0f, down),
                channel(neck, K::Rotate, S::Sine, x, 12.0f, 1.0f, 0.0f, 4.0f)};
    // Lies a tenth deeper than sitting, with the neck lowered to about -22.
    if (state == "Anky|SleepLoop")
        return {channel(root, K::Move, S::Sine, y, 0.015f * hip, 1.0f, 0.0f, down * 1.1f),
                channel(neck, K::Rotate, S::Sine, x, 1.0f, 1.0f, 0.0f, -22.0f)};
    // Rise: back up from lying on its side.
    return {channel(root, K::Rotate, S::Ramp, {0.0f, 0.0f, 1.0f}, -70.0f, 1.2f, 0.0f, 70.0f),
            channel(root, K::Move, S::Ramp, y, -down, 1.0f, 0.0f, down)};
}

}  // namespace

// Returns the same controller on each call. It is stored only after the last transition is added,
// and is handed out as const because all the animals share it.
std::shared_ptr<const engine::AnimatorController> ankyController() {
    static std::shared_ptr<const engine::AnimatorController> made;
    if (made) return made;
    using T = engine::AnimatorParameterType;
    auto c = std::make_shared<engine::AnimatorController>("Anky");
    c->addParameter("State", T::Int);
    c->addParameter("Idle", T::Int);
    c->addParameter("Attack", T::Bool);
    // States go in first, since the transitions below refer to them by name.
    for (const StateDef& s : kStates) c->addState(s.name, s.length, s.loop);
    c->setDefaultState("Anky|Stand1A");

    // Returns the transition, so the caller can chain conditions onto it.
    auto to = [&](const char* from, const char* dest, float blend = 0.2f) {
        return c->addTransition(from, dest).duration(blend);
    };
    // Waits for 95 percent of the state to play: for the 0.5 second Step1 that is 0.475 seconds.
    auto onceDone = [&](const char* from, const char* dest, float blend = 0.2f) {
        return to(from, dest, blend).exitTime(0.95f);
    };
    auto unlessState = [&](const char* from, const char* dest, std::initializer_list<int> keep) {
        auto t = to(from, dest, 0.3f);
        // The conditions on one transition must all hold, so it fires only when State is none of
        // the kept values. With 1, 2 and 3 kept, State 0 leaves and State 3 stays.
        for (int v : keep) t.intNotEquals("State", v);
        return t;
    };

    // Standing: every key leads somewhere.
    to("Anky|Stand1A", "Anky|Step1").intEquals("State", 1);
    // Walking and growling share the first step, and the choice between them is made when Step1
    // ends. Each value needs its own transition, because one State cannot equal both.
    to("Anky|Stand1A", "Anky|Step1").intEquals("State", 2);
    to("Anky|Stand1A", "Anky|Step2ToRun").intEquals("State", 3);
    to("Anky|Stand1A", "Anky|Step1-").intEquals("State", -1);
    to("Anky|Stand1A", "Anky|Step1-").intEquals("State", -2);
    to("Anky|Stand1A", "Anky|Strafe1+").intEquals("State", 10);
    to("Anky|Stand1A", "Anky|Strafe1-").intEquals("State", -10);
    to("Anky|Stand1A", "Anky|Sitting+", 0.3f).intEquals("State", 100);
    to("Anky|Stand1A", "Anky|Stand1ToAttackA", 0.15f).ifBool("Attack", true);
    // Idle is read only here and in SitLoop. If it stays at -1, the animal goes through Sitting+
    // and SitLoop into SleepLoop without another key.
    const std::pair<int, const char*> idles[] = {
        {1, "Anky|EatA"},    {2, "Anky|EatB"}, {3, "Anky|EatC"},     {4, "Anky|Stand1B"},
        {5, "Anky|Stand1C"}, {6, "Anky|Die1"}, {-1, "Anky|Sitting+"}};
    for (auto [value, state] : idles) to("Anky|Stand1A", state, 0.3f).intEquals("Idle", value);
    for (const char* s : {"Anky|EatA", "Anky|EatB", "Anky|EatC", "Anky|Stand1B", "Anky|Stand1C"})
        onceDone(s, "Anky|Stand1A", 0.3f);

    // Walking, running and back.
    onceDone("Anky|Step1", "Anky|Walk", 0.15f).intEquals("State", 1);
    onceDone("Anky|Step1", "Anky|WalkGrowl", 0.15f).intEquals("State", 2);
    onceDone("Anky|Step1", "Anky|Step2ToRun", 0.15f).intEquals("State", 3);
    // Has no condition, so it suits any State and relies on the three exits above being tried
    // first. It catches a key let go during the step.
    onceDone("Anky|Step1", "Anky|Stand1A");
    to("Anky|Walk", "Anky|WalkGrowl").intEquals("State", 2);
    to("Anky|Walk", "Anky|Step2ToRun").intEquals("State", 3);
    unlessState("Anky|Walk", "Anky|Stand1A", {1, 2, 3});
    to("Anky|WalkGrowl", "Anky|Walk").intEquals("State", 1);
    to("Anky|WalkGrowl", "Anky|Step2ToRun").intEquals("State", 3);
    unlessState("Anky|WalkGrowl", "Anky|Stand1A", {1, 2, 3});
    // No condition on State: once begun, the run-up finishes into Run, and Run then decides
    // whether to stop.
    onceDone("Anky|Step2ToRun", "Anky|Run", 0.15f);
    to("Anky|Run", "Anky|Walk", 0.3f).intEquals("State", 1);
    to("Anky|Run", "Anky|RunGrowl").intEquals("State", 2);
    unlessState("Anky|Run", "Anky|Stand1A", {1, 2, 3});
    onceDone("Anky|RunGrowl", "Anky|Run");
    // Together these let through -1 and -2 only, so the strafe value -10 and the get-up value -100
    // do not start a backward walk.
    onceDone("Anky|Step1-", "Anky|Walk-", 0.15f).intLess("State", 0).intGreater("State", -3);
    onceDone("Anky|Step1-", "Anky|Stand1A");
    unlessState("Anky|Walk-", "Anky|Stand1A", {-1, -2});
    // Strafes have no lead-in step and end as soon as State differs from their one value.
    unlessState("Anky|Strafe1+", "Anky|Stand1A", {10});
    unlessState("Anky|Strafe1-", "Anky|Stand1A", {-10});

    // Attacking with the club.
    onceDone("Anky|Stand1ToAttackA", "Anky|AttackLoop", 0.1f).ifBool("Attack", true);
    // The way out when Attack was dropped during the wind-up; like the end of Step1, it must come
    // after the conditioned exit.
    onceDone("Anky|Stand1ToAttackA", "Anky|Stand1A");
    to("Anky|AttackLoop", "Anky|Stand1A", 0.3f).ifBool("Attack", false);

    // Lying down, growling, sleeping and getting up (any walking key, or Left Control).
    onceDone("Anky|Sitting+", "Anky|SitLoop", 0.1f);
    to("Anky|SitLoop", "Anky|SitGrowl").intEquals("Idle", 1);
    to("Anky|SitLoop", "Anky|SleepLoop", 0.6f).intEquals("Idle", -1);
    // Returns to SitLoop whatever Idle holds, so an Idle still at 1 starts another growl.
    onceDone("Anky|SitGrowl", "Anky|SitLoop");
    for (const char* s : {"Anky|SitLoop", "Anky|SleepLoop"}) {
        // Two transitions, because either value alone must be enough to get up.
        to(s, "Anky|Sitting-", 0.3f).intEquals("State", -100);
        to(s, "Anky|Sitting-", 0.3f).intEquals("State", 1);
    }
    onceDone("Anky|Sitting-", "Anky|Stand1A", 0.1f);

    // Played dead; any walking key gets it back up.
    to("Anky|Die1", "Anky|Rise1", 0.3f).intNotEquals("State", 0);
    onceDone("Anky|Rise1", "Anky|Stand1A");
    made = c;
    return made;
}

// Gives every row of the state table a pose, either a copy of a motion from dinoPoses or one from
// ownMotion.
std::vector<engine::StatePose> ankyPoses() {
    const SpeciesDef& s = ankySpecies();
    std::map<std::string, std::vector<PoseChannel>> borrowed;
    for (engine::StatePose& p : dinoPoses(s)) borrowed[p.state] = std::move(p.channels);
    std::vector<engine::StatePose> out;
    for (const StateDef& st : kStates) {
        // Borrowed channels are copied, not moved, because several states use the same motion:
        // Move2 alone serves four. A motion name that dinoPoses does not supply yields an empty
        // list, and so a state without movement.
        std::vector<PoseChannel> channels =
            *st.motion ? borrowed[st.motion] : ownMotion(st.name, s.hip);
        out.push_back({st.name, std::move(channels)});
    }
    // Still channels put every bent bone in the rig, so each frame starts from its rest pose.
    for (const char* bone : kBentBones)
        out.front().channels.push_back(channel(bone, PoseChannel::Kind::Rotate,
                                               PoseChannel::Shape::Sine, {1.0f, 0.0f, 0.0f}, 0.0f,
                                               1.0f, 0.0f, 0.0f));
    return out;
}

// Puts a complete animal into the scene at the given place and heading, and returns its root
// object. Everything is sized for the enlarged model and relies on the controller to shrink it.
engine::SceneObject& buildParkAnky(engine::Scene& scene, const glm::vec3& at, float yawDegrees) {
    const SpeciesDef& s = ankySpecies();
    engine::SceneObject& o = scene.createObject("Ankylosaurus");
    o.transform().localPosition = at;
    o.transform().setLocalEulerAngles({0.0f, yawDegrees, 0.0f});
    o.addComponent<engine::Animator>(ankyController());
    o.addComponent<engine::ProceduralPose>(ankyPoses());

    auto& voice = o.addComponent<engine::AudioSource>();
    // Static, so the sound is synthesised for the first animal and reused by later ones.
    static auto steps = engine::AudioSynth::roar("Anky_Park", 1.4f, 56.0f, 11u);
    voice.setClip(steps);
    voice.spatialBlend = 1.0f;

    // Builds the visible body under the animal's object from the same species the poses used, so
    // bone paths and proportions agree.
    DinoBody body = buildDinoBody(scene, o, s);
    // A park animal is not shot at: its hit boxes and weak points would only get in the way.
    for (const DinoBody::Box& box : body.boxes) box.object->setActive(false);
    for (engine::SceneObject* wp : body.weakpoints) wp->setActive(false);

    auto& rb = o.addComponent<engine::RigidBody>();
    // The controller keeps the body on the ground itself.
    rb.setUseGravity(false);
    // Contacts may push the body but cannot tip it over.
    rb.setFreezeRotation(true);
    // The belly rides clear of the ground, so flat land does not push the body about.
    auto& bulk = o.addComponent<engine::BoxCollider>();
    // Centred at 1.1 hip heights and 0.6 tall, the solid box runs from 0.8 to 1.4 hips. For a hip
    // of 6 its underside is 4.8 above the origin.
    bulk.size = {s.length * 0.22f, s.hip * 0.6f, s.length * 0.5f};
    bulk.center = {0.0f, s.hip * 1.1f, 0.0f};
    auto& feel = o.addComponent<engine::BoxCollider>();
    // A trigger reports overlaps without pushing. This box runs from the origin up to 1.4 hips and
    // is a little wider and longer than the solid one, so it also covers the space under the
    // belly.
    feel.isTrigger = true;
    feel.size = {s.length * 0.25f, s.hip * 1.4f, s.length * 0.6f};
    feel.center = {0.0f, s.hip * 0.7f, 0.0f};

    // Added last, when the animator, voice, body and rigid body are already in place on the
    // object.
    o.addComponent<anky_csDino>();
    return o;
}

}  // namespace content
