#pragma once
#include <memory>
#include <string>

#include "content/theme/ThemeTerrain.h"
#include "platform/engine/navigation/NavMeshBuildInput.h"

namespace engine {
class AudioClip;
class Image;
class MeshRenderer;
class Scene;
class SceneManager;
}  // namespace engine

namespace content {

struct MissionDef;
struct ThemeDef;

/// Adds "Theme1_new" .. "Theme<N>_new" (one per theme of the tables) to the build list.
/// Reads the tables first, so a bad table stops start-up here (TableError).
void addThemeScenes(engine::SceneManager& scenes);

/// The land of a theme without a level session: sky, fog and sun, terrain, scenery and water
/// holes, and what its navigation mesh is baked from.
struct ThemeLand {
    std::unique_ptr<ThemeTerrain> ground;
    engine::MeshRenderer* terrain = nullptr;
    engine::NavMeshBuildInput nav;
};
ThemeLand buildThemeLand(engine::Scene& scene, const ThemeDef& theme);

/// Builds one theme scene: terrain, sky, fog and sun, scenery, a vantage camera, the
/// ambience, the level session with its HUD and the root objects of the theme's missions.
void buildThemeScene(engine::Scene& scene, const ThemeDef& theme);

/// The objective picture of a mission: its kind of hunt on its theme's colours, a dot per target.
std::shared_ptr<const engine::Image> missionPicture(const MissionDef& m);
/// The ambience loop of theme `number` (made once per run of the process).
std::shared_ptr<engine::AudioClip> themeAmbience(int number);

}  // namespace content
