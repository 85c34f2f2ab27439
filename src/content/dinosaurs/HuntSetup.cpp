/*
 * Turns a hunt's table entry into scene objects and prepares the ground they move on. Spawn points
 * are laid out around a centre, in axes taken from where the player stands, and each gets a
 * CreateAI filled from the table; points named in the wave list are then handed to a Wavescript.
 * Separately, the navigation mesh is built or loaded from a cache with one agent size per class,
 * and the theme gets its normal and x-ray look plus a camera for map icons. The agent classes are
 * shared state: their order fixes both the mesh settings and the agent type numbers.
 */
#include "content/dinosaurs/HuntSetup.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <glm/geometric.hpp>
#include <glm/trigonometric.hpp>
#include <glm/vec2.hpp>
#include <string>

#include "content/dinosaurs/DinoCatalogue.h"
#include "content/dinosaurs/DinoTables.h"
#include "dinosaurs/CheckMapobject.h"
#include "dinosaurs/CreateAI.h"
#include "dinosaurs/Mapcanvasref.h"
#include "dinosaurs/Themehandler.h"
#include "dinosaurs/Wavescript.h"
#include "platform/engine/core/Engine.h"
#include "platform/engine/core/Log.h"
#include "platform/engine/core/Scene.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/engine/navigation/NavMesh.h"
#include "platform/engine/navigation/NavigationSystem.h"
#include "platform/engine/render/Camera.h"
#include "platform/engine/render/Material.h"
#include "platform/engine/render/MeshRenderer.h"

namespace content {

// Each entry is name, radius, height. The smallest must stay first, because themeNavSettings uses
// entry 0 as the base agent and the rest as wider ones.
const std::vector<NavClass>& navClasses() {
    // From a compsognathus slipping between trunks to a brachiosaur that needs open ground.
    static const std::vector<NavClass> classes = {
        {"small", 0.4f, 1.0f}, {"medium", 1.0f, 2.0f}, {"large", 2.0f, 4.0f}, {"huge", 3.5f, 7.0f}};
    return classes;
}

// The agent type is the position in navClasses, so "large" gives 2. An unknown name falls back to
// 1, the medium class.
int navAgentType(const std::string& name) {
    const auto& classes = navClasses();
    for (std::size_t i = 0; i < classes.size(); ++i)
        if (name == classes[i].name) return static_cast<int>(i);
    return 1;
}

engine::NavMeshBuildSettings themeNavSettings() {
    const auto& classes = navClasses();
    engine::NavMeshBuildSettings settings;
    settings.cellSize = 0.5f;
    settings.agentRadius = classes[0].radius;
    settings.agentHeight = classes[0].height;
    settings.agentMaxClimb = 0.9f;
    settings.widerAgentCount = static_cast<int>(classes.size()) - 1;
    // Shifted by one because entry 0 is already the base agent: medium goes to slot 0, huge to
    // slot 2.
    for (std::size_t i = 1; i < classes.size(); ++i)
        settings.widerAgents[i - 1] = {classes[i].radius, classes[i].height};
    return settings;
}

// The order of work matters: the protected animal and the runners' path come first because the
// spawn points keep pointers to their transforms, and the wave comes last because it picks from
// the finished points.
void addHunt(engine::Scene& scene, engine::SceneObject& missionRoot, const glm::vec3& centre,
             const glm::vec3& stand, const HuntDef& hunt,
             const std::function<glm::vec3(float, float)>& ground) {
    const auto& species = speciesTables().species;
    engine::SceneObject& spawns = scene.createObject("Spawnpoints", &missionRoot);
    // Subtracting the position alone gives a local position only while the mission root is neither
    // rotated nor scaled.
    auto local = [&](float x, float z) {
        return ground(x, z) - missionRoot.transform().position();
    };
    // Across the player's view (+right) and away from the player (+ahead), in metres.
    glm::vec2 ahead(centre.x - stand.x, centre.z - stand.z);
    // A player standing almost on the centre gives no usable direction, and normalising a zero
    // vector would yield NaN, so -z stands in. With ahead (0, -1), right becomes (1, 0), which is
    // +x.
    ahead = glm::length(ahead) > 0.1f ? glm::normalize(ahead) : glm::vec2(0.0f, -1.0f);
    glm::vec2 right(-ahead.y, ahead.x);
    auto at = [&](float across, float away) {
        return glm::vec2(centre.x, centre.z) + right * across + ahead * away;
    };

    engine::Transform* animal = nullptr;
    if (hunt.protect >= 0) {
        engine::SceneObject& a =
            buildRescueAnimal(scene, &missionRoot, species[static_cast<std::size_t>(hunt.protect)]);
        a.transform().localPosition = local(centre.x, centre.z + 4.0f);
        animal = &a.transform();
    }
    engine::Transform* path = nullptr;
    bool runners = false;
    for (const SpawnDef& s : hunt.spawns) runners = runners || s.reach;
    if (runners) {
        // Runners cross the ground from one side to the other, the goal beyond the last point.
        engine::SceneObject& goal = scene.createObject("Reachpoint", &missionRoot);
        // The goal lies 40 m to the right and 20 m beyond the centre; the waypoints below lie at
        // (-12, 0), (2, 6) and (16, 12) in the same across/away axes.
        glm::vec2 g = at(40.0f, 20.0f);
        goal.transform().localPosition = local(g.x, g.y);
        for (int i = 0; i < 3; ++i) {
            engine::SceneObject& w = scene.createObject("Waypoint" + std::to_string(i + 1), &goal);
            glm::vec2 p = at(-12.0f + 14.0f * static_cast<float>(i), 6.0f * static_cast<float>(i));
            // Set in world space because the parent is the goal, not the mission root. The goal
            // must already be in place, or moving it would drag the waypoints along.
            w.transform().setPosition(ground(p.x, p.y));
        }
        path = &goal.transform();
    }

    std::vector<engine::SceneObject*> points;
    int n = static_cast<int>(hunt.spawns.size());
    for (int i = 0; i < n; ++i) {
        const SpawnDef& s = hunt.spawns[static_cast<std::size_t>(i)];
        const SpeciesDef& def = species[static_cast<std::size_t>(s.species)];
        // A loose ring around the centre, the big ones farther out.
        float a = glm::radians(360.0f * static_cast<float>(i) / static_cast<float>(std::max(n, 1)) +
                               20.0f);
        // Bigger herds spread wider; attackers released in a wave come from farther off, so
        // they reach the animal one after another.
        float d = (animal ? 36.0f : 6.0f + 1.5f * static_cast<float>(n)) +
                  std::min(def.length, 20.0f) * 0.5f;
        auto rank = std::find(hunt.wave.begin(), hunt.wave.end(), i);
        // The place in the wave list counts, not the spawn index: the first released gets 14 m
        // extra, the second 28 m.
        if (animal && rank != hunt.wave.end())
            d += 14.0f * static_cast<float>(rank - hunt.wave.begin() + 1);
        if (s.reach) d = 4.0f + 2.0f * static_cast<float>(i);
        float x = centre.x + d * std::cos(a), z = centre.z + d * std::sin(a);
        if (s.attacks && animal) {
            // Attackers come in from both flanks, so the player sees them cross the ground and
            // the animal is out of the line of fire until they reach it.
            float side = i % 2 == 0 ? -1.0f : 1.0f;
            // Measured from straight ahead, even indices to the left and odd to the right: spawns
            // 0 to 5 get -65, 65, -83, 83, -101 and 101 degrees, then the pattern repeats. Beyond
            // 90 degrees the point lies on the player's side of the centre.
            float t = glm::radians(side * (65.0f + 18.0f * static_cast<float>((i / 2) % 3)));
            glm::vec2 from = at(d * std::sin(t), d * std::cos(t));
            x = from.x, z = from.y;
            // The yaw set below comes from this angle, so it has to follow the new position.
            a = std::atan2(z - centre.z, x - centre.x);
        }
        if (s.reach) {
            // Runners start off to the left and cross the view.
            glm::vec2 start = at(-30.0f, -8.0f - 4.0f * static_cast<float>(i));
            x = start.x, z = start.y;
        }
        engine::SceneObject& p = scene.createObject("Spawnpoint" + std::to_string(i + 1), &spawns);
        p.transform().localPosition = local(x, z);
        p.transform().setLocalEulerAngles({0.0f, glm::degrees(a) + 90.0f, 0.0f});
        auto& c = p.addComponent<CreateAI>();
        c.CurrentAItype = static_cast<CreateAI::AItype>(s.species);
        c.CurrentAIcatogery = static_cast<CreateAI::AIcatogery>(s.diet);
        c.Currentbehaviourtype = static_cast<CreateAI::Behaviourtype>(s.behaviour);
        c.CurrentAItargettype =
            s.target ? CreateAI::Targettype::TargetAI : CreateAI::Targettype::NonTargetAI;
        c._Dinosaurscontainer = &dinoCatalogue();
        // Stays null when the hunt protects nothing, even for a spawn marked as attacking.
        if (s.attacks) c.Targetanimal = animal;
        if (s.reach) c.Reachpoint = path;
        // Every spawn adds exactly one point, in table order, so the wave's indices can be used on
        // this list directly.
        points.push_back(&p);
    }
    if (!hunt.wave.empty()) {
        engine::SceneObject& wave = scene.createObject("Wave", &missionRoot);
        auto& w = wave.addComponent<Wavescript>();
        for (int k : hunt.wave) {
            engine::SceneObject* p = points[static_cast<std::size_t>(k)];
            // The point leaves "Spawnpoints" for the wave object, and Allanimals is filled in
            // release order, matching the extra distances given above.
            p->transform().setParent(&wave.transform(), true);
            w.Allanimals.push_back(p);
        }
    }
}

namespace {
// An unset or empty variable counts as missing, so XDG_CACHE_HOME set to "" falls through to HOME.
// An empty result means there is no usable directory, and the caller then builds without a cache.
std::string cacheDirectory() {
    namespace fs = std::filesystem;
    fs::path base;
    if (const char* xdg = std::getenv("XDG_CACHE_HOME"); xdg && *xdg)
        base = xdg;
    else if (const char* home = std::getenv("HOME"); home && *home)
        base = fs::path(home) / ".cache";
    else
        return {};
    std::error_code ec;
    fs::path dir = base / "primal-scope" / "navmesh";
    // The error code overload reports failure through ec instead of throwing; a directory that
    // already exists is no error.
    fs::create_directories(dir, ec);
    return ec ? std::string() : dir.string();
}
}  // namespace

void bakeThemeNavigation(const engine::NavMeshBuildInput& input, const std::string& cacheName) {
    const engine::NavMeshBuildSettings settings = themeNavSettings();
    auto mesh = std::make_shared<engine::NavMesh>();
    std::string dir = cacheDirectory();
    // The file name says which land; the content hash inside says which terrain, props and
    // classes, so a change of any of them bakes again.
    engine::NavMesh::Report report =
        dir.empty() ? mesh->build(input, settings)
                    : mesh->buildCached(input, settings, dir + "/" + cacheName + ".nav");
    // On failure the navigation system is left untouched, so it keeps whatever mesh it had before.
    if (!report) {
        engine::Log::warning("------ " + cacheName +
                             ": no navigation mesh, the creatures stand still ------");
        return;
    }
    engine::Engine::current().system<engine::NavigationSystem>().setNavMesh(mesh);
}

void addThemeLook(engine::Scene& scene, engine::MeshRenderer& terrain,
                  std::shared_ptr<engine::Material> normalTerrain, engine::SceneObject* mapPanel,
                  engine::SceneObject* mapCamera, const ThemeLookColours& colours) {
    engine::SceneObject& o = scene.createObject("Themehandler");
    auto& t = o.addComponent<Themehandler>();
    t.Themeterrain = &terrain;
    t.Normalmaterial = normalTerrain;
    // A clone, so that the x-ray colour does not tint the normal terrain too. The material passed
    // in must not be null.
    t.Xraymaterial = normalTerrain->clone();
    t.Xraymaterial->name = "Terrain_Xray";
    t.Xraymaterial->setColor(colours.xrayGround);
    t.Normalcolor = colours.skyTint;
    t.Xraycolor = colours.xraySky;
    t.Noramlfogcolor = colours.fog;
    t.Xraymodefogcolor = colours.xrayFog;

    // The markers lie at sea level, under the terrain the player's map camera draws: a second
    // camera riding on it draws only them, over its picture.
    engine::Camera* map = mapCamera ? mapCamera->getComponent<engine::Camera>() : nullptr;
    // Without a map camera the theme handler is still set up, but the panel gets no Mapcanvasref.
    if (!map) return;
    engine::SceneObject& cam = scene.createObject("Mapiconcamera", mapCamera);
    auto& c = cam.addComponent<engine::Camera>();
    c.orthographic = true;
    // Size, view rectangle and depth are copied once; later changes to the map camera do not carry
    // over.
    c.orthographicSize = map->orthographicSize;
    c.rect = map->rect;
    c.depth = map->depth + 0.5f;
    c.nearClip = 0.1f;
    c.farClip = 400.0f;
    c.cullingMask = 1u << kMapIconLayer;
    // Keeps the map picture already drawn but drops its depth, otherwise the terrain above the
    // markers would hide them.
    c.clearFlags = engine::Camera::ClearFlags::DepthOnly;
    c.setEnabled(false);
    if (mapPanel) mapPanel->addComponent<Mapcanvasref>().UIcamera = &c;
}

}  // namespace content
