// Renders every species offscreen, in the normal and the x-ray look, for docs/dinosaurs.md:
//     dino-gallery OUTDIR [WIDTH HEIGHT]
// writes OUTDIR/<Name>.png and OUTDIR/<Name>_xray.png.
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <glm/trigonometric.hpp>
#include <string>

#include "content/dinosaurs/DinoCatalogue.h"
#include "content/dinosaurs/DinoTables.h"
#include "dinosaurs/AIbehaviour.h"
#include "dinosaurs/Flyingdino.h"
#include "platform/engine/core/Engine.h"
#include "platform/engine/core/Log.h"
#include "platform/engine/core/Scene.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/engine/core/StaticState.h"
#include "platform/engine/render/Camera.h"
#include "platform/engine/render/Display.h"
#include "platform/engine/render/Light.h"
#include "platform/engine/render/Material.h"
#include "platform/engine/render/MeshBuilder.h"
#include "platform/engine/render/MeshRenderer.h"
#include "platform/engine/render/QualitySettings.h"
#include "platform/engine/render/RenderSettings.h"
#include "platform/engine/render/RenderSystem.h"

namespace {

// Sets up a fresh engine and scene for one species, saves the normal picture, then turns the same
// animal to its x-ray look and saves again. False when no offscreen display opens or either
// picture is not saved.
bool shoot(const content::SpeciesDef& s, const std::string& dir, int w, int h) {
    // Comes before the engine is made: main() calls this once per species in one process, and
    // static state from the last one would carry over.
    engine::StaticState::resetAll();
    engine::Engine e;
    auto display = engine::Display::openOffscreen(w, h);
    if (!display) return false;
    engine::QualitySettings::setQualityLevel(5);
    e.system<engine::RenderSystem>().attach(display.get());
    engine::Scene& scene = e.scenes().activeScene();
    engine::RenderSettings::setSkyColors({0.42f, 0.60f, 0.82f, 1.0f}, {0.80f, 0.86f, 0.88f, 1.0f});
    engine::RenderSettings::ambientLight = {0.38f, 0.38f, 0.40f, 1.0f};

    engine::SceneObject* dino = nullptr;
    bool flyer = s.plan == content::SpeciesDef::Plan::Flyer;
    e.beginBatch();
    engine::SceneObject& sun = scene.createObject("Sun");
    sun.transform().setLocalEulerAngles({-45.0f, -35.0f, 0.0f});
    sun.addComponent<engine::Light>().intensity = 1.15f;
    engine::SceneObject& ground = scene.createObject("Ground");
    auto grass = engine::Material::make("Ground");
    grass->setColor({0.42f, 0.52f, 0.30f, 1.0f});
    ground.addComponent<engine::MeshRenderer>(engine::MeshBuilder::plane(400.0f, 400.0f), grass);
    dino = &content::buildDinosaur(scene, nullptr, s);
    // Three-quarter view from the front left, framed on the whole animal.
    float size = std::max(s.length, flyer ? s.wingspan : 0.0f);
    // The height the camera is framed on. A flyer with a hip of 0.5 is lifted to 0.6 and framed at
    // 1.0.
    float y = flyer ? s.hip * 2.0f : s.hip * 0.8f;
    dino->transform().localPosition = {0.0f, flyer ? s.hip * 1.2f : 0.0f, 0.0f};
    dino->transform().setLocalEulerAngles({0.0f, 125.0f, 0.0f});
    engine::SceneObject& eye = scene.createObject("Camera");
    eye.tag = "MainCamera";
    // Distance grows with the animal so that large and small fill a similar share of the picture:
    // size 10 gives 11.8. The added 0.3 keeps the camera off the smallest.
    float d = size * 1.15f + 0.3f;
    eye.transform().localPosition = {-d * 0.15f, y + size * (flyer ? 0.7f : 0.28f), d};
    // A longneck is aimed at 1.6 times higher to bring its neck into view.
    eye.transform().lookAt(
        {0.0f, y * (s.plan == content::SpeciesDef::Plan::Longneck ? 1.6f : 1.0f), 0.0f});
    auto& cam = eye.addComponent<engine::Camera>();
    cam.fieldOfView = 40.0f;
    cam.farClip = 600.0f;
    e.endBatch();
    // Let it settle into its idle pose.
    for (int i = 0; i < 40; ++i) e.step(1.0f / 60.0f);
    // Overlays do not belong in the picture, and either may be absent.
    if (auto* hb = dino->find("Healthbar")) hb->setActive(false);
    if (auto* icon = e.find("Mapicon")) icon->setActive(false);
    // Another step draws the scene without them before it is saved.
    e.step(1.0f / 60.0f);
    bool ok = display->savePng(dir + "/" + s.name + ".png");
    // Each look has its own component, so only the one this animal carries is switched.
    if (auto* ai = dino->getComponent<AIbehaviour>()) ai->Applyxraymaterial();
    if (auto* f = dino->getComponent<Flyingdino>()) f->EnableInfraredmaterialsnow();
    engine::RenderSettings::setSkyColors({0.05f, 0.12f, 0.25f, 1.0f}, {0.10f, 0.22f, 0.40f, 1.0f});
    grass->setColor({0.15f, 0.28f, 0.45f, 1.0f});
    // The new colours and materials show only once another frame has been drawn.
    e.step(1.0f / 60.0f);
    // savePng() stands before `&& ok` so that the x-ray picture is written even if the first one
    // failed.
    ok = display->savePng(dir + "/" + s.name + "_xray.png") && ok;
    return ok;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: dino-gallery OUTDIR [WIDTH HEIGHT]\n");
        return 2;
    }
    std::string dir = argv[1];
    // The size is taken only when both numbers are given; a width alone leaves 480 by 300.
    int w = argc > 3 ? std::atoi(argv[2]) : 480, h = argc > 3 ? std::atoi(argv[3]) : 300;
    std::filesystem::create_directories(dir);
    engine::Log::setEchoToStderr(true);
    int failed = 0;
    // A species that fails is reported and the rest are still rendered; the exit code is 1 if any
    // failed, while 2 means wrong usage.
    for (const content::SpeciesDef& s : content::speciesTables().species)
        if (!shoot(s, dir, w, h)) {
            std::fprintf(stderr, "could not render %s\n", s.name.c_str());
            ++failed;
        }
    return failed ? 1 : 0;
}
