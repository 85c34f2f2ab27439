/*
 * Describes how each species moves, in two halves that meet by state name. dinoController builds
 * the state machine with its timings, triggers and attack events, and dinoPoses builds the bone
 * channels that shape each state, so a state name has to be spelled the same in both. Flyers get
 * three states, other plans twelve. Small helpers create the channels for bone paths held in
 * Paths, while controllers are cached by species name and shared.
 */
#include "content/dinosaurs/DinoAnimation.h"

#include <algorithm>
#include <map>

#include "platform/engine/animation/AnimatorController.h"

namespace content {
namespace {

using engine::PoseChannel;
using Kind = PoseChannel::Kind;
using Shape = PoseChannel::Shape;
using Plan = SpeciesDef::Plan;

constexpr glm::vec3 kX{1.0f, 0.0f, 0.0f}, kY{0.0f, 1.0f, 0.0f}, kZ{0.0f, 0.0f, 1.0f};

/// Child paths of the bones below the animal's top object.
struct Paths {
    std::string root, pelvis, spine[5], neck[4], head, jaw, tail[6];
    // Filled for every species, wings and arms alike, whatever its plan. Lookups use at(), which
    // throws on a misspelt key where operator[] would add an empty path.
    std::map<std::string, std::string> limb;  // thighL, shinL, footL, armL, ..., wingL, wingtipL

    explicit Paths(const SpeciesDef& s) {
        root = s.name + "/root";
        pelvis = root + "/pelvis";
        std::string p = root;
        // Each path extends the one before, so spine1 is root/spine0/spine1 under the species name
        // and p ends at the last bone. The neck carries on from spine4, while the pelvis and tail
        // branch off at the root.
        for (int i = 0; i < 5; ++i) spine[i] = p = p + "/spine" + std::to_string(i);
        for (int i = 0; i < 4; ++i) neck[i] = p = p + "/neck" + std::to_string(i);
        head = p + "/head";
        jaw = head + "/jaw";
        p = pelvis;
        for (int i = 0; i < 6; ++i) tail[i] = p = p + "/tail" + std::to_string(i);
        for (const char* side : {"L", "R"}) {
            std::string x = side;
            limb["thigh" + x] = pelvis + "/thigh" + x;
            limb["shin" + x] = limb["thigh" + x] + "/shin" + x;
            limb["foot" + x] = limb["shin" + x] + "/foot" + x;
            limb["arm" + x] = spine[4] + "/arm" + x;
            limb["forearm" + x] = limb["arm" + x] + "/forearm" + x;
            limb["wing" + x] = spine[3] + "/wing" + x;
            limb["wingtip" + x] = limb["wing" + x] + "/wingtip" + x;
        }
    }
};

// This helper and the three after it differ in two choices: rotate or move, and sine or ramp. Sine
// channels serve the movements that swing back, ramps serve the death poses.
PoseChannel rot(const std::string& bone, glm::vec3 axis, float amp, float freq = 1.0f,
                float phase = 0.0f, float offset = 0.0f) {
    return {bone, Kind::Rotate, Shape::Sine, axis, amp, freq, phase, offset};
}
PoseChannel ramp(const std::string& bone, glm::vec3 axis, float amp, float speed = 1.0f,
                 float start = 0.0f) {
    return {bone, Kind::Rotate, Shape::Ramp, axis, amp, speed, start, 0.0f};
}
PoseChannel bob(const std::string& bone, glm::vec3 axis, float amp, float freq, float phase = 0.0f,
                float offset = 0.0f) {
    return {bone, Kind::Move, Shape::Sine, axis, amp, freq, phase, offset};
}
PoseChannel sink(const std::string& bone, glm::vec3 axis, float amp, float speed = 1.0f) {
    return {bone, Kind::Move, Shape::Ramp, axis, amp, speed, 0.0f, 0.0f};
}

/// Legs swinging in a walk or run cycle: hind legs opposite, fore legs diagonal to them.
void gait(std::vector<PoseChannel>& c, const Paths& p, const SpeciesDef& s, float swing, bool run) {
    bool quadruped = s.plan != Plan::Biped;
    for (int side = 0; side < 2; ++side) {
        std::string x = side == 0 ? "L" : "R";
        // Phases are fractions of a cycle. The thighs have 0 and 0.5 and the arms add another 0.5,
        // so the left arm (0.5) moves with the right thigh, and the right arm (1.0) with the left
        // thigh.
        float ph = side == 0 ? 0.0f : 0.5f;
        c.push_back(rot(p.limb.at("thigh" + x), kX, swing, 1.0f, ph));
        // The knee folds while the foot swings forward.
        c.push_back(rot(p.limb.at("shin" + x), kX, swing * 0.7f, 1.0f, ph + 0.25f, -swing * 0.35f));
        c.push_back(rot(p.limb.at("foot" + x), kX, swing * 0.5f, 1.0f, ph + 0.4f));
        if (quadruped) {
            c.push_back(rot(p.limb.at("arm" + x), kX, swing * 0.9f, 1.0f, ph + 0.5f));
            c.push_back(
                rot(p.limb.at("forearm" + x), kX, swing * 0.6f, 1.0f, ph + 0.75f, swing * 0.3f));
        } else {
            // A biped's arms only sway, at 0.3 of the leg swing, and its forearms get no channel.
            c.push_back(rot(p.limb.at("arm" + x), kX, swing * 0.3f, 1.0f, ph + 0.5f));
        }
    }
    // Scales with hip height so that small and large animals bounce in proportion: a hip of 2
    // gives 0.12 in a run and 0.06 in a walk.
    float lift = s.hip * (run ? 0.06f : 0.03f);
    c.push_back(bob(p.root, kY, lift, 2.0f, 0.1f));
    c.push_back(rot(p.root, kZ, run ? 2.0f : 3.0f, 1.0f, 0.0f));
    // The constant -9 holds a running biped's body in a lean, and the tail base gets 5 the other
    // way further down; the sine part adds a small wobble.
    if (run && s.plan == Plan::Biped) c.push_back(rot(p.root, kX, 2.0f, 2.0f, 0.0f, -9.0f));
    // Tail swings against the hips, head nods with the steps.
    for (int i = 0; i < 6; ++i)
        c.push_back(
            rot(p.tail[i], kY, (run ? 3.0f : 5.0f) * (1.0f + 0.3f * i), 1.0f, 0.1f * i, 0.0f));
    if (run && s.plan == Plan::Biped) c.push_back(rot(p.tail[0], kX, 1.5f, 2.0f, 0.0f, 5.0f));
    c.push_back(rot(p.neck[0], kX, run ? 4.0f : 3.0f, 2.0f, 0.2f, run ? -6.0f : 0.0f));
    c.push_back(rot(p.head, kX, 2.0f, 2.0f, 0.4f));
}

std::vector<PoseChannel> idle(const Paths& p, const SpeciesDef& s, int kind) {
    std::vector<PoseChannel> c;
    bool longneck = s.plan == Plan::Longneck;
    // Breathing and a lazy tail in every idle.
    c.push_back(rot(p.spine[2], kX, 1.2f, 2.0f));
    for (int i = 0; i < 6; ++i) c.push_back(rot(p.tail[i], kY, 3.0f, 1.0f, 0.08f * i));
    if (kind == 1) {
        // Looks around.
        c.push_back(rot(p.neck[0], kY, longneck ? 12.0f : 20.0f, 1.0f));
        c.push_back(rot(p.head, kY, 12.0f, 1.0f, 0.1f));
    } else if (kind == 2) {
        // Head down to graze or sniff the ground, chewing.
        float dip = longneck ? -14.0f : s.plan == Plan::Biped ? -22.0f : -18.0f;
        // The neck bones are chained, so their offsets add up: four times half the dip comes to
        // -44 for a biped, -28 for a longneck and -36 otherwise.
        for (int i = 0; i < 4; ++i) c.push_back(rot(p.neck[i], kX, 2.0f, 2.0f, 0.0f, dip * 0.5f));
        c.push_back(rot(p.jaw, kX, 6.0f, 4.0f, 0.0f, -6.0f));
    } else {
        // Rears the head and calls.
        c.push_back(rot(p.neck[0], kX, 5.0f, 1.0f, 0.0f, 14.0f));
        c.push_back(rot(p.jaw, kX, 12.0f, 2.0f, 0.0f, -22.0f));
        c.push_back(rot(p.head, kZ, 4.0f, 3.0f));
    }
    return c;
}

std::vector<PoseChannel> attack(const Paths& p, const SpeciesDef& s, int kind) {
    std::vector<PoseChannel> c;
    // The first matching branch wins, in the order tail weapon, horns, longneck, bite. A longneck
    // with a thagomizer therefore swings its tail and does not rear.
    bool tailWeapon = s.has("clubtail") || s.has("thagomizer");
    if (tailWeapon) {
        // A sweep of the armed tail, hardest at mid-swing.
        for (int i = 0; i < 6; ++i)
            c.push_back(rot(p.tail[i], kY, (kind == 1 ? 14.0f : -14.0f) * (1.0f + 0.25f * i)));
        // The body turns against the tail, and kind 2 mirrors both. The tail's swing grows from 14
        // at the base to 31.5 at the sixth bone.
        c.push_back(rot(p.root, kY, kind == 1 ? -10.0f : 10.0f));
        return c;
    }
    if (s.has("horns")) {
        // Lowers the horns and tosses them up.
        c.push_back(rot(p.neck[0], kX, 16.0f, 1.0f, 0.75f, -8.0f));
        c.push_back(bob(p.root, kZ, -s.length * 0.05f, 1.0f, 0.0f));
        if (kind == 2) c.push_back(rot(p.head, kY, 15.0f));
        return c;
    }
    if (s.plan == Plan::Longneck) {
        // Rears up on the hind legs and stamps.
        c.push_back(rot(p.root, kX, 9.0f, 1.0f, 0.75f, 9.0f));
        for (const char* x : {"L", "R"})
            c.push_back(rot(p.limb.at(std::string("arm") + x), kX, 20.0f, 1.0f, 0.75f, 15.0f));
        return c;
    }
    // A lunging bite: head forward and down, jaws wide, snapping shut at mid-swing.
    float lunge = s.length * 0.05f;
    c.push_back(bob(p.root, kZ, -lunge, 1.0f, 0.0f));
    c.push_back(rot(p.neck[0], kX, 10.0f, 1.0f, 0.75f, -4.0f));
    c.push_back(rot(p.jaw, kX, 18.0f, 1.0f, 0.0f, -20.0f));
    if (kind == 2) {
        c.push_back(rot(p.neck[1], kY, 12.0f, 1.0f, 0.0f));
        for (const char* x : {"L", "R"})
            c.push_back(rot(p.limb.at(std::string("arm") + x), kX, 30.0f, 1.0f, 0.1f, 20.0f));
    }
    c.push_back(rot(p.root, kX, 3.0f, 1.0f, 0.75f, -3.0f));
    return c;
}

// Frequency 0.5 is half a sine wave over the state, which begins and ends at zero; a whole wave
// would carry the body past rest to the other side.
std::vector<PoseChannel> hurt(const Paths& p) {
    // Flinches away: a quick roll and the head thrown up, back to rest by the end.
    return {rot(p.spine[2], kZ, 10.0f, 0.5f), rot(p.neck[0], kX, 14.0f, 0.5f),
            rot(p.jaw, kX, -18.0f, 0.5f), rot(p.root, kX, 5.0f, 0.5f)};
}

std::vector<PoseChannel> dead(const Paths& p, const SpeciesDef& s, float side) {
    // Falls onto its side: the body rolls and drops, legs stiffen, head and tail go limp.
    float drop = s.plan == Plan::Flyer ? s.hip * 0.5f : s.hip * 0.62f;
    // side is 1 or -1 and flips the roll, neck twist and tail bend, so the two deaths mirror each
    // other. Neck, jaw, tail and legs have start values of 0.3 or 0.4, so they follow the falling
    // body.
    std::vector<PoseChannel> c = {
        ramp(p.root, kZ, 84.0f * side, 1.6f),    sink(p.root, kY, -drop, 1.4f),
        ramp(p.neck[0], kX, -12.0f, 1.2f, 0.3f), ramp(p.neck[1], kZ, 15.0f * side, 1.2f, 0.3f),
        ramp(p.jaw, kX, -22.0f, 1.4f, 0.4f),     ramp(p.tail[2], kY, 12.0f * side, 1.4f, 0.3f)};
    for (const char* x : {"L", "R"}) {
        c.push_back(ramp(p.limb.at(std::string("thigh") + x), kX, 18.0f, 1.2f, 0.4f));
        if (s.plan != Plan::Biped)
            c.push_back(ramp(p.limb.at(std::string("arm") + x), kX, -18.0f, 1.2f, 0.4f));
    }
    return c;
}

float walkLoop(const SpeciesDef& s) {
    // Longer legs take slower strides, faster animals quicker ones. A hip of 2 at speed 2 gives
    // 1.7; a hip of 3 at speed 1 gives 5.1, which is held to 3.
    return std::clamp(1.7f * s.hip / s.Walkspeed, 0.5f, 3.0f);
}
float runLoop(const SpeciesDef& s) {
    return std::clamp(2.6f * s.hip / s.Runspeed, 0.32f, 1.6f);
}

}  // namespace

std::shared_ptr<const engine::AnimatorController> dinoController(const SpeciesDef& s) {
    static std::map<std::string, std::shared_ptr<const engine::AnimatorController>> cache;
    // operator[] adds an empty pointer for a new name, and references into a std::map stay valid,
    // so the finished controller can be stored through this one at the end. Definitions with the
    // same name share whichever controller was built first.
    auto& made = cache[s.name];
    if (made) return made;
    auto c = std::make_shared<engine::AnimatorController>(s.name);
    using T = engine::AnimatorParameterType;
    struct State {
        const char* name;
        float length;
        bool loop;
    };
    std::vector<State> states;
    if (s.plan == Plan::Flyer) {
        states = {{"Move", 1.2f, true}, {"Run", 0.55f, true}, {"Die", 1.6f, false}};
    } else {
        float walk = walkLoop(s), run = runLoop(s);
        states = {
            {"Idle1", 4.0f, true},       {"Idle2", 3.0f, true},        {"Idle3", 2.5f, true},
            {"Move1", walk, true},       {"Move2", walk * 1.1f, true}, {"Run1", run, true},
            {"Run2", run * 0.92f, true}, {"Attack1", 1.2f, true},      {"Attack2", 1.4f, true},
            {"Hurt", 0.5f, false},       {"Dead1", 1.8f, false},       {"Dead2", 1.8f, false}};
    }
    for (const State& st : states) c->addParameter(st.name, T::Trigger);
    for (const State& st : states) {
        auto b = c->addState(st.name, st.length, st.loop);
        if (std::string(st.name).starts_with("Attack")) {
            // Both events sit at 0.5 in each attack state, the midpoint the attack poses are
            // shaped around. The controller does not choose between the two targets.
            b.event(0.5f, "Applydamagetoplayer");
            b.event(0.5f, "ApplydamagetoTargetanimal");
        }
    }
    c->setDefaultState(states.front().name);
    // Firing a trigger enters the state of the same name from any state, and firing it again
    // restarts that state, such as a second Hurt during the first. Death states can be left this
    // way too.
    for (const State& st : states)
        c->addAnyStateTransition(st.name).trigger(st.name).duration(0.2f).canTransitionToSelf(true);
    made = c;
    return made;
}

std::vector<engine::StatePose> dinoPoses(const SpeciesDef& s) {
    Paths p(s);
    std::vector<engine::StatePose> out;
    if (s.plan == Plan::Flyer) {
        // The right wing takes the negated amplitude so that the two sides mirror each other. The
        // tips swing 0.6 as far, 18 for an amplitude of 30, and are shifted by 0.12 of a cycle so
        // the wing bends as it beats.
        auto flap = [&](float amp) {
            std::vector<PoseChannel> c = {rot(p.limb.at("wingL"), kZ, amp, 1.0f),
                                          rot(p.limb.at("wingR"), kZ, -amp, 1.0f),
                                          rot(p.limb.at("wingtipL"), kZ, amp * 0.6f, 1.0f, 0.12f),
                                          rot(p.limb.at("wingtipR"), kZ, -amp * 0.6f, 1.0f, 0.12f),
                                          bob(p.root, kY, s.hip * 0.15f, 1.0f, 0.25f),
                                          rot(p.neck[0], kX, 4.0f, 1.0f, 0.3f)};
            return c;
        };
        out.push_back({"Move", flap(30.0f)});
        out.push_back({"Run", flap(44.0f)});
        out.push_back(
            {"Die",
             {ramp(p.limb.at("wingL"), kZ, -65.0f, 1.5f), ramp(p.limb.at("wingR"), kZ, 65.0f, 1.5f),
              ramp(p.root, kZ, 150.0f, 0.8f), ramp(p.neck[0], kX, -30.0f, 1.2f)}});
        return out;
    }
    for (int i = 1; i <= 3; ++i) out.push_back({"Idle" + std::to_string(i), idle(p, s, i)});
    // The second walk and run differ from the first only in a wider leg swing, while attack()
    // picks a different motion by the number.
    for (int i = 1; i <= 2; ++i) {
        std::vector<PoseChannel> walk, run;
        gait(walk, p, s, i == 1 ? 20.0f : 24.0f, false);
        gait(run, p, s, i == 1 ? 36.0f : 40.0f, true);
        out.push_back({"Move" + std::to_string(i), walk});
        out.push_back({"Run" + std::to_string(i), run});
        out.push_back({"Attack" + std::to_string(i), attack(p, s, i)});
    }
    out.push_back({"Hurt", hurt(p)});
    out.push_back({"Dead1", dead(p, s, 1.0f)});
    out.push_back({"Dead2", dead(p, s, -1.0f)});
    return out;
}

}  // namespace content
