#pragma once
#include <functional>
#include <memory>
#include <span>
#include <string_view>
#include <vector>

#include "platform/engine/animation/AnimatorController.h"
#include "platform/engine/animation/AnimatorStateInfo.h"
#include "platform/engine/animation/PoseDriver.h"
#include "platform/engine/core/Component.h"

namespace engine {

enum class AnimatorUpdateMode {
    Normal,        // scaled frame time: a time scale of 0 freezes it
    UnscaledTime,  // real frame time: runs on while the game is paused
};

/// Plays an AnimatorController on its object: parameters, per-layer current and next state,
/// transitions and animation events. The AnimationSystem advances it once per frame after
/// routines and before lateUpdate, while its object is active and it is enabled. Disabling it
/// freezes it where it is; deactivating its object returns it to its default states (unless
/// `keepStateOnDisable`), as the common engines do.
class Animator : public Behaviour {
    PRIMAL_COMPONENT(Animator)
  public:
    using PoseCallback =
        std::function<void(const Animator&, std::span<const AnimatorLayerPose> layers)>;

    Animator() = default;
    explicit Animator(std::shared_ptr<const AnimatorController> controller);
    /// A copy plays the same controller from its default states; pose callbacks stay behind.
    Animator(const Animator& other);
    ~Animator() override;

    /// Plays `controller` (shared, read-only) from its default states and parameter defaults.
    void setController(std::shared_ptr<const AnimatorController> controller);
    const std::shared_ptr<const AnimatorController>& controller() const { return controller_; }

    float speed = 1.0f;  // multiplies every state's playback and every blend
    AnimatorUpdateMode updateMode = AnimatorUpdateMode::Normal;
    bool keepStateOnDisable = false;

    // Parameters. Unknown names and type mismatches are logged once per name and ignored.
    /// Sets a trigger; it stays set until a transition that needs it fires, or resetTrigger.
    void setTrigger(std::string_view name);
    void resetTrigger(std::string_view name);
    bool getTrigger(std::string_view name) const;
    void setBool(std::string_view name, bool value);
    bool getBool(std::string_view name) const;
    void setInteger(std::string_view name, int value);
    int getInteger(std::string_view name) const;
    void setFloat(std::string_view name, float value);
    /// Moves the float toward `value`: by deltaTime / (dampTime + deltaTime) of the gap per
    /// call (dampTime and deltaTime in seconds; dampTime 0 sets it at once).
    void setFloat(std::string_view name, float value, float dampTime, float deltaTime);
    float getFloat(std::string_view name) const;

    /// Back to every layer's default state at time 0, parameters at their defaults.
    void rebind();
    /// The state playing on `layer` (the source while a transition runs).
    AnimatorStateInfo getCurrentStateInfo(int layer = 0) const;
    /// The state being blended in on `layer`, or an empty info when no transition runs.
    AnimatorStateInfo getNextStateInfo(int layer = 0) const;
    bool isInTransition(int layer = 0) const;
    /// Jumps to `state` on `layer` at `normalizedTime`, dropping any transition.
    void play(std::string_view state, int layer = 0, float normalizedTime = 0.0f);
    /// Blends to `state` over `durationSeconds` (seconds, not normalised), starting it at
    /// `normalizedTime`.
    void crossFade(std::string_view state, float durationSeconds, int layer = 0,
                   float normalizedTime = 0.0f);

    int layerCount() const { return static_cast<int>(layers_.size()); }
    float getLayerWeight(int layer) const;
    void setLayerWeight(int layer, float weight);

    /// Registers a pose function called after each advance, after PoseDriver components.
    /// Returns an id for removePoseCallback.
    int addPoseCallback(PoseCallback callback);
    void removePoseCallback(int id);

    /// Advances by `deltaTime` seconds (the AnimationSystem passes scaled or real time by
    /// updateMode), then poses and fires the events crossed. 0 only re-applies the pose.
    void advance(float deltaTime);

  protected:
    void onAttach() override;
    void onActiveChanged(bool active) override;

  private:
    /// Logs (once per controller and name) each animation event no component of this object
    /// can receive: run when the controller meets the object, not when the event fires.
    void checkEventReceivers() const;
    struct Value {
        float f = 0.0f;
        int i = 0;
        bool b = false;
    };
    struct LayerRun {
        int current = -1;
        double time = 0.0;
        bool fresh = true;  // entered and not advanced yet: events at the start time still fire
        int next = -1;
        double nextTime = 0.0;
        bool nextFresh = true;
        float elapsed = 0.0f, duration = 0.0f;
        float weight = 1.0f;
    };

    Value* param(std::string_view name, AnimatorParameterType type, const char* use);
    const Value* param(std::string_view name, AnimatorParameterType type, const char* use) const;
    int layerOrLog(int layer, const char* use) const;
    void advanceLayer(int index, float dt);
    bool conditionsHold(const AnimatorTransition& t) const;
    void begin(LayerRun& run, const AnimatorTransition& t);
    void enter(LayerRun& run, int state, float normalizedTime);
    double rate(const AnimatorState& s) const;
    void collectEvents(int layer, int state, double from, double to, bool inclusive);
    AnimatorStateInfo info(int layer, int state, double time) const;
    void applyPose();

    std::shared_ptr<const AnimatorController> controller_;
    std::vector<Value> params_;
    std::vector<LayerRun> layers_;
    std::vector<const AnimationEvent*> pendingEvents_;
    std::vector<AnimatorLayerPose> poses_;
    std::vector<PoseDriver*> drivers_;
    std::size_t driversSeenAt_ = static_cast<std::size_t>(-1);  // component count last scanned
    std::vector<std::pair<int, std::shared_ptr<const PoseCallback>>> callbacks_;
    int nextCallbackId_ = 1;
    bool registered_ = false;
};

}  // namespace engine
