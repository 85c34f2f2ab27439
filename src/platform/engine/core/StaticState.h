#pragma once
#include <functional>

namespace engine {

/// Registry of the resets of class-level state, so a process can return to the state of a new
/// application run (tests do this between cases).
class StaticState {
  public:
    /// Registers a reset; returns true so it can initialise a static registrar.
    static bool add(const char* owner, std::function<void()> reset);
    static void resetAll();
};

/// Registry of settings that belong to the scene being played (sky, fog, ambient light): each
/// returns to its defaults right before a scene is built, so one scene's look never carries into
/// the next and every builder starts from the same place.
class SceneState {
  public:
    static bool add(const char* owner, std::function<void()> reset);
    static void resetAll();
};

}  // namespace engine

#define PRIMAL_CONCAT_INNER(a, b) a##b
#define PRIMAL_CONCAT(a, b) PRIMAL_CONCAT_INNER(a, b)
/// Registers a block that resets class-level fields; use once per class in its source file.
#define PRIMAL_STATIC_RESET(Owner, ...)                             \
    static const bool PRIMAL_CONCAT(primalStaticReset_, __LINE__) = \
        ::engine::StaticState::add(#Owner, [] { __VA_ARGS__; })
/// Registers a block that puts a class's per-scene settings back to their defaults.
#define PRIMAL_SCENE_RESET(Owner, ...)                             \
    static const bool PRIMAL_CONCAT(primalSceneReset_, __LINE__) = \
        ::engine::SceneState::add(#Owner, [] { __VA_ARGS__; })
