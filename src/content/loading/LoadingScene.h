#pragma once

namespace engine {
class Scene;
class SceneManager;
}  // namespace engine

namespace content {

inline constexpr const char* kLoadingSceneName = "Loading";

/// Adds the loading scene to the build list (build index 2, after the menu).
void addLoadingScene(engine::SceneManager& scenes);

/// Builds the loading scene: a backdrop, the progress bar and counter of `Loadinganim`, which
/// loads the scene named in `Loadinganim::Levelname`, and a hint for the coming mission.
void buildLoadingScene(engine::Scene& scene);

}  // namespace content
