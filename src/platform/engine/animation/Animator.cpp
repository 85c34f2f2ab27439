/*
 * Plays a shared controller on one object while keeping its own parameter values and, per layer, a
 * current and a next state, indexed like the controller's lists. An advance has a fixed order:
 * layers move their clocks, queue the events crossed and start at most one transition each; then
 * drivers and callbacks get the pose; queued events are sent last. Clocks count loops, so 1.5 is
 * halfway through the second pass. A new controller must go through rebind, which rebuilds the
 * lists so that indices match again.
 */
#include "platform/engine/animation/Animator.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <unordered_set>

#include "platform/engine/animation/AnimationSystem.h"
#include "platform/engine/core/Engine.h"
#include "platform/engine/core/Log.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/engine/core/StaticState.h"

namespace engine {

namespace {

// A typo in a parameter name would otherwise flood the log every frame.
std::unordered_set<std::string>& warned() {
    static std::unordered_set<std::string> names;
    return names;
}
PRIMAL_STATIC_RESET(Animator, warned().clear());

// The set is shared by all animators, so a key reported by one of them is silent for the others
// too.
void warnOnce(const std::string& key, const std::string& text) {
    if (warned().insert(key).second) Log::error(text);
}

const char* typeName(AnimatorParameterType t) {
    switch (t) {
        case AnimatorParameterType::Trigger:
            return "trigger";
        case AnimatorParameterType::Bool:
            return "bool";
        case AnimatorParameterType::Int:
            return "integer";
        case AnimatorParameterType::Float:
            return "float";
    }
    return "?";
}

// Any loop of a looping state passes the exit time once; otherwise the transition waits for it.
bool exitReached(const AnimatorState& s, double prev, double now, float exitTime) {
    // Shifting both clock values by the exit time makes the floor rise just when the exit point is
    // reached. With exit time 0.75, moving from 1.70 to 1.80 gives 0.95 and 1.05, floors 0 and 1,
    // so it passes; moving from 1.80 to 1.90 gives floor 1 twice, so it does not.
    if (s.loop && exitTime < 1.0f) return std::floor(now - exitTime) > std::floor(prev - exitTime);
    // Stays true once the time is reached, so a condition that becomes true later can still start
    // the transition.
    return now >= exitTime;
}

// Limits how often one collectEvents call queues the same event. A looping 0.1 s state advanced by
// 10 s at normal speed crosses an event 100 times, of which the first 64 are queued.
constexpr int kMaxEventLoopsPerFrame = 64;

}  // namespace

Animator::Animator(std::shared_ptr<const AnimatorController> controller) {
    setController(std::move(controller));
}

// The registration flag and the driver cache keep their initial values. Cached drivers point at
// components of the other object, so copying them would pose the wrong one.
Animator::Animator(const Animator& other)
    : Behaviour(other),
      speed(other.speed),
      updateMode(other.updateMode),
      keepStateOnDisable(other.keepStateOnDisable) {
    setController(other.controller_);
}

// The animator may be destroyed after the engine or its animation system, so both are looked up
// before it unregisters.
Animator::~Animator() {
    if (registered_ && Engine::exists())
        if (auto* system = Engine::current().findSystem<AnimationSystem>()) system->remove(*this);
}

void Animator::setController(std::shared_ptr<const AnimatorController> controller) {
    controller_ = std::move(controller);
    rebind();
    // The constructors also come through here, before there is an object whose components could be
    // searched; onAttach makes the check for them.
    if (awoken()) checkEventReceivers();
}

void Animator::onAttach() {
    checkEventReceivers();
}

void Animator::checkEventReceivers() const {
    if (!controller_) return;
    for (const auto& layer : controller_->layers())
        for (const auto& state : layer.states)
            for (const auto& e : state.events) {
                bool received = false;
                for (const auto& c : object().components())
                    if (c->methods().find(e.method)) received = true;
                if (!received)
                    MethodTable::reportOnce("event:" + controller_->name() + "/" + e.method,
                                            "Animator '" + controller_->name() + "' on '" +
                                                object().name + "': animation event '" + e.method +
                                                "' of state '" + state.name +
                                                "' has no receiver on the object");
            }
}

// registered_ pairs each add with one remove, even if the same value is reported twice.
void Animator::onActiveChanged(bool active) {
    AnimationSystem& system = Engine::current().system<AnimationSystem>();
    if (active && !registered_) system.add(*this);
    if (!active && registered_) system.remove(*this);
    registered_ = active;
    // Only deactivation of the object resets; a disabled animator holds its pose and state.
    if (!active && !keepStateOnDisable && !object().activeInHierarchy() && !object().destroyed())
        rebind();
}

// ---- parameters ----

Animator::Value* Animator::param(std::string_view name, AnimatorParameterType type,
                                 const char* use) {
    // Resolves a name to this animator's value, or returns null after a warning. Setters then do
    // nothing and getters return false or 0. The pointer refers into params_, so it must not be
    // kept across a rebind.
    if (!controller_) {
        warnOnce("/" + std::string(name), std::string("Animator on '") + object().name +
                                              "': " + use + "('" + std::string(name) +
                                              "') without a controller");
        return nullptr;
    }
    int i = controller_->parameterIndex(name);
    // Unknown names and wrong types share this key, so a name that has been reported for one is
    // not reported again for the other.
    std::string key = controller_->name() + "/" + std::string(name);
    if (i < 0) {
        warnOnce(key, "Animator '" + controller_->name() + "' on '" + object().name + "': " + use +
                          " of unknown parameter '" + std::string(name) + "'");
        return nullptr;
    }
    AnimatorParameterType actual = controller_->parameters()[i].type;
    if (actual != type) {
        warnOnce(key, "Animator '" + controller_->name() + "' on '" + object().name + "': " + use +
                          " of parameter '" + std::string(name) + "' (type " + typeName(actual) +
                          ")");
        return nullptr;
    }
    // The controller's parameter index can be used directly because rebind adds one value per
    // parameter in the same order.
    return &params_[i];
}

const Animator::Value* Animator::param(std::string_view name, AnimatorParameterType type,
                                       const char* use) const {
    // The non-const overload changes no member itself, and the getters only read through the
    // result.
    return const_cast<Animator*>(this)->param(name, type, use);
}

void Animator::setTrigger(std::string_view name) {
    if (Value* v = param(name, AnimatorParameterType::Trigger, "setTrigger")) v->b = true;
}
void Animator::resetTrigger(std::string_view name) {
    if (Value* v = param(name, AnimatorParameterType::Trigger, "resetTrigger")) v->b = false;
}
bool Animator::getTrigger(std::string_view name) const {
    const Value* v = param(name, AnimatorParameterType::Trigger, "getTrigger");
    return v && v->b;
}
void Animator::setBool(std::string_view name, bool value) {
    if (Value* v = param(name, AnimatorParameterType::Bool, "setBool")) v->b = value;
}
bool Animator::getBool(std::string_view name) const {
    const Value* v = param(name, AnimatorParameterType::Bool, "getBool");
    return v && v->b;
}
void Animator::setInteger(std::string_view name, int value) {
    if (Value* v = param(name, AnimatorParameterType::Int, "setInteger")) v->i = value;
}
int Animator::getInteger(std::string_view name) const {
    const Value* v = param(name, AnimatorParameterType::Int, "getInteger");
    return v ? v->i : 0;
}
void Animator::setFloat(std::string_view name, float value) {
    if (Value* v = param(name, AnimatorParameterType::Float, "setFloat")) v->f = value;
}
void Animator::setFloat(std::string_view name, float value, float dampTime, float deltaTime) {
    Value* v = param(name, AnimatorParameterType::Float, "setFloat");
    if (!v) return;
    // Each call closes part of the gap: from 0 toward 10 with dampTime 0.1 and deltaTime 0.1 the
    // value goes to 5, then 7.5. A deltaTime of 0 or less leaves it alone, which also keeps the
    // divisor above 0.
    if (dampTime <= 0.0f)
        v->f = value;
    else if (deltaTime > 0.0f)
        v->f += (value - v->f) * deltaTime / (dampTime + deltaTime);
}
float Animator::getFloat(std::string_view name) const {
    const Value* v = param(name, AnimatorParameterType::Float, "getFloat");
    return v ? v->f : 0.0f;
}

// ---- states ----

void Animator::rebind() {
    // Clearing before the controller test leaves no layers when there is no controller. Layer
    // checks then fail, so code past them can use controller_ without a test of its own.
    params_.clear();
    layers_.clear();
    if (!controller_) return;
    for (const AnimatorParameter& p : controller_->parameters()) {
        Value v;
        v.f = p.defaultValue;
        v.i = static_cast<int>(std::lround(p.defaultValue));
        // A trigger starts unset whatever its default. Other types get all three fields filled,
        // and the declared type decides which one is read.
        v.b = p.type != AnimatorParameterType::Trigger && p.defaultValue != 0.0f;
        params_.push_back(v);
    }
    for (const AnimatorLayer& l : controller_->layers()) {
        LayerRun run;
        // -1 marks a layer without states; advanceLayer skips it and its pose has no current
        // state.
        run.current = l.states.empty() ? -1 : l.defaultState;
        run.weight = l.weight;
        layers_.push_back(run);
    }
}

// Logs on every bad call, unlike parameter lookups, which warn once.
int Animator::layerOrLog(int layer, const char* use) const {
    if (layer >= 0 && layer < static_cast<int>(layers_.size())) return layer;
    Log::error(std::string("Animator on '") + object().name + "': " + use + " of missing layer " +
               std::to_string(layer));
    return -1;
}

AnimatorStateInfo Animator::info(int layer, int state, double time) const {
    AnimatorStateInfo out;
    // A negative state means none, such as the next state outside a transition, and gives a
    // default info.
    if (state < 0) return out;
    const AnimatorLayer& l = controller_->layers()[layer];
    const AnimatorState& s = l.states[state];
    out.name = s.name;
    out.layerName = l.name;
    out.tag = s.tag;
    out.normalizedTime = static_cast<float>(time);
    out.length = s.length;
    // Includes the state's speed parameter but not the animator's own speed, which only rate
    // applies.
    out.speed = s.speed * (s.speedParameter >= 0 ? params_[s.speedParameter].f : 1.0f);
    out.loop = s.loop;
    return out;
}

AnimatorStateInfo Animator::getCurrentStateInfo(int layer) const {
    if (layerOrLog(layer, "getCurrentStateInfo") < 0) return {};
    return info(layer, layers_[layer].current, layers_[layer].time);
}

AnimatorStateInfo Animator::getNextStateInfo(int layer) const {
    if (layerOrLog(layer, "getNextStateInfo") < 0) return {};
    return info(layer, layers_[layer].next, layers_[layer].nextTime);
}

bool Animator::isInTransition(int layer) const {
    if (layerOrLog(layer, "isInTransition") < 0) return false;
    return layers_[layer].next >= 0;
}

// Replaces whatever the layer was doing, including a running blend. The layer weight is kept.
void Animator::enter(LayerRun& run, int state, float normalizedTime) {
    run.current = state;
    run.time = normalizedTime;
    // Makes the next advance include events lying exactly at the start time, such as one at 0.
    run.fresh = true;
    run.next = -1;
    run.elapsed = run.duration = 0.0f;
}

void Animator::play(std::string_view state, int layer, float normalizedTime) {
    if (layerOrLog(layer, "play") < 0) return;
    int index = controller_->stateIndex(layer, state);
    if (index < 0) {
        Log::error("Animator '" + controller_->name() + "' on '" + object().name +
                   "': play of unknown state '" + std::string(state) + "'");
        return;
    }
    enter(layers_[layer], index, normalizedTime);
}

void Animator::crossFade(std::string_view state, float durationSeconds, int layer,
                         float normalizedTime) {
    if (layerOrLog(layer, "crossFade") < 0) return;
    int index = controller_->stateIndex(layer, state);
    if (index < 0) {
        Log::error("Animator '" + controller_->name() + "' on '" + object().name +
                   "': crossFade to unknown state '" + std::string(state) + "'");
        return;
    }
    // A temporary transition without conditions reuses begin, so a code-driven blend follows the
    // same interruption rules and consumes no triggers. A duration of 0 becomes an immediate jump.
    AnimatorTransition t;
    t.to = index;
    t.duration = std::max(0.0f, durationSeconds);
    t.offset = normalizedTime;
    begin(layers_[layer], t);
}

float Animator::getLayerWeight(int layer) const {
    return layerOrLog(layer, "getLayerWeight") < 0 ? 0.0f : layers_[layer].weight;
}

void Animator::setLayerWeight(int layer, float weight) {
    if (layerOrLog(layer, "setLayerWeight") >= 0)
        layers_[layer].weight = std::clamp(weight, 0.0f, 1.0f);
}

// ---- advancing ----

double Animator::rate(const AnimatorState& s) const {
    // Gives loops per second. With animator speed 1, state speed 2 and length 0.5 s the rate is 4,
    // so a step of 0.1 s moves the clock by 0.4. The division relies on addState storing only
    // lengths above 0.
    double r = static_cast<double>(speed) * s.speed / s.length;
    if (s.speedParameter >= 0) r *= params_[s.speedParameter].f;
    return r;
}

bool Animator::conditionsHold(const AnimatorTransition& t) const {
    const auto& defs = controller_->parameters();
    // All conditions must hold. An empty list returns true, so callers first reject transitions
    // that have neither conditions nor an exit time.
    for (const AnimatorCondition& c : t.conditions) {
        const Value& v = params_[c.parameter];
        bool isInt = defs[c.parameter].type == AnimatorParameterType::Int;
        bool ok = false;
        switch (c.mode) {
            case AnimatorConditionMode::If:
                ok = v.b;
                break;
            case AnimatorConditionMode::IfNot:
                ok = !v.b;
                break;
            case AnimatorConditionMode::Equals:
                // Thresholds are stored as floats, so integer tests round them back to a whole
                // number, while float parameters are compared exactly.
                ok = isInt ? v.i == static_cast<int>(std::lround(c.threshold)) : v.f == c.threshold;
                break;
            case AnimatorConditionMode::NotEquals:
                ok = isInt ? v.i != static_cast<int>(std::lround(c.threshold)) : v.f != c.threshold;
                break;
            case AnimatorConditionMode::Greater:
                ok = isInt ? static_cast<float>(v.i) > c.threshold : v.f > c.threshold;
                break;
            case AnimatorConditionMode::Less:
                ok = isInt ? static_cast<float>(v.i) < c.threshold : v.f < c.threshold;
                break;
        }
        if (!ok) return false;
    }
    return true;
}

void Animator::begin(LayerRun& run, const AnimatorTransition& t) {
    // Triggers are consumed when a transition starts, before the jump below, so instant
    // transitions use them up too. Layers share the parameters and advance in order, so a trigger
    // taken by layer 0 is already unset for layer 1.
    for (const AnimatorCondition& c : t.conditions)
        if (controller_->parameters()[c.parameter].type == AnimatorParameterType::Trigger)
            params_[c.parameter].b = false;
    if (t.duration <= 0.0f) {
        enter(run, t.to, t.offset);
        return;
    }
    // Interrupting a blend: carry on from whichever state shows more.
    if (run.next >= 0 && run.elapsed >= 0.5f * run.duration) {
        // With a duration of 0.5 s, an interruption at 0.3 s continues from the incoming state,
        // together with its clock and fresh flag. At 0.2 s the outgoing state stays as the source
        // and the incoming one is dropped.
        run.current = run.next;
        run.time = run.nextTime;
        run.fresh = run.nextFresh;
    }
    run.next = t.to;
    run.nextTime = t.offset;
    run.nextFresh = true;
    run.elapsed = 0.0f;
    run.duration = t.duration;
}

void Animator::collectEvents(int layer, int state, double from, double to, bool inclusive) {
    // Nothing is queued when the clock stands still or runs backwards.
    if (!(to > from)) return;
    const AnimatorState& s = controller_->layers()[layer].states[state];
    for (const AnimationEvent& e : s.events) {
        double t = e.time;
        if (!s.loop) {
            // The start is normally excluded because the previous step already included it as its
            // end. Only a freshly entered state counts it.
            if ((inclusive ? from <= t : from < t) && t <= to) pendingEvents_.push_back(&e);
            continue;
        }
        // Every loop k with from < k + t <= to.
        double lo = from - t, hi = to - t;
        // Picks the first loop to count. Going from 0.9 to 2.3 with an event at 0.2 gives lo 0.7
        // and hi 2.1, so loops 1 and 2 are queued, for the crossings at 1.2 and 2.2. If lo is a
        // whole number, ceil keeps that loop and floor plus one skips it.
        long long first = inclusive ? static_cast<long long>(std::ceil(lo))
                                    : static_cast<long long>(std::floor(lo)) + 1;
        long long last = static_cast<long long>(std::floor(hi));
        // A clock that starts below 0 must not produce events for loops before the first.
        first = std::max(first, 0LL);
        last = std::min(last, first + kMaxEventLoopsPerFrame - 1);
        for (long long k = first; k <= last; ++k) pendingEvents_.push_back(&e);
    }
}

void Animator::advanceLayer(int index, float dt) {
    const AnimatorLayer& l = controller_->layers()[index];
    LayerRun& run = layers_[index];
    if (run.current < 0) return;

    double prev = run.time;
    run.time += dt * rate(l.states[run.current]);
    // Events are collected before any transition is chosen, so the state being left still reports
    // what it crossed in this step.
    collectEvents(index, run.current, prev, run.time, run.fresh);
    run.fresh = false;
    if (run.next >= 0) {
        double prevNext = run.nextTime;
        run.nextTime += dt * rate(l.states[run.next]);
        collectEvents(index, run.next, prevNext, run.nextTime, run.nextFresh);
        run.nextFresh = false;
        // Blends progress in seconds scaled by the animator's speed, not by that of either state.
        // The absolute value lets a blend finish during reverse playback.
        run.elapsed += dt * std::abs(speed);
        if (run.elapsed >= run.duration) {
            run.current = run.next;
            run.time = run.nextTime;
            run.next = -1;
            run.elapsed = run.duration = 0.0f;
            // The incoming state is now current, so exit times below must be compared with its own
            // previous clock, not that of the state just left.
            prev = prevNext;
        }
    }

    const AnimatorState& current = l.states[run.current];
    // The state the layer is heading for. Without the self check below, an any-state transition on
    // a bool that stays true would restart its target on every advance.
    int target = run.next >= 0 ? run.next : run.current;
    for (const AnimatorTransition& t : l.anyState) {
        if (t.to == target && !t.canTransitionToSelf) continue;
        if (t.conditions.empty() && !t.hasExitTime) continue;  // never valid, as elsewhere
        if (t.hasExitTime && !exitReached(current, prev, run.time, t.exitTime)) continue;
        if (!conditionsHold(t)) continue;
        begin(run, t);
        // The first match wins, so the order in which transitions were added is their priority,
        // and any-state ones come before the state's own.
        return;
    }
    if (run.next >= 0) return;  // a blend is only interrupted from any state
    for (const AnimatorTransition& t : l.fromState[run.current]) {
        if (t.conditions.empty() && !t.hasExitTime) continue;
        if (t.hasExitTime && !exitReached(current, prev, run.time, t.exitTime)) continue;
        if (!conditionsHold(t)) continue;
        begin(run, t);
        return;
    }
}

void Animator::advance(float deltaTime) {
    if (!controller_) return;
    // Queued events are raw pointers into the controller, so this copy keeps it alive until the
    // loop below ends.
    std::shared_ptr<const AnimatorController> playing = controller_;  // events may swap it
    // Zero or negative time moves no layer and queues no events, but the pose is still applied.
    if (deltaTime > 0.0f)
        for (int i = 0; i < layerCount(); ++i) advanceLayer(i, deltaTime);
    applyPose();
    if (pendingEvents_.empty()) return;
    std::vector<const AnimationEvent*> events;
    // Handlers run on a local list, so one that calls advance again fills pendingEvents_ without
    // disturbing this loop.
    events.swap(pendingEvents_);
    for (const AnimationEvent* e : events) {
        // A handler may disable this animator or give it another controller.
        if (!isActiveAndEnabled() || controller_ != playing) break;
        sendMessage(object(), e->method, e->arg);
    }
    events.clear();
    if (pendingEvents_.empty()) pendingEvents_.swap(events);  // keep the capacity
}

// Needs a controller, which advance has checked. State pointers in the poses refer into that
// controller, and the entries are rewritten on each call.
void Animator::applyPose() {
    const auto& defs = controller_->layers();
    poses_.resize(layers_.size());
    for (std::size_t i = 0; i < layers_.size(); ++i) {
        const LayerRun& run = layers_[i];
        AnimatorLayerPose& p = poses_[i];
        p.current = run.current >= 0 ? &defs[i].states[run.current] : nullptr;
        p.currentTime = static_cast<float>(run.time);
        p.next = run.next >= 0 ? &defs[i].states[run.next] : nullptr;
        p.nextTime = static_cast<float>(run.nextTime);
        // The share of the incoming state: 0.1 s into a 0.4 s blend gives 0.25. It is 0 when
        // nothing blends in.
        p.blend = run.next >= 0 && run.duration > 0.0f
                      ? std::clamp(run.elapsed / run.duration, 0.0f, 1.0f)
                      : 0.0f;
        p.weight = run.weight;
    }
    // Components are never removed singly, so a changed count is the only sign of a new driver.
    const auto& components = object().components();
    if (components.size() != driversSeenAt_) {
        // The dynamic casts run only when the component count changes. driversSeenAt_ starts at a
        // value no real count reaches, so the first pass always scans.
        drivers_.clear();
        for (const auto& c : components)
            if (auto* d = dynamic_cast<PoseDriver*>(c.get())) drivers_.push_back(d);
        driversSeenAt_ = components.size();
    }
    std::span<const AnimatorLayerPose> view(poses_);
    for (PoseDriver* d : drivers_) d->applyPose(*this, view);
    // The size is read again on each turn, so a callback added during this loop still runs in the
    // same pass.
    for (std::size_t i = 0; i < callbacks_.size(); ++i)
        // Held by a copy of the pointer: the callback may add another and move the list.
        if (auto fn = callbacks_[i].second) (*fn)(*this, view);
    std::erase_if(callbacks_, [](const auto& c) { return !c.second; });
}

int Animator::addPoseCallback(PoseCallback callback) {
    // Ids start at 1, so 0 can report that nothing was registered.
    if (!callback) return 0;
    int id = nextCallbackId_++;
    callbacks_.emplace_back(id, std::make_shared<const PoseCallback>(std::move(callback)));
    return id;
}

// A cleared entry is skipped at once and erased at the end of the next applyPose. An unknown id
// changes nothing.
void Animator::removePoseCallback(int id) {
    // Cleared rather than erased: it may be running right now.
    for (auto& c : callbacks_)
        if (c.first == id) c.second = nullptr;
}

}  // namespace engine
