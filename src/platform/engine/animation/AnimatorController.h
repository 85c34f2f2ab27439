#pragma once
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/engine/core/MethodTable.h"

namespace engine {

enum class AnimatorParameterType { Trigger, Bool, Int, Float };

struct AnimatorParameter {
    std::string name;
    AnimatorParameterType type = AnimatorParameterType::Trigger;
    float defaultValue = 0.0f;  // Bool: non-zero is true; Int: rounded; Trigger: ignored (unset)
};

enum class AnimatorConditionMode { If, IfNot, Equals, NotEquals, Greater, Less };

struct AnimatorCondition {
    int parameter = -1;  // index into AnimatorController::parameters()
    AnimatorConditionMode mode = AnimatorConditionMode::If;
    float threshold = 0.0f;
};

/// A call by name at a normalised time of a state (0..1 within one loop).
struct AnimationEvent {
    float time = 0.0f;
    std::string method;  // sent with sendMessage to every component of the animator's object
    MessageArg arg;
};

struct AnimatorState {
    std::string name;
    float length = 1.0f;  // seconds per loop at speed 1
    bool loop = true;
    float speed = 1.0f;
    int speedParameter = -1;  // float parameter multiplying `speed`, or -1
    std::string tag;
    std::vector<AnimationEvent> events;  // kept sorted by time
};

struct AnimatorTransition {
    int from = -1;  // state index; -1 for an any-state transition
    int to = -1;
    std::vector<AnimatorCondition> conditions;  // all must hold
    bool hasExitTime = false;
    float exitTime = 1.0f;             // normalised time of the source state
    float duration = 0.0f;             // blend, seconds; 0 switches at once
    float offset = 0.0f;               // normalised time the destination starts at
    bool canTransitionToSelf = false;  // any-state only: may restart the state it leads to
};

struct AnimatorLayer {
    std::string name;
    float weight = 1.0f;
    int defaultState = -1;  // the first state added unless set
    std::vector<AnimatorState> states;
    std::vector<AnimatorTransition> anyState;                // evaluated first, in order
    std::vector<std::vector<AnimatorTransition>> fromState;  // per state index, in order
};

/// A state machine as data: parameters, layers, states, transitions and events. Built in code,
/// then shared read-only by every Animator that uses it (hold it in a shared_ptr<const>).
/// Names are resolved while building, so add parameters, then states, then transitions; a
/// name that does not resolve is logged and the piece that needs it is dropped.
class AnimatorController {
  public:
    class StateBuilder;
    class TransitionBuilder;

    /// A controller with one layer, "Base Layer". `name` appears in log lines.
    explicit AnimatorController(std::string name = "Animator");

    const std::string& name() const { return name_; }

    /// Adds a parameter; a second one with the same name is refused (logged). Returns its index.
    int addParameter(std::string name, AnimatorParameterType type, float defaultValue = 0.0f);
    /// Adds a layer after the existing ones; returns its index.
    int addLayer(std::string name, float weight = 1.0f);
    /// Adds a state to `layer`; `length` in seconds per loop at speed 1.
    StateBuilder addState(std::string name, float length, bool loop, int layer = 0);
    void setDefaultState(std::string_view state, int layer = 0);
    /// A transition from state `from` to `to`, checked after the any-state ones, in order added.
    TransitionBuilder addTransition(std::string_view from, std::string_view to, int layer = 0);
    /// A transition to `to` from whatever state plays, checked first, in order added.
    TransitionBuilder addAnyStateTransition(std::string_view to, int layer = 0);

    const std::vector<AnimatorParameter>& parameters() const { return parameters_; }
    const std::vector<AnimatorLayer>& layers() const { return layers_; }
    /// Index of parameter `name`, or -1.
    int parameterIndex(std::string_view name) const;
    /// Index of state `name` in `layer`, or -1.
    int stateIndex(int layer, std::string_view name) const;

  private:
    struct NameHash {
        using is_transparent = void;
        std::size_t operator()(std::string_view s) const {
            return std::hash<std::string_view>{}(s);
        }
    };
    using NameMap = std::unordered_map<std::string, int, NameHash, std::equal_to<>>;

    bool validLayer(int layer, const char* what) const;
    AnimatorTransition* transition(int layer, int from, std::size_t index);

    std::string name_;
    std::vector<AnimatorParameter> parameters_;
    std::vector<AnimatorLayer> layers_;
    NameMap parameterIndex_;
    std::vector<NameMap> stateIndex_;  // per layer
};

/// Refines a state just added. Holds indices, so it stays valid while the controller grows;
/// it must not outlive the controller.
class AnimatorController::StateBuilder {
  public:
    StateBuilder(AnimatorController* c, int layer, int state)
        : c_(c), layer_(layer), state_(state) {}
    StateBuilder& speed(float multiplier);
    /// Multiplies the state's speed by float parameter `name`.
    StateBuilder& speedParameter(std::string_view name);
    StateBuilder& tag(std::string tag);
    /// Calls `method` by name when the state's normalised time passes `time` (0..1), every loop.
    StateBuilder& event(float time, std::string method, MessageArg arg = {});
    int index() const { return state_; }

  private:
    AnimatorState* state();
    AnimatorController* c_;
    int layer_, state_;
};

/// Refines a transition just added (conditions all must hold). Valid as StateBuilder.
class AnimatorController::TransitionBuilder {
  public:
    TransitionBuilder(AnimatorController* c, int layer, int from, std::size_t index)
        : c_(c), layer_(layer), from_(from), index_(index) {}
    /// Needs trigger `name` set; firing the transition consumes it.
    TransitionBuilder& trigger(std::string_view name);
    TransitionBuilder& ifBool(std::string_view name, bool value);
    TransitionBuilder& intEquals(std::string_view name, int value);
    TransitionBuilder& intNotEquals(std::string_view name, int value);
    TransitionBuilder& intGreater(std::string_view name, int value);
    TransitionBuilder& intLess(std::string_view name, int value);
    TransitionBuilder& floatGreater(std::string_view name, float value);
    TransitionBuilder& floatLess(std::string_view name, float value);
    /// Fires only once the source's normalised time passes `normalisedTime` (every loop when
    /// below 1 on a looping state).
    TransitionBuilder& exitTime(float normalisedTime);
    /// Blend time in seconds.
    TransitionBuilder& duration(float seconds);
    /// Normalised time the destination starts at.
    TransitionBuilder& offset(float normalisedTime);
    TransitionBuilder& canTransitionToSelf(bool allowed);

  private:
    TransitionBuilder& condition(std::string_view name, AnimatorConditionMode mode, float threshold,
                                 AnimatorParameterType expected);
    AnimatorTransition* transition();
    AnimatorController* c_;
    int layer_, from_;
    std::size_t index_;
};

}  // namespace engine
