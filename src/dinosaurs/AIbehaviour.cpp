/*
 * Drives one dinosaur from spawn to death with a state machine stepped in lateUpdate. Whoever
 * assigns _CurrentAIstate only requests a state: the next lateUpdate sees that it differs from
 * Previousstate and clears StateChanged, and the state's handler then does its entry work once.
 * Delayed changes arrive through invoke by method name, so handlers that must not be interrupted
 * cancel the pending call first. Hits come in through CheckHealth, which alerts the animal and,
 * once health runs out, passes to Deadstate for the mission count and Showdeadanim for the fall.
 * The static counters in UIcontrol are shared between dinosaurs and feed the win and fail checks.
 */
#include "dinosaurs/AIbehaviour.h"

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>

#include "dinosaurs/CheckMapobject.h"
#include "dinosaurs/Facing.h"
#include "dinosaurs/Materialslots.h"
#include "dinosaurs/Playerbody.h"
#include "dinosaurs/Rescueanimal.h"
#include "platform/engine/animation/Animator.h"
#include "platform/engine/audio/AudioSource.h"
#include "platform/engine/core/Engine.h"
#include "platform/engine/core/Log.h"
#include "platform/engine/core/Random.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/engine/input/Input.h"
#include "platform/engine/navigation/NavMesh.h"
#include "platform/engine/navigation/NavMeshAgent.h"
#include "platform/engine/navigation/NavigationSystem.h"
#include "platform/engine/physics/Physics.h"
#include "platform/engine/render/MeshRenderer.h"
#include "platform/engine/ui/UiImage.h"
#include "shell/DevMode.h"
#include "shell/UIcontrol.h"

namespace {

// The player's look goes no further down than about 38 degrees (ThemePlayer); a margin keeps
// the lowest weak point, a thigh, within it too.
constexpr float kSteepestLookDown = 32.0f;
constexpr float kEyeHeight = 1.6f;        // the player's camera over its feet
constexpr float kSightOverGround = 0.5f;  // the lowest part worth seeing: legs, a thigh

// Measured in three dimensions, so height counts towards the alert and attack ranges: a player 3 m
// away across the ground and 4 m up is 5 m away.
float distance(const glm::vec3& a, const glm::vec3& b) {
    return glm::length(a - b);
}

// Positions less than a centimetre apart count as the same, since floats that went through the
// agent rarely match exactly.
bool differs(const glm::vec3& a, const glm::vec3& b) {
    return distance(a, b) > 0.01f;
}

void setActive(engine::SceneObject* o, bool on) {
    if (o) o->setActive(on);
}

// Looks only at behaviours, through their method tables. Deadstate needs the answer before it
// hands a death over, because it returns without showing the fall once the message is sent.
bool hasReceiver(const engine::SceneObject& o, std::string_view method) {
    for (const auto& c : o.components())
        if (c->isBehaviour() && c->methods().find(method)) return true;
    return false;
}

}  // namespace

// The names in invoke, cancelInvoke and sendMessage are plain strings that the compiler does not
// check. A method called that way has to be listed here, and renaming one means changing its
// strings too.
void AIbehaviour::bindMethods(engine::MethodTable& t) {
    PRIMAL_BIND(t, AIbehaviour, Setwalkstate);
    PRIMAL_BIND(t, AIbehaviour, Setwalktowardstarget);
    PRIMAL_BIND(t, AIbehaviour, RuntowardsReachpoint);
    PRIMAL_BIND(t, AIbehaviour, Showhealthbarnow);
    PRIMAL_BIND(t, AIbehaviour, CheckPreviousstate);
    PRIMAL_BIND(t, AIbehaviour, Alertnow);
    PRIMAL_BIND(t, AIbehaviour, CheckDinoalert);
    PRIMAL_BIND(t, AIbehaviour, Disablecompnents);
    PRIMAL_BIND(t, AIbehaviour, Enablecompnents);
    PRIMAL_BIND(t, AIbehaviour, Shownextweakpart);
    PRIMAL_BIND(t, AIbehaviour, Hideallweakpoints);
    PRIMAL_BIND(t, AIbehaviour, Showdeadanim);
    PRIMAL_BIND(t, AIbehaviour, Checklevelfailcondition);
    PRIMAL_BIND(t, AIbehaviour, Applydamagetoplayer);
    PRIMAL_BIND(t, AIbehaviour, ApplydamagetoTargetanimal);
    PRIMAL_BIND(t, AIbehaviour, Hidehealthbar);
    PRIMAL_BIND(t, AIbehaviour, Applyxraymaterial);
    PRIMAL_BIND(t, AIbehaviour, Applynormalmaterial);
}

const char* AIbehaviour::stateName(AIstate state) {
    switch (state) {
        case AIstate::None:
            return "None";
        case AIstate::Idle:
            return "Idle";
        case AIstate::Walk:
            return "Walk";
        case AIstate::Run:
            return "Run";
        case AIstate::Runaway:
            return "Runaway";
        case AIstate::Movetowardstarget:
            return "Movetowardstarget";
        case AIstate::Attak:
            return "Attak";
        case AIstate::Hurt:
            return "Hurt";
        case AIstate::Dead:
            return "Dead";
        case AIstate::Runtowardsreachpoint:
            return "Runtowardsreachpoint";
    }
    // Reached only by a value outside the enum, since the switch covers each named state.
    return "None";
}

const char* AIbehaviour::typeName(AIType type) {
    return type == AIType::Carnival ? "Carnival" : "Henrival";
}

// ---------------------------------------------------------------- set-up and frame step

void AIbehaviour::start() {
    Initialpos = transform().position();
    if (engine::SceneObject* player = Playerbody::find()) Playerobj = &player->transform();
    // registered_ records that this object really is in the list, so onDestroy takes out only what
    // was put in.
    if (UIcontrol::Obj) {
        UIcontrol::Obj->AllAIbehaviours.push_back(this);
        registered_ = true;
    }
    // The original materials must be saved before Applynormalmaterial runs below, because that
    // call assigns Defaultmaterial back to the body.
    if (!Allbodyparts.empty() && Allbodyparts[0])
        Defaultmaterial = Allbodyparts[0]->sharedMaterials();
    if (Targetobj) invoke("Setwalktowardstarget", 6.0f);
    // The children of the reach point are the waypoints, in child order. The reach point's own
    // position is the finish that reachPointState tests for.
    if (Reachpoint) {
        engine::Transform& path = Reachpoint->transform();
        for (std::size_t i = 0; i < path.childCount(); ++i)
            Allreachpointspath.push_back(&path.child(i));
        invoke("RuntowardsReachpoint", 2.0f);
    }
    Applynormalmaterial();
    // Kept as the full-health reference: it scales the health bar and sets what a weak-point hit
    // costs, so it must be read before the first hit.
    Initialhealth = Health;
    // Missions that ask for one organ slow the run by a tenth, for example from 10 to 9.
    if (UIcontrol::Brainshot || UIcontrol::Lungshot || UIcontrol::Heartshot)
        Runspeed = Runspeed + Runspeed * -0.1f;
    if (Healthbartransform) Healthbartransform->object().setActive(false);
    // lateUpdate does nothing until Showhealthbarnow sets this to true. It must be cleared before
    // the branch below, because level 1 makes that call at once while other levels wait five
    // seconds.
    IsIntrofinished = false;
    if (UIcontrol::Levelselected == 1)
        Showhealthbarnow();
    else
        invoke("Showhealthbarnow", 5.0f);
    // Paired with the single decrement in Showdeadanim; Checklevelfailcondition relies on the two
    // balancing.
    UIcontrol::Noofdinosalive += 1;
    // Leaves one weak point showing and the other body parts switched off. Both material methods
    // return early in this kind of mission, so a later change of look does not bring those parts
    // back.
    if (UIcontrol::Weakpointshot) {
        Shownextweakpart();
        for (engine::SceneObject* o : Allotherbodyparts) setActive(o, false);
        for (engine::SceneObject* o : Mainbodyparts) setActive(o, false);
    }
}

// Other code walks this list of bare pointers, so an entry left behind would point at a destroyed
// object.
void AIbehaviour::onDestroy() {
    if (registered_ && UIcontrol::Obj) {
        auto& list = UIcontrol::Obj->AllAIbehaviours;
        list.erase(std::remove(list.begin(), list.end(), this), list.end());
    }
}

void AIbehaviour::lateUpdate() {
    // A dead animal is never stepped again; its fall is started by direct calls and not by the
    // state machine.
    if (IsDead || Dontrunupdate || !IsIntrofinished || UIcontrol::Isresumepageopened) return;
    if (!_Agent || !_Agent->enabled()) return;

    if (DevMode::Enabled && engine::Input::getKeyDown("left ctrl")) {
        _CurrentAIstate = AIstate::Runaway;
        cancelInvoke("Setwalkstate");
    }
    // Compared once per frame, before the handler runs. A state assigned later in the frame, by a
    // handler or by CheckDinoalert below, therefore gets its entry work on the next frame.
    // Assigning the state already in force does not repeat the entry work.
    if (_CurrentAIstate != Previousstate) {
        Previousstate = _CurrentAIstate;
        StateChanged = false;
    }
    // Until the animal is alert, the distance to the player is tested at steps of period rather
    // than every frame. Playerobj may be null, in which case distance never alerts it and only a
    // hit does.
    if (!IsAlert && Playerobj) {
        float now = engine::Time::time();
        if (now > nextActionTime) {
            nextActionTime += period;
            if (distance(transform().position(), Playerobj->position()) < Alertrange)
                CheckDinoalert();
        }
    }
    runState();
    turnHealthbar();
}

void AIbehaviour::runState() {
    switch (_CurrentAIstate) {
        case AIstate::None:
            break;
        case AIstate::Idle:
            idleState();
            break;
        case AIstate::Walk:
            walkState();
            break;
        case AIstate::Run:
            runToPlayerState();
            break;
        case AIstate::Runaway:
            runawayState();
            break;
        case AIstate::Movetowardstarget:
            moveTowardsTargetState();
            break;
        case AIstate::Attak:
            attackState();
            break;
        case AIstate::Hurt:
            hurtState();
            break;
        case AIstate::Dead:
            Deadstate();
            break;
        case AIstate::Runtowardsreachpoint:
            reachPointState();
            break;
    }
}

// ---------------------------------------------------------------- state handlers

void AIbehaviour::idleState() {
    if (StateChanged) return;
    setTrigger("Idle", 1, 4);
    setSpeed(Idlespeed);
    setDestination(transform().position());
    invoke("Setwalkstate", engine::Random::range(3.0f, 5.0f));
    if (Thisaudiosource) Thisaudiosource->stop();
    StateChanged = true;
}

void AIbehaviour::walkState() {
    if (!StateChanged) {
        if (_Anim) _Anim->rebind();
        setTrigger("Move", 1, 3);
        // Randomlocation makes strolls alternate between a random point and the way back to
        // Initialpos, so the animal does not drift ever further from where it spawned.
        if (Randomlocation) {
            setDestination(Initialpos);
            Randomlocation = false;
        } else {
            setDestination(RandomNavmeshLocation(50.0f));
            Randomlocation = true;
        }
        setSpeed(Walkspeed);
        playClip(0, true);
        StateChanged = true;
        return;
    }
    if (retryWalk_ && engine::Time::time() >= retryAt_) {
        // The last sample found no mesh: the dinosaur stayed put; look again.
        setDestination(RandomNavmeshLocation(50.0f));
        return;
    }
    // Arrival is a band, more than 2 m and less than 5 m of path left. Zero, the value used when
    // there is no agent, does not count as arriving. The position check rules out a destination
    // that is the animal's own place.
    float left = _Agent ? _Agent->remainingDistance() : 0.0f;
    if (left > 2.0f && left < 5.0f && _Agent &&
        differs(transform().position(), _Agent->destination()))
        _CurrentAIstate = AIstate::Idle;
}

void AIbehaviour::runToPlayerState() {
    if (!StateChanged) {
        // An idle spell may have left a walk booked; without this it would break off the chase a
        // few seconds in.
        cancelInvoke("Setwalkstate");
        // attackState stops the agent, so a chase that follows an attack has to release it again.
        if (_Agent) {
            _Agent->setEnabled(true);
            _Agent->setStopped(false);
        }
        setTrigger("Run", 1, 3);
        setSpeed(Runspeed);
        playClip(0, true);
        StateChanged = true;
    }
    if (targetFallen()) {
        Turnonplayer();
        return;
    }
    if (!Targetobj) {
        if (!Playerobj) return;
        const glm::vec3 player = Playerobj->position();
        // A standoff spot is chosen for one position of the player. Once the player is 2 m or more
        // from there, the animal drops it and chases directly again.
        if (standoff_ && distance(player, standoffFrom_) >= 2.0f) standoff_ = false;
        if (!standoff_)
            chasePlayer();
        else if (_Agent)
            _Agent->setDestination(standoffSpot_);  // the same spot again keeps the path
        if (distance(transform().position(), player) <= Attackrange) {
            footAttack_ = standoff_ = false;
            // Less than half a metre of path left while still outside Attackrange means the mesh
            // ends here, for instance at the foot of a raised stand.
            _CurrentAIstate = AIstate::Attak;
        } else if (_Agent && _Agent->hasPath() && _Agent->remainingDistance() < 0.5f) {
            // Below a stand's rim or under its edge the player could neither see nor shoot
            // it, and would be stuck with a target that never comes closer.
            if (!standoff_ && !inPlayersSight(transform().position())) {
                if (auto spot = standoffPoint()) {
                    standoff_ = true;
                    standoffFrom_ = player;
                    standoffSpot_ = *spot;
                    _Agent->setDestination(*spot);
                    return;
                }
            }
            // The path ends short of the player: as close as this body gets, so it attacks
            // from here; its strikes land only if the player comes within range.
            footAttack_ = true;
            // Remembers where the player was, so that attackState can tell whether anything has
            // changed. Without it the range test there would send the animal straight back to
            // running, and the two states would alternate.
            footFrom_ = player;
            _CurrentAIstate = AIstate::Attak;
        }
    } else {
        // Set anew each frame because the target may move. Reach is measured from the head when
        // there is one, since on a long body that is much nearer the target than the root.
        setDestination(Targetobj->transform().position());
        glm::vec3 head =
            Headposition ? Headposition->transform().position() : transform().position();
        if (distance(head, Targetobj->transform().position()) < Targetattackrange)
            _CurrentAIstate = AIstate::Attak;
    }
}

void AIbehaviour::runawayState() {
    if (!StateChanged) {
        cancelInvoke("Setwalkstate");
        setTrigger("Run", 1, 3);
        setSpeed(Runspeed);
        // Each leg ends by drawing another point, so the run goes on until some other code changes
        // the state.
        setDestination(RandomNavmeshLocationAwayfromplayer(100.0f));
        playClip(0, true);
        StateChanged = true;
        return;
    }
    float left = _Agent ? _Agent->remainingDistance() : 0.0f;
    bool arriving = left > 2.0f && left < 5.0f && _Agent &&
                    differs(transform().position(), _Agent->destination());
    bool retry = retryWalk_ && engine::Time::time() >= retryAt_;
    // Draws again on nearing the end of a leg, or once the wait set by randomPoint is over after a
    // draw that found no mesh.
    if (arriving || retry) setDestination(RandomNavmeshLocationAwayfromplayer(100.0f));
}

void AIbehaviour::moveTowardsTargetState() {
    if (targetFallen()) {
        Turnonplayer();
        return;
    }
    // Tested after targetFallen, which accepts a null target, and before the target is used below.
    if (!Targetobj) return;
    if (!StateChanged) {
        cancelInvoke("Setwalkstate");
        setTrigger("Move", 1, 3);
        // Shares the alternating flag with walkState. An animal whose last stroll went to a random
        // point goes to Initialpos first; otherwise it sets out for the target.
        if (Randomlocation) {
            setDestination(Initialpos);
            Randomlocation = false;
        } else {
            setDestination(Targetobj->transform().position());
            Randomlocation = true;
        }
        setSpeed(Walkspeed);
        StateChanged = true;
    }
    glm::vec3 head = Headposition ? Headposition->transform().position() : transform().position();
    if (distance(Targetobj->transform().position(), head) < Targetattackrange)
        _CurrentAIstate = AIstate::Attak;
}

void AIbehaviour::attackState() {
    if (!StateChanged) {
        setTrigger("Attack", 1, 3);
        setSpeed(0.0f);
        if (_Agent) _Agent->setStopped(true);
        playClip(1, false);
        StateChanged = true;
    }
    if (targetFallen()) {
        Turnonplayer();
        return;
    }
    if (!Targetobj) {
        if (!Playerobj) return;
        const glm::vec3 player = Playerobj->position();
        // An attack from the end of the path goes on while the player stays within 2 m of
        // footFrom_. A step of 1.5 m keeps the animal in place; a move of 2 m that still leaves
        // the player out of range sends it running for a new path.
        bool stillOutOfReach = footAttack_ && distance(player, footFrom_) < 2.0f;
        if (distance(transform().position(), player) > Attackrange && !stillOutOfReach) {
            footAttack_ = false;
            if (_Agent) _Agent->setStopped(false);
            _CurrentAIstate = AIstate::Run;
            return;
        }
        faceToward(player);
    } else {
        glm::vec3 head =
            Headposition ? Headposition->transform().position() : transform().position();
        if (distance(head, Targetobj->transform().position()) > Targetattackrange) {
            if (_Agent) _Agent->setStopped(false);
            _CurrentAIstate = AIstate::Run;
            return;
        }
        if (_Agent) _Agent->setStopped(true);
        faceToward(Targetobj->transform().position());
    }
}

void AIbehaviour::hurtState() {
    if (StateChanged) return;
    trigger("Hurt");
    setSpeed(0.0f);
    if (_Agent) _Agent->setStopped(true);
    // After half a second CheckPreviousstate picks the follow-up by type: a Carnival attacks, any
    // other runs away. An attack with the player out of reach then turns into a run by itself.
    invoke("CheckPreviousstate", 0.5f);
    playClip(2, true);
    StateChanged = true;
}

void AIbehaviour::reachPointState() {
    if (!Reachpoint) return;
    if (!StateChanged) {
        cancelInvoke("Setwalkstate");
        setTrigger("Run", 1, 2);
        if (pathcount < static_cast<int>(Allreachpointspath.size()))
            setDestination(Allreachpointspath[static_cast<std::size_t>(pathcount)]->position());
        setSpeed(Runspeed);
        StateChanged = true;
    }
    int count = static_cast<int>(Allreachpointspath.size());
    // Moves on to the next waypoint within 10 m of the current one, so the run does not slow down
    // at each. The last waypoint stays the destination, because pathcount stops at count - 1.
    if (pathcount < count &&
        distance(transform().position(),
                 Allreachpointspath[static_cast<std::size_t>(pathcount)]->position()) < 10.0f &&
        pathcount < count - 1) {
        pathcount += 1;
        setDestination(Allreachpointspath[static_cast<std::size_t>(pathcount)]->position());
    }
    glm::vec3 head = Headposition ? Headposition->transform().position() : transform().position();
    // Finishing is judged against the reach point itself and not the last waypoint, so the
    // waypoints must lead the head to within Targetattackrange of it.
    if (distance(Reachpoint->transform().position(), head) < Targetattackrange)
        _CurrentAIstate = AIstate::Idle;
}

// ---------------------------------------------------------------- helpers

void AIbehaviour::faceToward(const glm::vec3& point) {
    Facing::turnBody(transform(), point);
}

void AIbehaviour::turnHealthbar() {
    if (Healthbartransform && Playerobj)
        healthbarpos = Facing::turnBar(*Healthbartransform, Playerobj->position());
}

void AIbehaviour::setDestination(const glm::vec3& point) {
    if (_Agent && _Agent->enabled()) _Agent->setDestination(point);
}

// Aims at the player directly and, if the agent refuses that point, at the nearest place on the
// mesh for its body size within Attackrange plus 30 m. When neither works the earlier destination
// stands.
void AIbehaviour::chasePlayer() {
    if (!_Agent || !_Agent->enabled() || !Playerobj) return;
    const glm::vec3 player = Playerobj->position();
    if (_Agent->setDestination(player)) return;
    auto& nav = engine::Engine::current().system<engine::NavigationSystem>();
    if (auto foot = nav.samplePosition(player, Attackrange + 30.0f, engine::NavMesh::kAllAreas,
                                       _Agent->agentType))
        _Agent->setDestination(*foot);
}

// Asks whether the player, from where they stand, could look down to and see a body at this point.
// With no player it answers true, so no standoff is looked for.
bool AIbehaviour::inPlayersSight(const glm::vec3& at) const {
    if (!Playerobj) return true;
    const glm::vec3 eye = Playerobj->position() + glm::vec3(0.0f, kEyeHeight, 0.0f);
    const glm::vec3 body = at + glm::vec3(0.0f, kSightOverGround, 0.0f);
    glm::vec3 to = body - eye;
    float across = glm::length(glm::vec2(to.x, to.z));
    // The drop may be at most the ground distance times tan 32 degrees, about 0.625. With the eye
    // 11.1 m above the aimed point, the body must be some 17.8 m or more away across the ground.
    if (-to.y > across * std::tan(glm::radians(kSteepestLookDown))) return false;
    float far = glm::length(to);
    // Eye and body all but coincide, and dividing by the length below would give no usable
    // direction.
    if (far < 1e-3f) return true;
    // Only what stays put hides it: other animals walk on, the player's own body is behind.
    for (const engine::RaycastHit& hit : engine::Physics::raycastAll(eye, to / far, far - 0.5f)) {
        if (!hit.object) continue;
        if (hit.object->transform().isChildOf(*Playerobj) ||
            &hit.object->transform() == Playerobj.get())
            continue;
        if (hit.object->getComponentInParent<AIbehaviour>()) continue;
        return false;
    }
    return true;
}

// Searches for a place where the player can see the animal and the animal can walk to. Gives
// nothing when no probe passes, and runToPlayerState then attacks from the end of its path.
std::optional<glm::vec3> AIbehaviour::standoffPoint() const {
    if (!Playerobj || !_Agent) return std::nullopt;
    auto& nav = engine::Engine::current().system<engine::NavigationSystem>();
    const glm::vec3 player = Playerobj->position();
    const glm::vec3 here = transform().position();
    glm::vec2 away{here.x - player.x, here.z - player.z};
    float across = glm::length(away);
    // Almost directly below the player there is no usable direction, so +Z stands in for it.
    away = across > 0.1f ? away / across : glm::vec2(0.0f, 1.0f);
    // Far enough out that the look reaches down to it, then wider rings; this side first.
    float drop = std::max(player.y + kEyeHeight - here.y - kSightOverGround, 0.0f);
    // For a player 10 m higher the drop is 10 + 1.6 - 0.5 = 11.1 m. Divided by 0.625 and with a
    // metre to spare, the first ring lies about 18.8 m out, or at the present distance if that is
    // greater.
    float start = std::max(across, drop / std::tan(glm::radians(kSteepestLookDown)) + 1.0f);
    // Ten rings with ten directions each make up to a hundred probes, each with a mesh query and
    // perhaps rays and a path search. The caller keeps the result in standoffSpot_ instead of
    // asking every frame.
    for (float r = start; r < start + 40.0f; r += 4.0f) {
        for (float turn :
             {0.0f, 30.0f, -30.0f, 60.0f, -60.0f, 90.0f, -90.0f, 135.0f, -135.0f, 180.0f}) {
            float a = glm::radians(turn), c = std::cos(a), s = std::sin(a);
            glm::vec2 d{away.x * c - away.y * s, away.x * s + away.y * c};
            // At its own height, or the stand's ground it cannot reach would be nearest.
            glm::vec3 probe{player.x + d.x * r, here.y, player.z + d.y * r};
            auto spot =
                nav.samplePosition(probe, 20.0f, engine::NavMesh::kAllAreas, _Agent->agentType);
            // Sight is tested at the snapped spot and not at the probe, since snapping may shift
            // it by up to 20 m.
            if (!spot || !inPlayersSight(*spot)) continue;
            std::vector<glm::vec3> path =
                nav.findPath(here, *spot, engine::NavMesh::kAllAreas, _Agent->agentType);
            // A path may stop at the nearest reachable place, so its end must lie within a metre
            // of the spot.
            if (!path.empty() && distance(path.back(), *spot) < 1.0f) return spot;
        }
    }
    return std::nullopt;
}

// A target without a Rescueanimal component never counts as fallen, so the animal keeps to it
// until the pointer is cleared.
bool AIbehaviour::targetFallen() const {
    const auto* animal = Targetobj ? Targetobj->getComponent<Rescueanimal>() : nullptr;
    return animal && animal->IsDead;
}

void AIbehaviour::setSpeed(float speed) {
    if (_Agent) _Agent->speed = speed;
}

void AIbehaviour::trigger(const std::string& name) {
    if (_Anim) _Anim->setTrigger(name);
}

// Builds names such as "Idle2" from the word and a random number, so the animator needs a trigger
// for each number the range can give.
void AIbehaviour::setTrigger(const char* word, int low, int high) {
    trigger(std::string(word) + std::to_string(engine::Random::range(low, high)));
}

// A missing clip or source returns before anything is touched, so whatever was playing goes on.
// The handlers use clip 0 for moving, 1 for attacking, and 2 for being hurt and for dying.
void AIbehaviour::playClip(std::size_t index, bool loop) {
    if (!Thisaudiosource || index >= Allclips.size() || !Allclips[index]) return;
    Thisaudiosource->setClip(Allclips[index]);
    Thisaudiosource->loop = loop;
    Thisaudiosource->play();
}

// Draws from a square centred on the dinosaur, with its sides along the given axes. The two
// offsets are independent, so with a radius of 50 a corner lies about 70.7 m away before snapping
// to the mesh.
glm::vec3 AIbehaviour::randomPoint(float radius, const engine::Transform& axes) {
    glm::vec3 here = transform().position();
    float u = engine::Random::range(-radius, radius);
    float v = engine::Random::range(-radius, radius);
    glm::vec3 candidate = here + axes.forward() * u + axes.right() * v;
    auto& nav = engine::Engine::current().system<engine::NavigationSystem>();
    // Only where this body fits, or a big animal would pick points it can never reach.
    const int size = _Agent ? _Agent->agentType : 0;
    if (auto hit = nav.samplePosition(candidate, 10.0f, 1, size)) {
        retryWalk_ = false;
        return *hit;
    }
    // Sending the dinosaur to the world origin would march it across the map: it keeps its
    // place and the state looks again shortly.
    retryWalk_ = true;
    retryAt_ = engine::Time::time() + period;
    return here;
}

glm::vec3 AIbehaviour::RandomNavmeshLocation(float radius) {
    return randomPoint(radius, transform());
}

glm::vec3 AIbehaviour::RandomNavmeshLocationAwayfromplayer(float radius) {
    // Only the directions of the axes come from the player; the square stays centred on the
    // dinosaur, and either sign of each offset can be drawn.
    return randomPoint(radius, Playerobj ? *Playerobj : transform());
}

// ---------------------------------------------------------------- calls by name

void AIbehaviour::Setwalkstate() {
    _CurrentAIstate = AIstate::Walk;
}

void AIbehaviour::Setwalktowardstarget() {
    _CurrentAIstate = AIstate::Movetowardstarget;
}

void AIbehaviour::RuntowardsReachpoint() {
    _CurrentAIstate = AIstate::Runtowardsreachpoint;
}

void AIbehaviour::Showhealthbarnow() {
    if (Healthbartransform) Healthbartransform->object().setActive(true);
    IsIntrofinished = true;
}

void AIbehaviour::CheckPreviousstate() {
    _CurrentAIstate = _CurrentAItype == AIType::Carnival ? AIstate::Attak : AIstate::Runaway;
}

void AIbehaviour::Alertnow() {
    // Acts once: after the first call Ishurt stays set and further calls leave the state alone.
    if (Ishurt) return;
    Ishurt = true;
    _CurrentAIstate = _CurrentAItype == AIType::Carnival ? AIstate::Attak : AIstate::Runaway;
}

// Gives up the target and makes the player the prey. With Targetobj null the Run state takes its
// chasing branch.
void AIbehaviour::Turnonplayer() {
    // Must come before the pointer is cleared, since the animal that is told about this attacker
    // is found through it.
    if (Targetobj)
        if (auto* animal = Targetobj->getComponent<Rescueanimal>()) animal->Addattacker(this);
    Targetobj = nullptr;
    if (IsDead) return;
    IsAlert = true;
    // A walk towards the target may still be booked from start. If it fired now it would put the
    // animal in a state that does nothing without a target.
    cancelInvoke("Setwalktowardstarget");
    if (_Agent) _Agent->setStopped(false);
    _CurrentAIstate = AIstate::Run;
}

void AIbehaviour::CheckDinoalert() {
    // An animal with a reach point ignores alarms and hits and keeps to its route. The others
    // react once, as IsAlert is not cleared here.
    if (IsAlert || IsDead || Reachpoint) return;
    IsAlert = true;
    _CurrentAIstate = _CurrentAItype == AIType::Carnival ? AIstate::Run : AIstate::Runaway;
}

void AIbehaviour::Disablecompnents() {
    Dontrunupdate = true;
    if (_Agent) _Agent->setEnabled(false);
    if (_Anim) _Anim->setEnabled(false);
}

void AIbehaviour::Enablecompnents() {
    // A general resume must not wake the agent and animator of an animal that has died in the
    // meantime.
    if (IsDead) return;
    Dontrunupdate = false;
    if (_Agent) _Agent->setEnabled(true);
    if (_Anim) _Anim->setEnabled(true);
}

void AIbehaviour::Hidehealthbar() {
    if (Healthbartransform) Healthbartransform->object().setActive(false);
}

// ---------------------------------------------------------------- damage and death

void AIbehaviour::CheckHealth(int Damage, Hitbox::Bodypart bodypart) {
    if (IsDead) return;
    if (bodypart == Hitbox::Bodypart::Weakpoint) {
        // A weak-point hit ignores Damage and takes a third of the full health, rounded up so that
        // three always suffice: 100 goes to 66, 32 and then -2. Rounding down would leave 1.
        Health -= static_cast<int>(std::ceil(static_cast<float>(Initialhealth) / 3.0f));
        weakpointcount += 1;
        Shownextweakpart();
    } else {
        Health -= Damage;
    }
    // A hit alerts the animal from any distance, also beyond Alertrange.
    CheckDinoalert();
    // Cast to float because whole-number division would give 0 for every value below full health;
    // 66 of 100 must fill 0.66.
    if (Healthbarimg && Initialhealth != 0)
        Healthbarimg->setFillAmount(static_cast<float>(Health) / static_cast<float>(Initialhealth));
    if (Health > 0) return;

    IsDead = true;
    // Only the killing hit is counted, by the part it struck. This has to come before Deadstate,
    // which reads both ThisAIbodypart and these counters.
    switch (bodypart) {
        case Hitbox::Bodypart::Heart:
            ThisAIbodypart = AIbodypart::Heart;
            UIcontrol::Noofheartshots += 1;
            break;
        case Hitbox::Bodypart::Brain:
            ThisAIbodypart = AIbodypart::Brain;
            UIcontrol::NoofBrainshots += 1;
            break;
        case Hitbox::Bodypart::Lungs:
            ThisAIbodypart = AIbodypart::Lungs;
            UIcontrol::Nooflungshots += 1;
            break;
        case Hitbox::Bodypart::Weakpoint:
            ThisAIbodypart = AIbodypart::Weakpoint;
            UIcontrol::Noofweakpointshots += 1;
            break;
        default:
            ThisAIbodypart = AIbodypart::Other;
            break;
    }
    Deadstate();
    Hidehealthbar();
}

void AIbehaviour::Shownextweakpart() {
    // Returns before hiding anything once the points are used up, so the last one stays on after
    // the final hit. Showdeadanim clears its marker.
    if (weakpointcount >= static_cast<int>(AllWeakpoints.size())) return;
    for (engine::SceneObject* o : AllWeakpoints) setActive(o, false);
    setActive(AllWeakpoints[static_cast<std::size_t>(weakpointcount)], true);
}

// Switches off the first child of each point and leaves the point itself active; points without
// children are untouched.
void AIbehaviour::Hideallweakpoints() {
    for (engine::SceneObject* o : AllWeakpoints)
        if (o && !o->children().empty()) o->children().front()->setActive(false);
}

// Books the death in the mission's counts and decides how it is shown. deathHandled_ keeps a
// second call from counting the same animal twice.
void AIbehaviour::Deadstate() {
    if (deathHandled_) return;
    deathHandled_ = true;
    if (Considerastarget) {
        // A mission that names a body part counts a kill only if the fatal hit struck that part.
        // With no such rule every target counts.
        bool counts = UIcontrol::Brainshot       ? ThisAIbodypart == AIbodypart::Brain
                      : UIcontrol::Lungshot      ? ThisAIbodypart == AIbodypart::Lungs
                      : UIcontrol::Heartshot     ? ThisAIbodypart == AIbodypart::Heart
                      : UIcontrol::Weakpointshot ? ThisAIbodypart == AIbodypart::Weakpoint
                                                 : true;
        if (counts) UIcontrol::Noofdinoskilled += 1;
        if (UIcontrol::Obj) UIcontrol::Obj->Settarget();
    }
    setActive(Colliderobj, false);
    if (auto* marker = object().getComponent<CheckMapobject>()) marker->Stopmarker();

    // This death completed the count. The body is frozen where it stands, so that it does not walk
    // on or change pose before its fall is shown.
    if (UIcontrol::Leveltarget == UIcontrol::Noofdinoskilled) {
        if (_Agent) {
            _Agent->setStopped(true);
            _Agent->speed = 0.0f;
            _Agent->setEnabled(false);
        }
        if (_Anim) _Anim->setEnabled(false);
        int target = UIcontrol::Leveltarget;
        // Compares the shots of the required kind with the target: a brain-shot mission with a
        // target of 3 needs NoofBrainshots to be exactly 3.
        bool met = UIcontrol::Brainshot       ? UIcontrol::NoofBrainshots == target
                   : UIcontrol::Heartshot     ? UIcontrol::Noofheartshots == target
                   : UIcontrol::Lungshot      ? UIcontrol::Nooflungshots == target
                   : UIcontrol::Weakpointshot ? UIcontrol::Noofweakpointshots == target
                                              : true;
        if (met) {
            engine::SceneObject* player = Playerobj ? &Playerobj->object() : Playerbody::find();
            if (player && hasReceiver(*player, "Enablefinalbulletnow")) {
                engine::sendMessage(*player, "Enablefinalbulletnow");
                // Showdeadanim has not run yet, so this animal still counts in Noofdinosalive
                // until its fall is shown.
                return;  // the bullet camera shows this death when it arrives
            }
            engine::Log::info("------ no final-bullet camera: the last kill shows at once ------");
        } else {
            engine::Log::info("------ Show level fail ------");
            if (UIcontrol::Obj) Playerbody::invokeIfBound(UIcontrol::Obj, "ShowLevelFail", 5.0f);
        }
    }
    Showdeadanim();
}

void AIbehaviour::Showdeadanim() {
    // Can be reached from Deadstate and by name. The guard keeps the alive count from dropping
    // twice for one animal.
    if (deathShown_) return;
    deathShown_ = true;
    if (_Agent) _Agent->setEnabled(false);
    if (_Anim) {
        // Deadstate, or Disablecompnents, may have switched the animator off, so it has to be on
        // again before the death trigger is set.
        _Anim->setEnabled(true);
        _Anim->rebind();
    }
    setTrigger("Dead", 1, 3);
    StateChanged = true;
    playClip(2, false);
    Hidehealthbar();
    UIcontrol::Noofdinosalive -= 1;
    invoke("Checklevelfailcondition", 4.5f);
    if (!AllWeakpoints.empty()) Hideallweakpoints();
}

void AIbehaviour::Checklevelfailcondition() {
    // A target met by the last kills is already on its way to the result (the bullet camera,
    // or a flier's fall), which may land after this check: that is a win, not an empty field.
    bool won = UIcontrol::Leveltarget > 0 && UIcontrol::Noofdinoskilled >= UIcontrol::Leveltarget;
    if (UIcontrol::Noofdinosalive <= 0 && UIcontrol::Obj && !UIcontrol::Obj->Levelfinishedstatus &&
        !won) {
        engine::Log::info("------ every creature of the mission is dead ------");
        Playerbody::invokeIfBound(UIcontrol::Obj, "ShowLevelFail", 0.0f);
    }
}

void AIbehaviour::Applydamagetoplayer() {
    if (!Playerobj) return;
    // Range is tested again at the moment of the strike, so a player who stepped back is missed,
    // and so is one above an animal attacking from the end of its path.
    if (distance(transform().position(), Playerobj->position()) <= Attackrange) {
        ++Strikeslanded;
        engine::sendMessage(Playerobj->object(), "DamagePlayer", 10);
    }
}

void AIbehaviour::ApplydamagetoTargetanimal() {
    if (!Targetobj) return;
    auto* animal = Targetobj->getComponent<Rescueanimal>();
    if (!animal) return;
    // Recorded before the damage, so that a strike that kills finds this attacker already known to
    // its victim.
    animal->Addattacker(this);
    animal->CheckHealth(5);
}

// ---------------------------------------------------------------- look

void AIbehaviour::Applyxraymaterial() {
    Assignmaterialslots(Allbodyparts, Xraymaterail);
    if (UIcontrol::Weakpointshot) return;
    for (engine::SceneObject* o : Allotherbodyparts) setActive(o, false);
    for (engine::SceneObject* o : Mainbodyparts) {
        auto* box = o ? o->getComponent<Hitbox>() : nullptr;
        if (!box) continue;
        using Part = Hitbox::Bodypart;
        if ((box->Thisbodypart == Part::Brain && UIcontrol::Brainshot) ||
            (box->Thisbodypart == Part::Lungs && UIcontrol::Lungshot) ||
            (box->Thisbodypart == Part::Heart && UIcontrol::Heartshot))
            o->setActive(true);
    }
}

// The reverse of Applyxraymaterial: ordinary parts on, organs off. The organs are thus active only
// during the x-ray look.
void AIbehaviour::Applynormalmaterial() {
    Assignmaterialslots(Allbodyparts, Defaultmaterial);
    if (UIcontrol::Weakpointshot) return;
    for (engine::SceneObject* o : Allotherbodyparts) setActive(o, true);
    for (engine::SceneObject* o : Mainbodyparts) setActive(o, false);
}
