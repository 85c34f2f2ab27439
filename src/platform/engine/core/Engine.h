#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/engine/core/Component.h"
#include "platform/engine/core/Routine.h"
#include "platform/engine/core/SceneManager.h"

namespace engine {

class Scene;
class SceneObject;

/// A subsystem the engine drives at fixed points of its frame (physics, navigation,
/// animation, audio, input, tweens, rendering). Lower `order` runs first within a phase.
class EngineSystem {
  public:
    virtual ~EngineSystem() = default;
    virtual int order() const { return 0; }
    /// Before anything else in a frame, with the frame's real delta in seconds.
    virtual void beginFrame(float unscaledDelta) {}
    /// After the fixedUpdate pass of each fixed step, with the step in scaled seconds.
    virtual void fixedStep(float step) {}
    /// Once a frame after its fixed steps (if any) and the starts that follow, before update.
    virtual void afterFixedSteps() {}
    /// After update, before routines: with the frame's scaled delta.
    virtual void update(float deltaTime) {}
    /// After routines and scheduled calls: animation state machines advance here.
    virtual void animate(float deltaTime) {}
    /// After lateUpdate.
    virtual void render() {}
    /// When an object is about to leave for good (scene unload or destroy).
    virtual void objectDestroyed(SceneObject&) {}
};

/// A template for objects: a function that builds an object tree under `parent`.
using Prefab = std::function<SceneObject&(Scene& scene, SceneObject* parent)>;

/// The engine: time, the frame loop, scenes, scheduled calls, routines and subsystems.
/// One exists per application run (or per test); reach it with Engine::current().
class Engine {
  public:
    Engine();
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    static Engine& current();
    static bool exists();

    // Time, in seconds.
    float time() const { return static_cast<float>(time_); }
    /// Scaled frame delta; inside fixedUpdate and fixed steps it reads the fixed step.
    float deltaTime() const { return inFixedStep_ ? fixedDeltaTime_ : deltaTime_; }
    float unscaledDeltaTime() const { return unscaledDelta_; }
    float unscaledTime() const { return static_cast<float>(unscaledTime_); }
    float fixedDeltaTime() const { return fixedDeltaTime_; }
    /// True during a fixed step: behaviours' fixedUpdate and systems' fixedStep.
    bool inFixedStep() const { return inFixedStep_; }
    /// How far scaled time has run past the last fixed step, in fixed steps (0 up to 1).
    float fixedStepFraction() const;
    void setFixedDeltaTime(float seconds);
    float timeScale() const { return timeScale_; }
    /// 0 pauses fixed steps, scaled calls and scaled routines; negative values and NaN count
    /// as 0, values above kMaxTimeScale as kMaxTimeScale.
    void setTimeScale(float scale);
    static constexpr float kMaxTimeScale = 100.0f;
    /// Fixed steps run in one frame at most; time beyond them is dropped, so a huge scale or a
    /// tiny step slows the simulation down instead of stalling the frame.
    static constexpr int kMaxFixedStepsPerFrame = 200;
    std::int64_t frameCount() const { return frameCount_; }
    double timeExact() const { return time_; }
    double unscaledTimeExact() const { return unscaledTime_; }
    /// Cap for one frame's scaled delta, so a long stall does not scatter the simulation.
    float maximumDeltaTime = 1.0f / 3.0f;
    /// Frames per second the runner should hold (-1: no cap).
    int targetFrameRate = -1;

    /// Runs one frame of `unscaledDelta` real seconds, in the engine's frame order.
    void step(float unscaledDelta);

    SceneManager& scenes() { return *scenes_; }

    /// Destroys an object (and its children) at the end of the current phase, or after
    /// `delaySeconds` of scaled time.
    void destroy(SceneObject& object, float delaySeconds = 0.0f);
    /// Builds a copy of a template under `parent` (scene root when null); it wakes when built.
    SceneObject& instantiate(const Prefab& prefab, SceneObject* parent = nullptr);
    /// Copies an existing object tree with its components; the copy wakes when built.
    SceneObject& instantiate(const SceneObject& original, SceneObject* parent = nullptr);

    /// Defers waking of objects created until the outermost batch ends (scene builds and
    /// instantiation use this so an object tree is complete before any awake runs).
    void beginBatch() { ++batchDepth_; }
    void endBatch();

    /// Every live T in the active and persistent scenes. The pointers are good until the end
    /// of the current phase (destruction is deferred to it) and no longer: keep a Ref<T> to
    /// hold on to one across frames.
    template <class T>
    std::vector<T*> findObjectsOfType(bool includeInactive = false) const;
    template <class T>
    T* findObjectOfType(bool includeInactive = false) const {
        auto all = findObjectsOfType<T>(includeInactive);
        return all.empty() ? nullptr : all.front();
    }
    /// The first active object named `name` in the active or persistent scene, or nullptr.
    SceneObject* find(std::string_view name) const;

    /// The system of type T, created on first use.
    template <class T>
    T& system() {
        if (T* found = findSystem<T>()) return *found;
        auto owned = std::make_unique<T>();
        T& ref = *owned;
        addSystem(systemSlot<T>(), std::move(owned));
        return ref;
    }
    /// The system of type T, or nullptr. An index, cheap enough for every query of a frame.
    template <class T>
    T* findSystem() const {
        const std::size_t slot = systemSlot<T>();
        return slot < systems_.size() ? static_cast<T*>(systems_[slot].get()) : nullptr;
    }
    void addSystem(std::size_t slot, std::unique_ptr<EngineSystem> system);
    /// The place of system type T in every engine's table, numbered as types are first used.
    template <class T>
    static std::size_t systemSlot() {
        static const std::size_t slot = newSystemSlot();
        return slot;
    }

    /// Tells every behaviour the application was paused or resumed.
    void applicationPause(bool paused);
    void quit() { quitRequested_ = true; }
    bool quitRequested() const { return quitRequested_; }

    // Used by components and scenes; not for game code.
    void scheduleInvoke(Behaviour& target, std::string_view name, float delay, float repeat);
    void cancelInvokes(const Behaviour& target, std::string_view name);
    bool hasInvoke(const Behaviour& target, std::string_view name) const;
    int startRoutine(Behaviour& owner, Routine routine);
    void stopRoutine(const Behaviour& owner, int id);
    void stopRoutines(const Behaviour& owner);
    void forget(Behaviour& behaviour);
    void wake(SceneObject& object);
    void behaviourEnabledChanged(Behaviour& b) { refreshParticipation(b); }
    void refreshParticipation(Component& c);
    void wakeComponent(Component& c);
    void wakeTree(SceneObject& object);
    void destroyNow(SceneObject& object);
    void notifyDestroyed(SceneObject& object);
    bool batching() const { return batchDepth_ > 0; }
    void queueWake(SceneObject& object) { pendingWake_.push_back(&object); }

  private:
    struct Invoke {
        Behaviour* target;
        std::string name;
        const MethodTable::Thunk* thunk;
        double due;
        float repeat;
        std::uint64_t seq;
        bool cancelled = false;
    };
    struct RoutineEntry {
        Behaviour* owner;
        Routine::Handle handle;
        int id;
    };
    struct DelayedDestroy {
        SceneObject* object;
        double due;
    };

    void runFixedSteps();
    void runInvokes();
    void runRoutines();
    void flushDestroys();
    /// Rounds of destroys asked for by onDestroy that one flush carries out; only an endless
    /// chain (each onDestroy making and destroying a new object) reaches it.
    static constexpr int kMaxDestroyRounds = 1000;
    void flushWakes();
    void freeDeadRoutines();
    void compactBehaviours();
    /// Calls `f` on every started, active and enabled behaviour whose class has `pass` (any
    /// class when 0).
    template <class F>
    void forEachBehaviour(F&& f, std::uint8_t pass = 0);
    std::vector<Scene*> liveScenes() const;
    /// The systems in order, copied into a buffer kept for reuse (a system may be created
    /// while the others run, and passes may nest), so a steady frame allocates nothing.
    class SystemList {
      public:
        explicit SystemList(const Engine& engine);
        ~SystemList();
        SystemList(const SystemList&) = delete;
        SystemList& operator=(const SystemList&) = delete;
        auto begin() const { return list_->begin(); }
        auto end() const { return list_->end(); }

      private:
        const Engine& engine_;
        std::vector<EngineSystem*>* list_;
    };
    SystemList systemsSnapshot() const { return SystemList(*this); }
    mutable std::vector<std::unique_ptr<std::vector<EngineSystem*>>> snapshotBuffers_;
    mutable std::size_t snapshotsInUse_ = 0;

    static Engine* current_;
    std::unique_ptr<SceneManager> scenes_;
    static std::size_t newSystemSlot();
    std::vector<std::unique_ptr<EngineSystem>> systems_;  // by systemSlot, null where none
    std::vector<EngineSystem*> orderedSystems_;

    std::vector<Behaviour*> behaviours_;  // every woken behaviour; null slots compacted
    // Their classes' frame passes, slot for slot: a pass skips the others without reading them.
    std::vector<std::uint8_t> behaviourPasses_;
    std::unordered_map<const Behaviour*, std::size_t> behaviourSlot_;
    std::vector<Behaviour*> pendingStart_;
    std::vector<Invoke> invokes_;
    std::vector<std::size_t> dueInvokes_;  // runInvokes' list, kept for its capacity
    std::vector<RoutineEntry> routines_;
    std::vector<SceneObject*> pendingDestroy_;
    std::vector<DelayedDestroy> delayedDestroy_;
    std::vector<SceneObject*> pendingWake_;
    std::vector<Routine::Handle> deadRoutines_;

    double time_ = 0.0, unscaledTime_ = 0.0, fixedTime_ = 0.0;
    float deltaTime_ = 0.0f, unscaledDelta_ = 0.0f, fixedDeltaTime_ = 0.02f, timeScale_ = 1.0f;
    std::int64_t frameCount_ = 0;
    std::uint64_t invokeSeq_ = 0;
    int nextRoutineId_ = 1;
    int batchDepth_ = 0;
    bool inFixedStep_ = false;
    bool quitRequested_ = false;
    bool iteratingBehaviours_ = false;

    friend class SceneManager;
};

/// Scaled and real time of the running engine, for game code.
struct Time {
    static float time() { return Engine::current().time(); }
    static float deltaTime() { return Engine::current().deltaTime(); }
    static float unscaledDeltaTime() { return Engine::current().unscaledDeltaTime(); }
    static float unscaledTime() { return Engine::current().unscaledTime(); }
    static float realtimeSinceStartup() { return Engine::current().unscaledTime(); }
    static float fixedDeltaTime() { return Engine::current().fixedDeltaTime(); }
    static void setFixedDeltaTime(float s) { Engine::current().setFixedDeltaTime(s); }
    static float timeScale() { return Engine::current().timeScale(); }
    static void setTimeScale(float s) { Engine::current().setTimeScale(s); }
    static std::int64_t frameCount() { return Engine::current().frameCount(); }
};

}  // namespace engine

#include "platform/engine/core/Scene.h"

namespace engine {
template <class T>
std::vector<T*> Engine::findObjectsOfType(bool includeInactive) const {
    std::vector<T*> out;
    for (Scene* s : liveScenes())
        for (auto& root : s->roots()) {
            auto found = root->getComponentsInChildren<T>(includeInactive);
            out.insert(out.end(), found.begin(), found.end());
        }
    return out;
}
}  // namespace engine
