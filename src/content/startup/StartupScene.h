#pragma once

namespace engine {
class Scene;
class SceneManager;
}  // namespace engine

namespace content {

/// Name of the start-up scene (build index 0).
inline constexpr const char* kStartupSceneName = "Startup";

/// Adds the start-up scene to the build list; it must be the first scene added. Reads the
/// tables first, so a bad table stops start-up here (TableError).
void addStartupScene(engine::SceneManager& scenes);

/// Builds the start-up scene: the game manager object kept across loads, with its popup
/// canvas (the welcome page, the loading overlay, the splash backdrop, the dev banner).
void buildStartupScene(engine::Scene& scene);

}  // namespace content
