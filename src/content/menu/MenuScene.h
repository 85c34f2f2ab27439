#pragma once

namespace engine {
class Scene;
class SceneManager;
}  // namespace engine

namespace content {

inline constexpr const char* kMenuSceneName = "Menu";

/// Adds the menu scene to the build list (right after the start-up scene, build index 1).
/// Reads the gun table first, so a bad table stops start-up here (TableError).
void addMenuScene(engine::SceneManager& scenes);

/// Builds the menu scene: background, main menu, mission selection, the armoury with its
/// turntable of guns and camera, the settings panel, music and the shared fade.
void buildMenuScene(engine::Scene& scene);

}  // namespace content
