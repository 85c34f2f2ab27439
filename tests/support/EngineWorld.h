#pragma once
#include <functional>
#include <memory>
#include <string>

#include "platform/engine/core/Engine.h"
#include "platform/engine/core/Log.h"
#include "platform/engine/core/Scene.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/engine/core/StaticState.h"
#include "platform/engine/input/ScriptInputSource.h"

namespace testing_support {

/// A headless engine for tests: a real engine with a live empty scene, scripted input,
/// class-level state reset before and after, stepped at a fixed frame time. Engine tests use
/// it as is; World adds the services the game needs.
class EngineWorld {
  public:
    EngineWorld();
    virtual ~EngineWorld();
    EngineWorld(const EngineWorld&) = delete;
    EngineWorld& operator=(const EngineWorld&) = delete;

    engine::Engine& engine() { return *engine_; }
    engine::Scene& scene() { return engine_->scenes().activeScene(); }
    /// The scripted input every world plays: touches, keys and axes for the coming frames.
    engine::ScriptInputSource& input() { return *input_; }

    /// Creates an object in the active scene (or under `parent`).
    engine::SceneObject& create(const std::string& name, engine::SceneObject* parent = nullptr) {
        return scene().createObject(name, parent);
    }
    /// Runs `build` with waking deferred, so the objects it makes wake together afterwards.
    void build(const std::function<void()>& build);

    /// Runs `frames` frames of `frameTime` seconds each.
    void step(int frames = 1, float frameTime = kFrameTime);
    /// Runs frames until `seconds` of real time have passed.
    void stepSeconds(float seconds, float frameTime = kFrameTime);

    static constexpr float kFrameTime = 1.0f / 60.0f;

  protected:
    /// Destroys the engine (and with it every object) before derived parts go.
    void shutDown();

  private:
    std::unique_ptr<engine::Engine> engine_;
    std::shared_ptr<engine::ScriptInputSource> input_;
};

}  // namespace testing_support
