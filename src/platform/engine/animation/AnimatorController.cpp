/*
 * Builds the state graph that animators play, turning names into indices as it is described so
 * that playback needs no lookups for transitions or conditions. Parameters and states must
 * therefore be added before anything that refers to them. Mistakes are logged and the faulty piece
 * is left out; a failed add returns a builder whose calls do nothing, so chained calls still work.
 * Builders hold indices rather than pointers, because later additions can move the lists.
 */
#include "platform/engine/animation/AnimatorController.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/engine/core/Log.h"

namespace engine {

namespace {
// Marks a builder without a transition; no list can grow to this index.
constexpr std::size_t kNoTransition = std::numeric_limits<std::size_t>::max();
}

// Layer 0 therefore exists from the start, and states can be added without calling addLayer.
AnimatorController::AnimatorController(std::string name) : name_(std::move(name)) {
    addLayer("Base Layer", 1.0f);
}

bool AnimatorController::validLayer(int layer, const char* what) const {
    if (layer >= 0 && layer < static_cast<int>(layers_.size())) return true;
    Log::error("AnimatorController '" + name_ + "': " + what + " on missing layer " +
               std::to_string(layer));
    return false;
}

// A repeated name returns the existing index and leaves the first type and default in force.
int AnimatorController::addParameter(std::string name, AnimatorParameterType type,
                                     float defaultValue) {
    if (parameterIndex_.count(name)) {
        Log::error("AnimatorController '" + name_ + "': parameter '" + name + "' added twice");
        return parameterIndex_.find(name)->second;
    }
    int index = static_cast<int>(parameters_.size());
    // The name is copied into the index before the next line moves it away.
    parameterIndex_.emplace(name, index);
    parameters_.push_back({std::move(name), type, defaultValue});
    return index;
}

int AnimatorController::addLayer(std::string name, float weight) {
    layers_.push_back({});
    layers_.back().name = std::move(name);
    layers_.back().weight = weight;
    // Each layer needs its own name table at the same index, since addState uses one layer number
    // for both lists.
    stateIndex_.emplace_back();
    return static_cast<int>(layers_.size()) - 1;
}

AnimatorController::StateBuilder AnimatorController::addState(std::string name, float length,
                                                              bool loop, int layer) {
    // The negative indices make every later call on this builder a no-op.
    if (!validLayer(layer, "addState")) return {this, -1, -1};
    AnimatorLayer& l = layers_[layer];
    if (stateIndex_[layer].count(name)) {
        Log::error("AnimatorController '" + name_ + "': state '" + name + "' added twice");
        return {this, -1, -1};
    }
    // Written as a negated comparison so that NaN is caught along with 0 and negative lengths.
    // Playback divides by the length.
    if (!(length > 0.0f)) {
        Log::error("AnimatorController '" + name_ + "': state '" + name +
                   "' needs a length above 0 s; using 1 s");
        length = 1.0f;
    }
    int index = static_cast<int>(l.states.size());
    stateIndex_[layer].emplace(name, index);
    AnimatorState s;
    s.name = std::move(name);
    s.length = length;
    s.loop = loop;
    l.states.push_back(std::move(s));
    // Every state gets a transition list at its own index, even an empty one, because advanceLayer
    // looks it up without a range check.
    l.fromState.emplace_back();
    // The first state of a layer becomes its default, and setDefaultState can change that later.
    if (l.defaultState < 0) l.defaultState = index;
    return {this, layer, index};
}

void AnimatorController::setDefaultState(std::string_view state, int layer) {
    if (!validLayer(layer, "setDefaultState")) return;
    int index = stateIndex(layer, state);
    if (index < 0) {
        Log::error("AnimatorController '" + name_ + "': default state '" + std::string(state) +
                   "' does not exist");
        return;
    }
    layers_[layer].defaultState = index;
}

AnimatorController::TransitionBuilder AnimatorController::addTransition(std::string_view from,
                                                                        std::string_view to,
                                                                        int layer) {
    if (!validLayer(layer, "addTransition")) return {this, -1, -1, kNoTransition};
    int f = stateIndex(layer, from), t = stateIndex(layer, to);
    if (f < 0 || t < 0) {
        Log::error("AnimatorController '" + name_ + "': transition '" + std::string(from) +
                   "' -> '" + std::string(to) + "' names a missing state");
        return {this, -1, -1, kNoTransition};
    }
    // New transitions go to the end, and playback takes the first that matches, so those added
    // earlier have priority.
    auto& list = layers_[layer].fromState[f];
    AnimatorTransition tr;
    tr.from = f;
    tr.to = t;
    list.push_back(std::move(tr));
    return {this, layer, f, list.size() - 1};
}

AnimatorController::TransitionBuilder AnimatorController::addAnyStateTransition(std::string_view to,
                                                                                int layer) {
    if (!validLayer(layer, "addAnyStateTransition")) return {this, -1, -1, kNoTransition};
    int t = stateIndex(layer, to);
    if (t < 0) {
        Log::error("AnimatorController '" + name_ + "': any-state transition to '" +
                   std::string(to) + "' names a missing state");
        return {this, -1, -1, kNoTransition};
    }
    auto& list = layers_[layer].anyState;
    AnimatorTransition tr;
    tr.to = t;
    list.push_back(std::move(tr));
    // The -1 source tells transition() to look in the any-state list instead of a state's own
    // list.
    return {this, layer, -1, list.size() - 1};
}

int AnimatorController::parameterIndex(std::string_view name) const {
    auto it = parameterIndex_.find(name);
    return it == parameterIndex_.end() ? -1 : it->second;
}

// A miss returns -1 without logging, so callers can word the error for their own case.
int AnimatorController::stateIndex(int layer, std::string_view name) const {
    if (layer < 0 || layer >= static_cast<int>(stateIndex_.size())) return -1;
    auto it = stateIndex_[layer].find(name);
    return it == stateIndex_[layer].end() ? -1 : it->second;
}

AnimatorTransition* AnimatorController::transition(int layer, int from, std::size_t index) {
    // Failed builders end here, before their negative layer could be used as an index.
    if (layer < 0 || index == kNoTransition) return nullptr;
    auto& list = from < 0 ? layers_[layer].anyState : layers_[layer].fromState[from];
    return index < list.size() ? &list[index] : nullptr;
}

// ---- StateBuilder ----

AnimatorState* AnimatorController::StateBuilder::state() {
    // The state is looked up anew on each call, since adding another state may have moved the
    // list.
    if (layer_ < 0 || state_ < 0) return nullptr;
    return &c_->layers_[layer_].states[state_];
}

AnimatorController::StateBuilder& AnimatorController::StateBuilder::speed(float multiplier) {
    if (auto* s = state()) s->speed = multiplier;
    return *this;
}

AnimatorController::StateBuilder& AnimatorController::StateBuilder::speedParameter(
    std::string_view name) {
    AnimatorState* s = state();
    if (!s) return *this;
    int p = c_->parameterIndex(name);
    // Only float parameters are accepted because playback multiplies by the float field. On an
    // error the state keeps its earlier speed setting.
    if (p < 0 || c_->parameters_[p].type != AnimatorParameterType::Float) {
        Log::error("AnimatorController '" + c_->name_ + "': speed parameter '" + std::string(name) +
                   "' of state '" + s->name + "' is not a float parameter");
        return *this;
    }
    s->speedParameter = p;
    return *this;
}

AnimatorController::StateBuilder& AnimatorController::StateBuilder::tag(std::string tag) {
    if (auto* s = state()) s->tag = std::move(tag);
    return *this;
}

AnimatorController::StateBuilder& AnimatorController::StateBuilder::event(float time,
                                                                          std::string method,
                                                                          MessageArg arg) {
    AnimatorState* s = state();
    if (!s) return *this;
    // Both ends of 0..1 are allowed. The negated range test also rejects NaN, which would break
    // the sorted order below.
    if (method.empty() || !(time >= 0.0f && time <= 1.0f)) {
        Log::error("AnimatorController '" + c_->name_ + "': event on state '" + s->name +
                   "' needs a method name and a time within 0..1");
        return *this;
    }
    AnimationEvent e{time, std::move(method), std::move(arg)};
    // Keeps events sorted by time, with equal times in the order they were added: a new event at
    // 0.5 goes after an existing one at 0.5 and before one at 0.7.
    auto at = std::upper_bound(s->events.begin(), s->events.end(), time,
                               [](float t, const AnimationEvent& x) { return t < x.time; });
    s->events.insert(at, std::move(e));
    return *this;
}

// ---- TransitionBuilder ----

AnimatorTransition* AnimatorController::TransitionBuilder::transition() {
    return c_->transition(layer_, from_, index_);
}

AnimatorController::TransitionBuilder& AnimatorController::TransitionBuilder::condition(
    std::string_view name, AnimatorConditionMode mode, float threshold,
    AnimatorParameterType expected) {
    AnimatorTransition* t = transition();
    if (!t) return *this;
    int p = c_->parameterIndex(name);
    // If this was the only condition and there is no exit time, the transition never starts by
    // itself. If others remain, they decide alone.
    if (p < 0 || c_->parameters_[p].type != expected) {
        Log::error("AnimatorController '" + c_->name_ + "': condition on '" + std::string(name) +
                   "' needs a parameter of that name and type; the condition is left out");
        return *this;
    }
    t->conditions.push_back({p, mode, threshold});
    return *this;
}

using TB = AnimatorController::TransitionBuilder;
using Mode = AnimatorConditionMode;
using PT = AnimatorParameterType;

// Tests the same flag as a bool condition. The difference lies in the parameter's type, which
// makes begin unset it when the transition starts.
TB& TB::trigger(std::string_view name) {
    return condition(name, Mode::If, 0.0f, PT::Trigger);
}
TB& TB::ifBool(std::string_view name, bool value) {
    return condition(name, value ? Mode::If : Mode::IfNot, 0.0f, PT::Bool);
}
// The value is stored as a float, which holds every whole number exactly up to 16777216 in size.
TB& TB::intEquals(std::string_view name, int value) {
    return condition(name, Mode::Equals, static_cast<float>(value), PT::Int);
}
TB& TB::intNotEquals(std::string_view name, int value) {
    return condition(name, Mode::NotEquals, static_cast<float>(value), PT::Int);
}
// The comparison is strict: a threshold of 3 is met from 4 upwards.
TB& TB::intGreater(std::string_view name, int value) {
    return condition(name, Mode::Greater, static_cast<float>(value), PT::Int);
}
TB& TB::intLess(std::string_view name, int value) {
    return condition(name, Mode::Less, static_cast<float>(value), PT::Int);
}
TB& TB::floatGreater(std::string_view name, float value) {
    return condition(name, Mode::Greater, value, PT::Float);
}
// Also strict, so a value equal to the threshold meets neither this test nor floatGreater.
TB& TB::floatLess(std::string_view name, float value) {
    return condition(name, Mode::Less, value, PT::Float);
}

// An exit time also makes a transition without conditions valid. There is no upper limit, because
// values of 1 or more wait for several passes of a looping state: 2.5 means two and a half.
TB& TB::exitTime(float normalisedTime) {
    if (auto* t = transition()) {
        t->hasExitTime = true;
        t->exitTime = std::max(0.0f, normalisedTime);
    }
    return *this;
}

// A duration of 0, which negative values become, switches at once without a blend.
TB& TB::duration(float seconds) {
    if (auto* t = transition()) t->duration = std::max(0.0f, seconds);
    return *this;
}

// Sets where the target state starts: 0.5 enters it halfway through.
TB& TB::offset(float normalisedTime) {
    if (auto* t = transition()) t->offset = std::clamp(normalisedTime, 0.0f, 1.0f);
    return *this;
}

// Playback consults this for any-state transitions only; a state's own transition back to itself
// is not held back by it.
TB& TB::canTransitionToSelf(bool allowed) {
    if (auto* t = transition()) t->canTransitionToSelf = allowed;
    return *this;
}

}  // namespace engine
