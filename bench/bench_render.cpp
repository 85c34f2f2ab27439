// One 1280×720 offscreen frame of a hunting scene on the software rasteriser: a terrain and
// props (about 50 000 triangles), the view, a weapon camera over it and a map camera in a
// corner, and 200 UI quads. Set PRIMAL_BENCH_PNG=<path> to also save the frame.
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdlib>
#include <memory>
#include <vector>

#include "content/art/IconArt.h"
#include "content/art/SpriteArt.h"
#include "content/art/ThemePalette.h"
#include "platform/engine/core/Engine.h"
#include "platform/engine/core/HeightField.h"
#include "platform/engine/core/Log.h"
#include "platform/engine/core/Overlays.h"
#include "platform/engine/core/Scene.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/engine/render/Camera.h"
#include "platform/engine/render/Display.h"
#include "platform/engine/render/Light.h"
#include "platform/engine/render/MeshBuilder.h"
#include "platform/engine/render/MeshRenderer.h"
#include "platform/engine/render/QualitySettings.h"
#include "platform/engine/render/RenderSettings.h"
#include "platform/engine/render/RenderSystem.h"

namespace {

using namespace engine;
using content::IconArt;
using content::SpriteArt;
using content::ThemePalette;

constexpr int kWidth = 1280, kHeight = 720;
constexpr int kWeaponLayer = 9;

// Counts triangles as placed in the scene: a mesh shared by many objects is added once for each
// object.
struct Scene3D {
    std::int64_t triangles = 0;
};

Scene3D buildScene(Scene& scene) {
    Scene3D info;
    const ThemePalette& theme = ThemePalette::named("jungle");
    // These settings are static, not owned by the scene, so the builder sets them again for each
    // benchmark run.
    RenderSettings::setSkyColors(theme.skyTop, theme.skyHorizon);
    RenderSettings::fog = true;
    RenderSettings::fogColor = theme.fog;
    RenderSettings::fogDensity = theme.fogDensity;
    RenderSettings::ambientLight = theme.ambient;

    // Terrain: 121×121 samples over 400 m, 28 800 triangles in 64 tiles.
    HeightField field;
    field.columns = field.rows = 121;
    field.sizeX = field.sizeZ = 400.0f;
    // Heights go in row by row, with the column changing fastest. The two waves around the base of
    // 10 keep each sample between -2 and 22.
    for (int r = 0; r < field.rows; ++r)
        for (int c = 0; c < field.columns; ++c)
            field.heights.push_back(8.0f * std::sin(c * 0.11f) * std::cos(r * 0.09f) +
                                    4.0f * std::sin((c + r) * 0.05f) + 10.0f);
    // 120 cells a side, cut every 15, give 8 by 8 tiles. The callback colours the terrain from its
    // height and slope.
    auto tiles = MeshBuilder::terrainChunks(
        field,
        [&](const MeshBuilder::TerrainSample& s) {
            return theme.terrainColor(s.height01, s.slope);
        },
        15);
    auto ground = Material::make("Ground");
    auto& terrain = scene.createObject("Terrain");
    // Puts the field's corner at x -200, z -300 and lowers it by 12, so the ground lies between
    // -14 and 10 in world height.
    terrain.transform().localPosition = {-200.0f, -12.0f, -300.0f};
    for (const auto& tile : tiles) {
        scene.createObject("Tile", &terrain).addComponent<MeshRenderer>(tile, ground);
        info.triangles += static_cast<std::int64_t>(tile->triangleCount());
    }

    // Trees: 125 props of 126 triangles, each merged from three primitives.
    auto trunk = MeshBuilder::cylinder(0.3f, 4.0f, 8);
    auto crown = MeshBuilder::cone(2.0f, 5.0f, 10);
    auto ball = MeshBuilder::sphere(1.2f, 8, 5);
    // Each part brings its own theme colour into the merged mesh, so a whole tree needs one
    // renderer and one material.
    auto tree = MeshBuilder::merge({{trunk, MeshBuilder::trs({0, 2, 0}), theme.trunk},
                                    {crown, MeshBuilder::trs({0, 6, 0}), theme.foliage},
                                    {ball, MeshBuilder::trs({0, 8.5f, 0}), theme.foliageDark}});
    auto propMat = Material::make("Props");
    for (int i = 0; i < 125; ++i) {
        // Fixed steps with fmod scatter the trees without a random generator, so every run draws
        // the same scene. For i = 1 this gives x = 67.7 - 180 = -112.3 and z = -113.3.
        float x = std::fmod(i * 67.7f, 360.0f) - 180.0f, z = -20.0f - std::fmod(i * 93.3f, 340.0f);
        auto& o = scene.createObject("Tree");
        // heightAt takes the field's own coordinates, so the terrain's offset is undone on the way
        // in and its -12 applied to the result. The tree at (-112.3, -113.3) samples (87.7,
        // 186.7). These numbers must change together with the terrain's position.
        o.transform().localPosition = {x, field.heightAt(x + 200.0f, z + 300.0f) - 12.0f, z};
        o.addComponent<MeshRenderer>(tree, propMat);
        info.triangles += static_cast<std::int64_t>(tree->triangleCount());
    }

    // A few dinosaurs of merged primitives.
    auto body = MeshBuilder::merge({
        {MeshBuilder::capsule(1.0f, 4.0f, 12, 4), MeshBuilder::trs({0, 2, 0}, {90, 0, 0})},
        {MeshBuilder::sphere(0.7f, 12, 8), MeshBuilder::trs({0, 3, -2.6f})},
        {MeshBuilder::cone(0.5f, 3.0f, 10), MeshBuilder::trs({0, 2, 3.2f}, {-90, 0, 0})},
        {MeshBuilder::cylinder(0.3f, 2.0f, 8), MeshBuilder::trs({0.6f, 0.8f, 0})},
        {MeshBuilder::cylinder(0.3f, 2.0f, 8), MeshBuilder::trs({-0.6f, 0.8f, 0})},
    });
    // The body parts were merged without colours of their own, so the material gives the whole
    // animal its colour.
    auto skin = Material::make("Skin");
    skin->setColor({0.45f, 0.55f, 0.3f, 1.0f});
    for (int i = 0; i < 12; ++i) {
        auto& o = scene.createObject("Dino");
        // A diagonal line leading away from the camera, from (-40, -40) to (37, -106).
        float x = -40.0f + i * 7.0f, z = -40.0f - i * 6.0f;
        o.transform().localPosition = {x, field.heightAt(x + 200.0f, z + 300.0f) - 12.0f, z};
        o.addComponent<MeshRenderer>(body, skin);
        info.triangles += static_cast<std::int64_t>(body->triangleCount());
    }

    // The gun, on the weapon camera's layer.
    auto gun = MeshBuilder::merge({
        {MeshBuilder::box({0.08f, 0.12f, 0.6f}), MeshBuilder::trs({0, 0, 0})},
        {MeshBuilder::cylinder(0.02f, 0.7f, 10), MeshBuilder::trs({0, 0.03f, -0.6f}, {90, 0, 0})},
        {MeshBuilder::cylinder(0.04f, 0.3f, 12), MeshBuilder::trs({0, 0.1f, -0.1f}, {90, 0, 0})},
    });
    auto gunMat = Material::make("Gun");
    gunMat->setColor({0.2f, 0.2f, 0.22f, 1.0f});

    auto& sun = scene.createObject("Sun");
    sun.transform().setLocalEulerAngles({-50.0f, 30.0f, 0.0f});
    sun.addComponent<Light>();

    auto& view = scene.createObject("Main Camera");
    view.tag = "MainCamera";
    view.transform().localPosition = {0.0f, 6.0f, 0.0f};
    view.transform().setLocalEulerAngles({-8.0f, 0.0f, 0.0f});
    auto& cam = view.addComponent<Camera>();
    // Every layer except bit 9, so the gun is left to the weapon camera.
    cam.cullingMask = ~(1u << kWeaponLayer);

    // A child of the main camera, with the gun as its own child, so both keep their place in the
    // view if that camera moves.
    auto& weaponView = scene.createObject("Weapon Camera", &view);
    auto& weaponCam = weaponView.addComponent<Camera>();
    weaponCam.depth = 1.0f;
    // Keeps the colours already drawn and resets only depth, so nearby terrain cannot hide the
    // gun. This relies on the weapon camera drawing after the main one.
    weaponCam.clearFlags = Camera::ClearFlags::DepthOnly;
    weaponCam.cullingMask = 1u << kWeaponLayer;
    // The gun's origin is only 0.6 ahead of the camera, so the near plane has to be very close or
    // it could cut into the model.
    weaponCam.nearClip = 0.01f;
    auto& gunObj = scene.createObject("Gun", &weaponView);
    gunObj.setLayer(kWeaponLayer);
    gunObj.transform().localPosition = {0.25f, -0.22f, -0.6f};
    gunObj.addComponent<MeshRenderer>(gun, gunMat);
    info.triangles += static_cast<std::int64_t>(gun->triangleCount());

    auto& mapView = scene.createObject("Map Camera");
    mapView.transform().localPosition = {0.0f, 100.0f, -60.0f};
    mapView.transform().setLocalEulerAngles({-90.0f, 0.0f, 0.0f});
    auto& mapCam = mapView.addComponent<Camera>();
    mapCam.depth = 2.0f;
    // Fractions of the target: 320 by about 245 pixels at 1280×720. The far edges fall at 0.99 and
    // 0.98, leaving a thin margin.
    mapCam.rect = {0.74f, 0.64f, 0.25f, 0.34f};
    mapCam.clearFlags = Camera::ClearFlags::SolidColor;
    mapCam.cullingMask = ~(1u << kWeaponLayer);
    // Looking straight down from 100, the ground is 90 to 114 away, well inside this range.
    mapCam.farClip = 200.0f;
    return info;
}

// 200 UI quads over 12 pictures, like a busy HUD.
struct HudSource {
    // The pictures are made before the callback is registered. The callback holds this object's
    // address, so the object must stay where it is until the destructor removes the source.
    HudSource() {
        pictures = {SpriteArt::button(128, 48, 14, {0.2f, 0.5f, 0.9f, 1}),
                    SpriteArt::roundedPanel(128, 64, 12, {0, 0, 0, 0.5f}, {1, 1, 1, 0.8f}, 2),
                    SpriteArt::crosshair(64),
                    SpriteArt::joystickBase(128),
                    SpriteArt::joystickKnob(64),
                    SpriteArt::radialFill(96, 12)};
        for (auto icon : {IconArt::Icon::Pause, IconArt::Icon::Coin, IconArt::Icon::Heart,
                          IconArt::Icon::Gun, IconArt::Icon::Star, IconArt::Icon::Brain})
            pictures.push_back(IconArt::make(icon, 64));
        id = OverlaySources::add([this](DrawList2D& out, int w, int h) {
            for (int i = 0; i < 200; ++i) {
                DrawBatch2D b;
                // Runs of 17 neighbouring quads share a picture. 200 quads make 12 runs, the last
                // of 13, so each of the 12 pictures is used once before any could repeat.
                b.image = pictures[static_cast<std::size_t>(i / 17) % pictures.size()];
                // Spreads the quads in a fixed pattern. At 1280×720, quad 30 lands at 1830 % 1216
                // = 614 and 1110 % 656 = 454. The 48-pixel quads stay inside the frame, and both
                // sides must be longer than 64 for the remainder to work.
                float x = static_cast<float>((i * 61) % (w - 64)),
                      y = static_cast<float>((i * 37) % (h - 64));
                glm::vec4 c{1, 1, 1, 0.9f};
                Vertex2D v[4] = {{{x, y}, {0, 1}, c},
                                 {{x + 48, y}, {1, 1}, c},
                                 {{x + 48, y + 48}, {1, 0}, c},
                                 {{x, y + 48}, {0, 0}, c}};
                // Two triangles that share the diagonal from corner 0 to corner 2.
                b.triangles = {v[0], v[1], v[2], v[0], v[2], v[3]};
                out.batches.push_back(std::move(b));
            }
        });
    }
    // Runs before the members are destroyed, so the callback is gone while its pictures still
    // exist.
    ~HudSource() { OverlaySources::remove(id); }
    std::vector<std::shared_ptr<const Image>> pictures;
    int id;
};

void BM_RenderFrame(benchmark::State& state) {
    Log::setEchoToStderr(false);
    auto display = Display::openOffscreen(kWidth, kHeight);
    if (!display) {
        state.SkipWithError("EGL offscreen rendering is not available");
        return;
    }
    // Declared after the display, so the engine is destroyed first. The HUD source, declared later
    // still, goes before both.
    Engine engine;
    Scene3D info;
    // loadNow runs the builder before it returns, so the triangle count is filled in before it is
    // reported.
    engine.scenes().loadNow(
        engine.scenes().add("Bench", [&info](Scene& scene) { info = buildScene(scene); }));
    HudSource hud;
    // The level comes from the benchmark's argument and is set before the first render, so the
    // warm-up already uses it.
    QualitySettings::setQualityLevel(static_cast<int>(state.range(0)));
    auto& rs = engine.system<RenderSystem>();
    rs.attach(display.get());
    rs.renderNow();  // uploads
    rs.warmUpNow();  // the rasteriser's code for the states of later frames
    // Ends the preparation outside the timed loop, so the first measured frame does not pay for
    // it.
    display->finish();

    for (auto _ : state) {
        rs.renderNow();
        // Kept inside the timed loop so that a frame's drawing is counted, not just its
        // submission.
        display->finish();
    }
    // Read once after the loop, so the counters describe the last frame. Drawn triangles can
    // differ from scene triangles: culling removes some, and the map camera can draw the same
    // objects a second time.
    const auto& f = rs.lastFrame();
    state.counters["scene_tris"] = static_cast<double>(info.triangles);
    state.counters["drawn_tris"] = static_cast<double>(f.triangles);
    state.counters["draws"] = f.drawCalls;
    state.counters["cameras"] = f.cameras;
    state.counters["ui_batches"] = f.overlayBatches;
    state.SetLabel(QualitySettings::current().name + " on " + display->rendererName());
    if (const char* png = std::getenv("PRIMAL_BENCH_PNG")) display->savePng(png);
    // attach was given a plain pointer, so the render system lets go of the display before its
    // owner destroys it.
    rs.attach(nullptr);
}
// Each argument is a separate run at that quality level. Wall time is used because the CPU time of
// the benchmark's thread would miss work done on other threads.
BENCHMARK(BM_RenderFrame)
    ->Arg(2)
    ->Arg(0)
    ->Arg(3)
    ->Arg(5)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->MinTime(2.0);

}  // namespace

BENCHMARK_MAIN();
