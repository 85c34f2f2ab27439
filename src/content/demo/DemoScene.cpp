/*
 * Builds a complete demo landscape in one call: render settings first, then terrain, scattered
 * props, the turning marker, sun, camera and HUD. One height field ties it together, since the
 * terrain mesh, the collider and the placement of props and camera all use the same heights. The
 * status text is made last and handed to the marker's director, which writes to it while the scene
 * runs.
 */
#include "content/demo/DemoScene.h"

#include <cmath>
#include <memory>

#include "content/art/ThemePalette.h"
#include "content/demo/DemoDirector.h"
#include "platform/engine/core/HeightField.h"
#include "platform/engine/core/Random.h"
#include "platform/engine/core/Scene.h"
#include "platform/engine/physics/TerrainCollider.h"
#include "platform/engine/render/Camera.h"
#include "platform/engine/render/Light.h"
#include "platform/engine/render/Material.h"
#include "platform/engine/render/MeshBuilder.h"
#include "platform/engine/render/MeshRenderer.h"
#include "platform/engine/render/RenderSettings.h"
#include "platform/engine/ui/Ui.h"

namespace content {
namespace {

// Fills a square grid row by row from sine waves. It needs at least two samples a side, because
// positions are divided by samples - 1; 129 samples over 400 units lie 3.125 apart.
std::shared_ptr<engine::HeightField> rollingHills(float size, int samples) {
    auto field = std::make_shared<engine::HeightField>();
    field->columns = field->rows = samples;
    field->sizeX = field->sizeZ = size;
    field->heights.resize(static_cast<std::size_t>(samples * samples));
    for (int r = 0; r < samples; ++r)
        for (int c = 0; c < samples; ++c) {
            float x = static_cast<float>(c) / static_cast<float>(samples - 1) * size;
            float z = static_cast<float>(r) / static_cast<float>(samples - 1) * size;
            // The first two terms swing by at most 9 together. The third is cut off below zero and
            // cubed, which leaves flat stretches between ridges up to 18 high. With the 20 added
            // below, heights stay between 11 and 47.
            float h = 6.0f * std::sin(x * 0.021f) * std::cos(z * 0.017f) +
                      3.0f * std::sin(x * 0.05f + z * 0.04f) +
                      18.0f * std::pow(std::max(0.0f, std::sin(z * 0.006f + 0.4f)), 3.0f);
            field->heights[static_cast<std::size_t>(r * samples + c)] = h + 20.0f;
        }
    return field;
}

engine::SceneObject& prop(engine::Scene& scene, const std::string& name,
                          std::shared_ptr<engine::Mesh> mesh,
                          const std::shared_ptr<engine::Material>& material, glm::vec3 position) {
    auto& o = scene.createObject(name);
    o.transform().localPosition = position;
    o.addComponent<engine::MeshRenderer>(std::move(mesh), material);
    return o;
}

}  // namespace

void buildDemoScene(engine::Scene& scene) {
    const content::ThemePalette& palette = content::ThemePalette::forTheme(1);
    engine::RenderSettings::setSkyColors(palette.skyTop, palette.skyHorizon);
    engine::RenderSettings::fog = true;
    engine::RenderSettings::fogColor = palette.fog;
    // Linear fog works from the two distances below, so the theme's fogDensity plays no part here.
    engine::RenderSettings::fogMode = engine::RenderSettings::FogMode::Linear;
    engine::RenderSettings::fogStartDistance = 60.0f;
    engine::RenderSettings::fogEndDistance = 420.0f;
    engine::RenderSettings::ambientLight = palette.ambient;

    const float size = 400.0f;
    auto field = rollingHills(size, 129);
    auto& terrain = scene.createObject("Terrain");
    // The field's own coordinates run from 0 to 400, so moving the object back by half puts the
    // middle of the terrain at the world origin.
    terrain.transform().localPosition = {-size / 2, 0.0f, -size / 2};
    auto ground = engine::Material::make("Ground");
    terrain.addComponent<engine::MeshRenderer>(
        engine::MeshBuilder::terrain(*field,
                                     [&](const engine::MeshBuilder::TerrainSample& s) {
                                         return palette.terrainColor(s.height01, s.slope);
                                     }),
        ground);
    auto& collider = terrain.addComponent<engine::TerrainCollider>();
    collider.heightField = field;

    // Undoes the terrain's shift: world x = -150 is read at field x = 50. The ranges used for
    // props below all stay inside the field.
    auto groundAt = [&](float x, float z) { return field->heightAt(x + size / 2, z + size / 2); };

    auto foliage = engine::Material::make("Foliage");
    foliage->setColor(palette.foliage);
    auto trunk = engine::Material::make("Trunk");
    trunk->setColor(palette.trunk);
    auto rock = engine::Material::make("Rock");
    rock->setColor(palette.rock);
    // A fixed seed repeats the same layout each run. Trees and rocks draw from one sequence, so an
    // extra draw in the tree loop would move everything placed after it.
    engine::Random::seed(2024);
    for (int i = 0; i < 40; ++i) {
        float x = engine::Random::range(-150.0f, 150.0f),
              z = engine::Random::range(-190.0f, -20.0f);
        float h = engine::Random::range(6.0f, 11.0f);
        // For h = 8 the trunk is 4 long and raised 2 above the ground, half its length. The crown
        // is a child, so its offset of 3.6 counts from the trunk's position.
        auto& tree = prop(scene, "Tree" + std::to_string(i),
                          engine::MeshBuilder::cylinder(0.35f, h * 0.5f, 6), trunk,
                          {x, groundAt(x, z) + h * 0.25f, z});
        auto& crown = scene.createObject("Crown", &tree);
        crown.transform().localPosition = {0, h * 0.45f, 0};
        crown.addComponent<engine::MeshRenderer>(engine::MeshBuilder::cone(h * 0.28f, h * 0.75f, 7),
                                                 foliage);
    }
    for (int i = 0; i < 12; ++i) {
        float x = engine::Random::range(-80.0f, 80.0f), z = engine::Random::range(-120.0f, -25.0f);
        float s = engine::Random::range(1.0f, 3.5f);
        prop(scene, "Rock" + std::to_string(i), engine::MeshBuilder::sphere(s, 7, 5), rock,
             {x, groundAt(x, z), z});
    }

    auto marker = engine::Material::make("Marker");
    marker->setColor({0.85f, 0.35f, 0.15f, 1.0f});
    auto& director = prop(scene, "DemoDirector", engine::MeshBuilder::box({3.0f, 3.0f, 3.0f}),
                          marker, {0.0f, groundAt(0.0f, -30.0f) + 2.5f, -30.0f});
    director.addComponent<DemoDirector>();

    auto& sun = scene.createObject("Sun");
    sun.transform().setLocalEulerAngles({-40.0f, 30.0f, 0.0f});
    auto& light = sun.addComponent<engine::Light>();
    light.color = palette.sun;

    auto& eye = scene.createObject("Main Camera");
    eye.tag = "MainCamera";
    eye.transform().localPosition = {0.0f, groundAt(0.0f, 10.0f) + 9.0f, 10.0f};
    eye.transform().setLocalEulerAngles({-8.0f, 0.0f, 0.0f});
    auto& camera = eye.addComponent<engine::Camera>();
    // Lies beyond the fog end of 420, so distant ground is fully fogged before it is clipped.
    camera.farClip = 600.0f;

    auto& canvas = engine::Ui::makeCanvas("HUD");
    auto& title =
        engine::Ui::makeText(canvas.object(), "Title",
                             engine::UiPlacement::at({0.5f, 1.0f}, {0.0f, -50.0f}, {900.0f, 60.0f}),
                             "PRIMAL SCOPE", 44, {1.0f, 0.95f, 0.85f, 1.0f});
    title.bold = true;
    auto& status = engine::Ui::makeText(
        canvas.object(), "Status",
        engine::UiPlacement::at({0.0f, 0.0f}, {230.0f, 40.0f}, {420.0f, 40.0f}), "Engine demo", 22,
        {1.0f, 1.0f, 1.0f, 1.0f}, engine::Text::Alignment::MiddleLeft);
    // The pointer does not own the text, which must exist for as long as the routine writes to it.
    director.getComponent<DemoDirector>()->statusText = &status;
}

}  // namespace content
