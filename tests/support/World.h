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
#include "platform/services/Services.h"

namespace testing_support {

/// A headless world for tests: a real engine with a live empty scene, recording services,
/// scripted input, class-level state reset before and after, stepped at a fixed frame time.
class World {
  public:
    World();
    ~World();

    engine::Engine& engine() { return *engine_; }
    engine::Scene& scene() { return engine_->scenes().activeScene(); }
    /// The scripted input every world plays: touches, keys and axes for the coming frames.
    engine::ScriptInputSource& input() { return *input_; }
    /// The recording services of this world: an empty store, HTTP that answers only what the
    /// test sets up, and browser, toast, splash and reminders that record what they were asked.
    services::TestServices& services() { return services_; }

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

  private:
    std::unique_ptr<engine::Engine> engine_;
    std::shared_ptr<engine::ScriptInputSource> input_;
    services::TestServices services_;
};

}  // namespace testing_support
