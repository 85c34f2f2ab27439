#pragma once
#include <functional>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/navigation/NavMeshBuildSettings.h"

namespace engine {
class Material;
class MeshRenderer;
class NavMeshBuildInput;
class Scene;
class SceneObject;
}  // namespace engine

namespace content {

struct HuntDef;

/// Lays out a mission's hunting ground under its root: one spawn point (CreateAI) per entry of
/// the hunt around `centre` (world), the animal to protect with its attackers, a path for
/// runners (across the view from `stand`, where the player shoots from), and a wave container
/// releasing the listed spawn points. `ground(x, z)` gives the ground point at a world position.
void addHunt(engine::Scene& scene, engine::SceneObject& missionRoot, const glm::vec3& centre,
             const glm::vec3& stand, const HuntDef& hunt,
             const std::function<glm::vec3(float, float)>& ground);

/// Agent size classes the theme scenes bake their navigation mesh for, smallest first; a
/// class's index is the agent type its species walk as. Every class steps up the same height.
struct NavClass {
    const char* name;
    float radius, height;
};
const std::vector<NavClass>& navClasses();
/// The agent type of the class named `name` (as the species table writes it); the medium
/// class for a name not in the list.
int navAgentType(const std::string& name);
/// How every theme bakes its mesh: the smallest class as the base, the others as wider agents.
engine::NavMeshBuildSettings themeNavSettings();

/// Bakes (or loads from the cache file `cacheName`.nav) the land's navigation mesh for every
/// size class and makes it the active mesh. Logs and carries on without one when the bake fails.
/// Every mission cuts its own mesh, so each needs a cache file of its own.
void bakeThemeNavigation(const engine::NavMeshBuildInput& input, const std::string& cacheName);

/// The colours of a theme in its two looks.
struct ThemeLookColours {
    glm::vec4 skyTint, fog;                  // normal look
    glm::vec4 xraySky, xrayFog, xrayGround;  // x-ray look
};

/// The x-ray look of the theme (Themehandler), the camera that draws the map markers over
/// `mapCamera`'s picture, and the map panel's binding (Mapcanvasref on `mapPanel`).
void addThemeLook(engine::Scene& scene, engine::MeshRenderer& terrain,
                  std::shared_ptr<engine::Material> normalTerrain, engine::SceneObject* mapPanel,
                  engine::SceneObject* mapCamera, const ThemeLookColours& colours);

}  // namespace content
