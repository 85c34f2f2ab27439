/*
 * Builds a playable theme scene from its definition and registers one builder per theme. The land
 * comes first: sky, sun, terrain, scenery and water, with obstacles gathered as navigation input.
 * On it go the baked navigation, the level controller with its tables, the HUD, the player and a
 * switched-off root for each of the theme's missions. ThemeTerrain is the shared source of
 * heights, stands and ponds, and a mission's slot, its position among the theme's missions, picks
 * its stand and hunting ground. Random layouts are seeded from the definition, so a rebuild
 * repeats them.
 */
#include "content/theme/ThemeScene.h"

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>
#include <glm/trigonometric.hpp>
#include <map>
#include <vector>

#include "content/Ambience.h"
#include "content/art/IconArt.h"
#include "content/art/SpriteArt.h"
#include "content/art/ThemePalette.h"
#include "content/dinosaurs/DinoCatalogue.h"
#include "content/dinosaurs/DinoTables.h"
#include "content/dinosaurs/HuntSetup.h"
#include "content/menu/ButtonFeel.h"
#include "content/menu/GunTable.h"
#include "content/theme/GameTables.h"
#include "content/theme/HudArt.h"
#include "content/theme/ThemeHud.h"
#include "content/theme/ThemePlayer.h"
#include "content/theme/ThemeProps.h"
#include "content/theme/ThemeTerrain.h"
#include "dinosaurs/CheckInfraredtextures.h"
#include "menus/Upgradepage.h"
#include "platform/engine/audio/AudioSource.h"
#include "platform/engine/audio/AudioSynth.h"
#include "platform/engine/core/Engine.h"
#include "platform/engine/core/Scene.h"
#include "platform/engine/navigation/NavMeshBuildInput.h"
#include "platform/engine/physics/BoxCollider.h"
#include "platform/engine/physics/TerrainCollider.h"
#include "platform/engine/render/Camera.h"
#include "platform/engine/render/Light.h"
#include "platform/engine/render/Material.h"
#include "platform/engine/render/MeshRenderer.h"
#include "platform/engine/render/RenderSettings.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/engine/ui/Ui.h"
#include "player/Introcam.h"
#include "player/Setintrocampos.h"
#include "player/Setplayerposition.h"
#include "shell/LevelsHandler.h"
#include "shell/UIcontrol.h"

namespace content {
namespace {

constexpr float kEyeHeight = 1.7f;
constexpr float kViewDistance = 650.0f;  // metres: far enough for the peaks that close the view

// White leaves the vertex colours as they are. The terrain and scenery tints pass the same white
// as their normal colour, so leaving the x-ray look brings the scene back unchanged.
std::shared_ptr<engine::Material> vertexColoured(const std::string& name) {
    auto m = engine::Material::make(name);
    m->setColor(glm::vec4(1.0f));
    return m;
}

void sky(const ThemeDef& theme, const content::ThemePalette& p) {
    using RS = engine::RenderSettings;
    RS::setSkyColors(p.skyTop, p.skyHorizon);
    // Without a skybox there is no ground colour to set; the rest of the look still applies.
    if (RS::skybox) RS::skybox->setColor("_GroundColor", p.skyGround);
    RS::fog = true;
    RS::fogMode = RS::FogMode::ExponentialSquared;
    RS::fogColor = p.fog;
    RS::fogDensity = p.fogDensity;
    RS::ambientLight = p.ambient;
}

void sun(engine::Scene& scene, const ThemeDef& theme, const content::ThemePalette& p) {
    engine::SceneObject& o = scene.createObject("Directional Light");
    o.transform().setLocalEulerAngles({theme.sunPitch, theme.sunYaw, 0.0f});
    auto& light = o.addComponent<engine::Light>();
    light.color = p.sun;
    light.intensity = 1.1f;
}

/// Tints a shared material with the x-ray look (one component per material is enough, as the
/// tint changes every user of it).
void tintWithXray(engine::SceneObject& o, engine::MeshRenderer& r, const glm::vec4& normal,
                  const glm::vec4& xray) {
    auto& tint = o.addComponent<CheckInfraredtextures>();
    tint.Thismeshrenderer = &r;
    tint.Normalmaterialcolor = normal;
    tint.Infraredmaterialcolor = xray;
}

std::vector<engine::MeshRenderer*> terrain(engine::Scene& scene, const ThemeTerrain& ground,
                                           const content::ThemePalette& p) {
    engine::SceneObject& root = scene.createObject("Terrain");
    root.transform().localPosition = ground.origin();
    const engine::HeightField& field = *ground.field();
    float lo = field.minHeight(), hi = field.maxHeight();
    // Tiles of 100 m, so a camera draws only the land in front of it.
    auto tiles = engine::MeshBuilder::terrainChunks(
        field,
        [&](const engine::MeshBuilder::TerrainSample& s) {
            // The far peaks are mostly rock and snow: keep the ground colours to the lower
            // two thirds of the range.
            float h = (s.height - lo) / std::max(hi - lo, 1.0f);
            return p.terrainColor(h * 0.85f, s.slope);
        },
        20);
    auto material = vertexColoured("Terrain");
    std::vector<engine::MeshRenderer*> renderers;
    for (std::size_t i = 0; i < tiles.size(); ++i) {
        // Tile 0 is drawn by the root itself, so the first renderer returned belongs to the object
        // that also carries the collider; the other tiles are children and follow the root's
        // origin.
        engine::SceneObject& o =
            i == 0 ? root : scene.createObject("Terraintile" + std::to_string(i), &root);
        auto mesh = engine::MeshBuilder::flatShaded(*tiles[i]);
        mesh->name = "Terrain";
        renderers.push_back(&o.addComponent<engine::MeshRenderer>(mesh, material));
    }
    root.addComponent<engine::TerrainCollider>().heightField = ground.field();
    // The x-ray look swaps the first tile's material and recolours the one they all share.
    tintWithXray(renderers.back()->object(), *renderers.back(), glm::vec4(1.0f), p.xrayGround);
    return renderers;
}

// Compares squares to spare a square root. With radius 10 and margin 2, a point 8 m off on both
// axes gives 128 < 144 and counts as water, though it lies outside the pond itself.
bool inWater(const ThemeTerrain& ground, float x, float z, float margin) {
    for (const auto& pond : ground.ponds()) {
        float dx = x - pond.centre.x, dz = z - pond.centre.z, r = pond.radius + margin;
        if (dx * dx + dz * dz < r * r) return true;
    }
    return false;
}

/// Keeps the stands, the hunting grounds and the views between them open.
bool onASite(const ThemeDef& theme, float x, float z) {
    for (const auto& s : theme.sites) {
        float dx = s.groundX - s.standX, dz = s.groundZ - s.standZ;
        // A stand on top of its hunting ground would make this 0; the floor of 1 keeps the
        // division below valid.
        float len2 = std::max(dx * dx + dz * dz, 1.0f);
        // t marks the nearest point on the line from stand to ground, held to its ends. For a
        // stand at (0, 0) and a ground at (60, 0), the point (30, 8) gives t = 0.5 and is 8 m
        // away, so it is kept clear; (30, 10) is outside both the 9 m lane and the 22 m clearing.
        float t = std::clamp(((x - s.standX) * dx + (z - s.standZ) * dz) / len2, 0.0f, 1.0f);
        if (std::hypot(x - s.standX - dx * t, z - s.standZ - dz * t) < 9.0f) return true;
        if (std::hypot(x - s.groundX, z - s.groundZ) < 22.0f) return true;
    }
    return false;
}

// Scatters the props, bakes them patch by patch and adds a box to nav for each one that blocks the
// way. One random sequence runs through both loops, so an extra draw in the first also moves the
// plants round the ponds.
void scenery(engine::Scene& scene, const ThemeDef& theme, const ThemeTerrain& ground,
             const content::ThemePalette& p, engine::NavMeshBuildInput& nav) {
    PropRandom rng(theme.seed * 31u + 7u);
    // Four by four patches of the hunted land, each its own mesh so cameras skip the ones
    // behind them.
    constexpr int kPatches = 4;
    const float half = kHuntedLandHalf - 8.0f;
    std::vector<std::vector<engine::MeshBuilder::Part>> patches(kPatches * kPatches);
    auto patchOf = [&](float x, float z) -> std::vector<engine::MeshBuilder::Part>& {
        auto cell = [&](float v) {
            // Maps -half..half to cells 0..3. v = half would give 4, one past the end, so the
            // clamp puts it in the last cell; v = 0 falls in cell 2.
            return std::clamp(static_cast<int>((v + half) / (2.0f * half) * kPatches), 0,
                              kPatches - 1);
        };
        return patches[static_cast<std::size_t>(cell(z) * kPatches + cell(x))];
    };
    for (int i = 0; i < theme.props; ++i) {
        // A prop's numbers are all drawn before its spot can be rejected, so a blocked spot does
        // not shift the props after it. The commas here separate declarations, so x is drawn
        // before z.
        float x = rng.range(-half, half), z = rng.range(-half, half);
        float scale = rng.range(0.8f, 1.4f), yaw = rng.range(0.0f, 360.0f);
        // Half the scenery gathers around the sites, where the player looks.
        if (i % 2 == 1 && !theme.sites.empty()) {
            const auto& s = theme.sites[static_cast<std::size_t>(i / 2) % theme.sites.size()];
            // Starts at 24 m, just beyond this site's 22 m clearing. The spot may still fall in
            // another site's clearing or lane, which the test below catches.
            float a = glm::radians(rng.range(0.0f, 360.0f)), d = rng.range(24.0f, 70.0f);
            x = std::clamp(s.groundX + d * std::cos(a), -half, half);
            z = std::clamp(s.groundZ + d * std::sin(a), -half, half);
        }
        if (onASite(theme, x, z) || inWater(ground, x, z, 2.0f)) continue;
        glm::vec3 at = ground.groundAt(x, z);
        auto& parts = patchOf(x, z);
        // Rocks and trunks block the creatures' ways; bushes they push through.
        if (i % 5 == 0) {
            ThemeProps::addRock(parts, p, at, scale, yaw);
            nav.addBox(at + glm::vec3(0.0f, 0.6f * scale, 0.0f), glm::vec3(1.1f * scale));
        } else if (i % 5 == 1 || i % 5 == 2) {
            ThemeProps::addBush(parts, p, at, scale, yaw);
        } else {
            ThemeProps::addTree(parts, theme.trees, p, at, scale, yaw);
            // A half height of 2 around a centre 2 m up blocks from the ground to 4 m. The box
            // follows the trunk and not the crown, so creatures can walk under the branches.
            nav.addBox(at + glm::vec3(0.0f, 2.0f, 0.0f),
                       glm::vec3(0.35f * scale, 2.0f, 0.35f * scale));
        }
    }
    // Reeds and scrub ring the water holes.
    for (const auto& pond : ground.ponds()) {
        // A pond of radius 20 gets 14 plants; one of radius 10 would get 7 and is raised to 9.
        int around = std::max(9, static_cast<int>(pond.radius * 0.7f));
        for (int i = 0; i < around; ++i) {
            float a = glm::radians(360.0f / static_cast<float>(around) * static_cast<float>(i) +
                                   rng.range(0.0f, 20.0f));
            float d = pond.radius + rng.range(1.0f, 4.0f);
            float x = pond.centre.x + d * std::cos(a), z = pond.centre.z + d * std::sin(a);
            if (onASite(theme, x, z)) continue;
            glm::vec3 at = ground.groundAt(x, z);
            if (i % 2 == 0)
                ThemeProps::addTree(patchOf(x, z), "reed", p, at, rng.range(0.7f, 1.1f),
                                    rng.range(0.0f, 360.0f));
            else
                ThemeProps::addBush(patchOf(x, z), p, at, rng.range(0.8f, 1.2f),
                                    rng.range(0.0f, 360.0f));
        }
    }
    engine::SceneObject& o = scene.createObject("Scenery");
    auto material = vertexColoured("Scenery");
    engine::MeshRenderer* last = nullptr;
    for (std::size_t i = 0; i < patches.size(); ++i) {
        if (patches[i].empty()) continue;
        engine::SceneObject& patch = scene.createObject("Patch" + std::to_string(i + 1), &o);
        last = &patch.addComponent<engine::MeshRenderer>(
            ThemeProps::bake(patches[i], "Scenery" + std::to_string(i + 1)), material);
    }
    // last stays null when nothing was planted, for instance when each spot was rejected.
    if (last) tintWithXray(last->object(), *last, glm::vec4(1.0f), p.xrayScenery);
}

void water(engine::Scene& scene, const ThemeTerrain& ground, const content::ThemePalette& p) {
    // Besides saving work, this guards the tint at the end, which needs at least one surface.
    if (ground.ponds().empty()) return;
    auto material = engine::Material::make("Water");
    glm::vec4 colour = p.water;
    colour.a = 0.9f;
    material->setColor(colour);
    material->setTransparent(true);
    engine::MeshRenderer* surface = nullptr;
    for (const auto& pond : ground.ponds()) {
        // Wading creatures and the player's footsteps know water by this name and tag.
        engine::SceneObject& o = scene.createObject("Water");
        o.tag = "Water";
        // The trigger's centre lies 1 m under the surface and its height is 2.5, so it reaches
        // from 2.25 m below the water line to 0.25 m above. It is square, so its corners stick out
        // past the round pond.
        o.transform().localPosition = pond.centre - glm::vec3(0.0f, 1.0f, 0.0f);
        auto& box = o.addComponent<engine::BoxCollider>();
        box.isTrigger = true;
        float side = pond.radius * 2.0f;
        box.size = {side, 2.5f, side};
        // A flat disc whose rim lies under the banks.
        engine::SceneObject& disc = scene.createObject("Surface", &o);
        // 0.95 up from the box centre plus half the disc's thickness of 0.1 puts its top exactly
        // at the pond's level.
        disc.transform().localPosition = {0.0f, 0.95f, 0.0f};
        surface = &disc.addComponent<engine::MeshRenderer>(
            engine::MeshBuilder::cylinder(pond.radius * ThemeTerrain::kShoreFactor, 0.1f, 24),
            material);
    }
    glm::vec4 xray = p.xrayScenery;
    xray.a = 0.6f;
    // The normal colour includes the 0.9 alpha, so the water regains its usual transparency when
    // the x-ray look ends.
    tintWithXray(surface->object(), *surface, colour, xray);
}

engine::SceneObject& vantageCamera(engine::Scene& scene, const ThemeTerrain& ground) {
    // The intro's view until the player's cameras take over at the end of the intro.
    engine::SceneObject& o = scene.createObject("Vantagecamera");
    o.tag = "MainCamera";
    o.addComponent<Introcam>();
    o.transform().localPosition = ground.stand(0) + glm::vec3(0.0f, kEyeHeight, 0.0f);
    o.transform().lookAt(ground.huntingGround(0) + glm::vec3(0.0f, 1.0f, 0.0f));
    auto& cam = o.addComponent<engine::Camera>();
    // Minimap icons and weak-point markers have cameras of their own.
    cam.cullingMask &= ~(1u << kMapIconLayer) & ~(1u << PlayerLayers::kWeakpoint);
    cam.fieldOfView = 55.0f;
    cam.farClip = kViewDistance;
    return o;
}

// Builds one mission as a switched-off tree centred on its hunting ground. Landmarks are placed
// relative to that centre, while the stand and the intro spot are set in world space.
engine::SceneObject& missionRoot(engine::Scene& scene, engine::SceneObject& parent,
                                 const ThemeDef& theme, const ThemeTerrain& ground,
                                 const MissionDef& m, int slot, const content::ThemePalette& p) {
    // "Missn", a ten-digit number and the end mark fill the 16 bytes exactly.
    char prefixed[16];
    std::snprintf(prefixed, sizeof prefixed, "Missn%d", m.number);
    engine::SceneObject& root = scene.createObject(prefixed, &parent);
    glm::vec3 centre = ground.huntingGround(slot);
    root.transform().localPosition = centre;

    // A few landmarks around the hunting ground, so each mission reads as its own place.
    PropRandom rng(theme.seed * 97u + static_cast<std::uint32_t>(m.number));
    std::vector<engine::MeshBuilder::Part> parts;
    for (int i = 0; i < 5; ++i) {
        float a = rng.range(0.0f, 360.0f), d = rng.range(6.0f, 14.0f);
        float x = centre.x + d * std::cos(glm::radians(a)),
              z = centre.z + d * std::sin(glm::radians(a));
        // The ground point is in world space; the centre is taken off because the props hang under
        // the root. The height can come out negative where the land falls away.
        glm::vec3 local = ground.groundAt(x, z) - centre;
        if (i < 3)
            ThemeProps::addTree(parts, theme.trees, p, local, rng.range(0.9f, 1.3f), a);
        else
            ThemeProps::addRock(parts, p, local, rng.range(0.8f, 1.5f), a);
    }
    engine::SceneObject& props = scene.createObject("Props", &root);
    props.addComponent<engine::MeshRenderer>(ThemeProps::bake(parts, prefixed),
                                             vertexColoured("Props"));

    // The mission's creatures, their prey or path and their waves. The first mission's come
    // out when its tutorial has taught the controls.
    engine::SceneObject* hunters = &root;
    // buildThemeScene later looks this child up by name to hand it to LevelsHandler, so the name
    // must match there. Other missions put their creatures straight under the root.
    if (m.number == 1) {
        hunters = &scene.createObject("Level1players", &root);
        hunters->setActive(false);
    }
    if (const HuntDef* hunt = speciesTables().hunt(m.number))
        addHunt(scene, *hunters, centre, ground.stand(slot), *hunt,
                [&ground](float x, float z) { return ground.groundAt(x, z); });
    // Where the player stands for this mission (the vantage point, facing the hunting
    // ground) and where the intro camera looks from.
    glm::vec3 vantage = ground.stand(slot);
    // Angle to the right from -Z: a ground 10 m right and 10 m ahead gives atan2(10, 10) = 45
    // degrees. It is negated below because positive Euler yaw turns left.
    float yaw = glm::degrees(std::atan2(centre.x - vantage.x, -(centre.z - vantage.z)));
    engine::SceneObject& stand = scene.createObject("Setplayerposition", &root);
    stand.transform().setPosition(vantage);
    stand.transform().setEulerAngles({0.0f, -yaw, 0.0f});
    stand.addComponent<Setplayerposition>();
    engine::SceneObject& intro = scene.createObject("Setintrocampos", &root);
    // The intro looks down onto the hunting ground from above and behind the stand.
    glm::vec3 back = vantage - centre;
    // Height is dropped so that the camera backs off level. If stand and ground nearly coincide
    // there is no direction to normalize, and +Z is used.
    back.y = 0.0f;
    back = glm::length(back) > 0.1f ? glm::normalize(back) : glm::vec3(0.0f, 0.0f, 1.0f);
    glm::vec3 from = vantage + back * 6.0f + glm::vec3(0.0f, kEyeHeight + 9.0f, 0.0f);
    intro.transform().setPosition(from);
    intro.transform().lookAt(centre + glm::vec3(0.0f, 1.0f, 0.0f));
    intro.addComponent<Setintrocampos>();
    root.setActive(false);
    return root;
}

/// The land the selected mission's creatures may use: its hunting ground with room to roam and
/// flee, and the way to the player's stand. Keeping them there keeps every target within sight
/// of the stand, fliers included.
engine::NavMeshBuildInput missionNavigation(const ThemeDef& theme, const ThemeTerrain& ground,
                                            const engine::NavMeshBuildInput& land,
                                            const GameTables& tables) {
    constexpr float kRoam = 100.0f, kAroundStand = 15.0f;
    // If the selected mission is not one of this theme's, slot stays 0 and the first site is used.
    int slot = 0, mission = UIcontrol::Clampedlevel(static_cast<int>(tables.missions.size()));
    auto ofTheme = tables.missionsOfTheme(theme.number);
    // The slot counts through missionsOfTheme just as buildThemeScene does when it places the
    // roots. A different order in either place would bake the navigation around another mission's
    // ground.
    for (std::size_t i = 0; i < ofTheme.size(); ++i)
        if (ofTheme[i]->number == mission) slot = static_cast<int>(i);
    glm::vec3 g = ground.huntingGround(slot), st = ground.stand(slot);
    glm::vec3 corner;
    // Asks for the smallest rectangle holding 100 m around the ground and 15 m around the stand.
    // With the ground at (0, 0) and the stand at (0, 110), x runs from -100 to 100 and z from -100
    // to 125. corner receives the origin of the cut field.
    engine::HeightField field = ground.cut(std::min(g.x - kRoam, st.x - kAroundStand),
                                           std::min(g.z - kRoam, st.z - kAroundStand),
                                           std::max(g.x + kRoam, st.x + kAroundStand),
                                           std::max(g.z + kRoam, st.z + kAroundStand), corner);
    engine::NavMeshBuildInput nav;
    nav.addHeightField(field, corner);
    // Obstacles are chosen by their centre, so a box straddling the edge of the cut is either kept
    // whole or left out whole.
    glm::vec3 far = corner + glm::vec3(field.sizeX, 0.0f, field.sizeZ);
    for (const auto& box : land.boxes())
        if (box.center.x > corner.x && box.center.x < far.x && box.center.z > corner.z &&
            box.center.z < far.z)
            nav.addBox(box.center, box.halfExtents, box.rotation);
    // The ponds' deep water is no ground: the creatures go round it and wade only its edge.
    for (const auto& pond : ground.ponds()) {
        std::vector<glm::vec2> disc;
        // The same factor widens the drawn water disc, so the blocked outline matches the surface
        // the player sees.
        const float reach = pond.radius * ThemeTerrain::kShoreFactor;
        for (int i = 0; i < 16; ++i) {
            float a = glm::radians(22.5f * static_cast<float>(i));
            disc.emplace_back(pond.centre.x + reach * std::cos(a),
                              pond.centre.z + reach * std::sin(a));
        }
        // Blocks ground lying deeper than kWadeDepth under the surface; shallower ground stays
        // walkable even inside the outline. The 50 m takes the volume well down below the water.
        nav.addUnwalkableVolume(disc, pond.centre.y - 50.0f,
                                pond.centre.y - ThemeTerrain::kWadeDepth);
    }
    return nav;
}

/// The interface sounds in the order the level controller plays them: scope off, scope on,
/// mission complete, mission failed, continue page, crouch, stand up.
std::vector<std::shared_ptr<engine::AudioClip>> interfaceClips() {
    using engine::AudioSynth;
    static const std::vector<std::shared_ptr<engine::AudioClip>> clips{
        AudioSynth::tone("Scopeoff", 520.0f, 0.07f, 0.35f),
        AudioSynth::tone("Scopeon", 880.0f, 0.08f, 0.35f),
        AudioSynth::tone("Missioncomplete", 660.0f, 0.6f, 0.45f),
        AudioSynth::tone("Missionfailed", 196.0f, 0.7f, 0.45f),
        AudioSynth::tone("Continuepage", 440.0f, 0.3f, 0.4f),
        AudioSynth::footstep("Crouch", 5u),
        AudioSynth::footstep("Standup", 9u),
    };
    return clips;
}

}  // namespace

std::shared_ptr<const engine::Image> missionPicture(const MissionDef& m) {
    using content::IconArt;
    using I = IconArt::Icon;
    struct Kind {
        const char* picture;
        I icon;
        glm::vec4 colour;
    };
    static const Kind kinds[] = {
        {"brain", I::Brain, {0.95f, 0.62f, 0.72f, 1.0f}},
        {"heart", I::Heart, {0.95f, 0.25f, 0.27f, 1.0f}},
        {"lungs", I::Lungs, {0.97f, 0.60f, 0.52f, 1.0f}},
        {"weakpoint", I::Star, {1.0f, 0.80f, 0.28f, 1.0f}},
        {"flyer", I::Pterosaur, {0.80f, 0.90f, 1.0f, 1.0f}},
        {"protect", I::Shield, {0.55f, 0.90f, 0.55f, 1.0f}},
        {"reach", I::Flag, {1.0f, 0.62f, 0.25f, 1.0f}},
        {"wave", I::Waves, {0.98f, 0.45f, 0.35f, 1.0f}},
    };
    Kind kind{"plain", I::DinosaurHead, {0.94f, 0.92f, 0.86f, 1.0f}};
    for (const Kind& k : kinds)
        if (m.picture == k.picture) kind = k;
    // The theme's own ground under the kind of hunt, a dot per target.
    const auto& themes = gameTables().themes;
    // Theme numbers start at 1 and the table at 0. A number outside the table falls back to the
    // jungle palette instead of reading past the end.
    const content::ThemePalette& p =
        content::ThemePalette::named(m.theme >= 1 && m.theme <= static_cast<int>(themes.size())
                                         ? themes[static_cast<std::size_t>(m.theme - 1)].palette
                                         : std::string("jungle"));
    // Darkened by 35 percent so that the coloured icon stands out, then made opaque because the
    // mix blends alpha too.
    glm::vec4 back = glm::mix(p.foliageDark, glm::vec4(0.0f, 0.0f, 0.0f, 1.0f), 0.35f);
    back.a = 1.0f;
    return IconArt::badge(kind.icon, 160, back, kind.colour, m.info.Totaltarget);
}

std::shared_ptr<engine::AudioClip> themeAmbience(int number) {
    const auto& themes = gameTables().themes;
    // An unknown theme number gives null, so a caller has to cope with having no clip.
    if (number < 1 || number > static_cast<int>(themes.size())) return nullptr;
    const ThemeDef& t = themes[static_cast<std::size_t>(number - 1)];
    std::string name = "Ambience_" + std::to_string(number);
    return t.ambience == "forest" ? Ambience::clip(Ambience::Kind::Forest, name, 12.0f, t.seed)
                                  : Ambience::clip(Ambience::Kind::Wind, name, 8.0f, t.seed);
}

ThemeLand buildThemeLand(engine::Scene& scene, const ThemeDef& theme) {
    const content::ThemePalette& p = content::ThemePalette::named(theme.palette);
    ThemeLand built;
    // Held by pointer, so the terrain stays at the same address when built is returned.
    built.ground = std::make_unique<ThemeTerrain>(theme);
    const ThemeTerrain& ground = *built.ground;
    sky(theme, p);
    sun(scene, theme, p);
    auto tiles = terrain(scene, ground, p);
    built.terrain = tiles.front();
    // The creatures live on the hunted land; the far hills only frame the view.
    built.nav.addHeightField(ground.huntedField(), ground.huntedOrigin());
    scenery(scene, theme, ground, p, built.nav);
    water(scene, ground, p);
    return built;
}

void buildThemeScene(engine::Scene& scene, const ThemeDef& theme) {
    const GameTables& tables = gameTables();
    const content::ThemePalette& p = content::ThemePalette::named(theme.palette);
    ThemeLand built = buildThemeLand(scene, theme);
    const ThemeTerrain& ground = *built.ground;
    engine::MeshRenderer& land = *built.terrain;
    vantageCamera(scene, ground);
    const int selected = UIcontrol::Clampedlevel(static_cast<int>(tables.missions.size()));
    // Bakes the selected mission's own cut of land; from built.nav just the obstacle boxes are
    // taken. The name differs per mission because each one's cut does too.
    bakeThemeNavigation(missionNavigation(theme, ground, built.nav, tables),
                        "mission" + std::to_string(selected));

    // The level session: its definitions, tables and HUD.
    engine::SceneObject& controller = scene.createObject("Levelcontroller");
    auto& control = controller.addComponent<UIcontrol>();
    for (const MissionDef& m : tables.missions) {
        UIcontrol::LevelInfo info = m.info;
        // Only the mission played here shows its picture.
        if (m.number == selected) info.Leveltypeimagetype = missionPicture(m);
        control.Totallevelsinfo.push_back(std::move(info));
    }
    control.LevelRewardvalues = tables.LevelRewardvalues;
    control.RandomLoadingtexts = tables.RandomLoadingtexts;
    // Themes other than this one get null, which holds their place in the list without the work of
    // making their sound.
    for (const ThemeDef& t : tables.themes)
        control.Themeambiences.push_back(t.number == theme.number ? themeAmbience(t.number)
                                                                  : nullptr);
    // Only the carried gun's scope is drawn now; the others are drawn on their first mission.
    control.Allsniperscopes.assign(gunTable().size(), nullptr);
    // A carried index outside the gun table is pulled to its nearest end. The list has one place
    // per gun, so the scope lands at the gun's own index.
    int carried =
        std::clamp(Upgradepage::Gunindexvalue, 0, static_cast<int>(gunTable().size()) - 1);
    control.Allsniperscopes[static_cast<std::size_t>(carried)] = HudArt::scopeOverlay(carried);

    engine::SceneObject& interfaceSounds = scene.createObject("Interfacesounds", &controller);
    control.Othersoundsource = &interfaceSounds.addComponent<engine::AudioSource>();
    control.Othersoundclips = interfaceClips();

    engine::SceneObject& ambience = scene.createObject("Ambience", &controller);
    auto& source = ambience.addComponent<engine::AudioSource>();
    source.loop = true;
    source.volume = 0.55f;
    control.Ambiencesource = &source;

    // The HUD shows the mission that will be played; the preselection may sit one past the
    // last mission once all are won.
    const MissionDef& shown = tables.missions[static_cast<std::size_t>(
        UIcontrol::Clampedlevel(static_cast<int>(tables.missions.size())) - 1)];
    engine::Canvas& hud = engine::Ui::makeCanvas("HUD", 10);
    // Has to run before buildPlayer, which reads control.Mapset to decide whether the map camera
    // gets a MapWindow, and before the button pass, which works on the finished HUD.
    buildLevelHud(hud.object(), control, theme, shown);
    ButtonFeel::addToButtons(hud.object());

    buildEffectPool(scene);
    engine::SceneObject& player = buildPlayer(scene, control, ground.stand(0), 0.0f);
    // Finds the map camera by the name buildPlayer gives it; the two must change together.
    addThemeLook(scene, land, land.sharedMaterial(), control.Mapset, player.find("MapCamera"),
                 {glm::vec4(1.0f), p.fog, p.xraySkyTint, p.xrayFog, p.xrayGround});

    engine::SceneObject& levels = scene.createObject("Levels");
    auto& handler = levels.addComponent<LevelsHandler>();
    handler.Themeindex = theme.number - 1;
    int slot = 0;
    // slot rises in the order of missionsOfTheme, so the third mission gets slot 2 and with it
    // that slot's stand and hunting ground.
    for (const MissionDef* m : tables.missionsOfTheme(theme.number))
        handler.Alllevels.push_back(&missionRoot(scene, levels, theme, ground, *m, slot++, p));
    // Mission 1 alone is given this child, so in a theme without that mission Level1players keeps
    // its default.
    for (engine::SceneObject* root : handler.Alllevels)
        if (engine::Transform* players = root->transform().find("Level1players"))
            handler.Level1players = &players->object();
}

void addThemeScenes(engine::SceneManager& scenes) {
    for (const ThemeDef& theme : gameTables().themes) {
        // The scene is built when the lambda runs, so the lambda carries its own definition and
        // does not hold on to the loop variable.
        ThemeDef copy = theme;
        scenes.add(themeSceneName(theme.number),
                   [copy](engine::Scene& scene) { buildThemeScene(scene, copy); });
    }
}

}  // namespace content
