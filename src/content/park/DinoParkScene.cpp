/*
 * Builds the free-roam park in one pass, then leaves two behaviours running on the same animal.
 * buildDinoParkScene makes the land first, because the animal and the herd take their heights from
 * it, and then wires the animal's transform into both ParkCamera and ParkControl. ParkCamera
 * trails that transform, while ParkControl pushes it back inside a square fence. Every way out
 * ends in ParkControl::Gotomenu, whether from the back key, the MENU button or a call bound by
 * name. The ground layer given to the terrain is the one the camera's ray tests, so the two must
 * stay the same.
 */
#include "content/park/DinoParkScene.h"

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>
#include <glm/trigonometric.hpp>

#include "content/dinosaurs/DinoCatalogue.h"
#include "content/dinosaurs/DinoTables.h"
#include "content/dinosaurs/HuntSetup.h"
#include "content/menu/ButtonFeel.h"
#include "content/park/AnkyTemplate.h"
#include "content/theme/GameTables.h"
#include "content/theme/HudStyle.h"
#include "content/theme/ThemeScene.h"
#include "content/theme/ThemeTerrain.h"
#include "dinosaurs/AIbehaviour.h"
#include "dinosaurs/anky_csDino.h"
#include "platform/engine/audio/AudioSource.h"
#include "platform/engine/core/Engine.h"
#include "platform/engine/core/MethodTable.h"
#include "platform/engine/core/Scene.h"
#include "platform/engine/core/SceneManager.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/engine/core/StaticState.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/input/Input.h"
#include "platform/engine/physics/Physics.h"
#include "platform/engine/render/Camera.h"
#include "platform/engine/render/MeshRenderer.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/engine/ui/Ui.h"

namespace content {

// Taken in awake by the newest instance and given up in onDestroy, so readers must expect null
// outside the park.
ParkControl* ParkControl::Obj = nullptr;

PRIMAL_STATIC_RESET(ParkControl, { ParkControl::Obj = nullptr; });

namespace {

// Counts from 1, while the theme table counts from 0: theme 1 is read as themes.at(0).
constexpr int kParkTheme = 1;
constexpr const char* kSceneName = "DinoPark";

// The keys the animal answers to, as the guide in the corner lists them.
constexpr const char* kGuide =
    "W / S   walk forward / back\n"
    "A / D   turn (strafe while standing)\n"
    "Shift + W   run\n"
    "Space + W   growl while walking\n"
    "Space   lie down     Ctrl   get up\n"
    "1-6, E   graze, look round, play dead\n"
    "Left mouse   swing the club\n"
    "Right mouse + move   turn the head\n"
    "Esc   back to the menu";

// Places the herd at fixed x and z spots and takes each height from the terrain, so a new entry
// needs no y.
void grazers(engine::Scene& scene, const ThemeTerrain& ground) {
    struct Grazer {
        const char* species;
        float x, z;
    };
    // Gentle herbivores only: nothing in the park hunts.
    const Grazer herd[] = {{"Steg", -18.0f, -40.0f},
                           {"Tric", 22.0f, -35.0f},
                           {"Para", -6.0f, -62.0f},
                           {"Brach", 40.0f, -75.0f},
                           {"Ovi", 10.0f, -28.0f}};
    engine::SceneObject& herdRoot = scene.createObject("Herd");
    for (const Grazer& g : herd) {
        const SpeciesDef* def = nullptr;
        // There is no break, so the last species with a matching name wins. An unknown name leaves
        // def null, and that animal is skipped without stopping the rest.
        for (const SpeciesDef& s : speciesTables().species)
            if (s.name == g.species) def = &s;
        if (!def || def->carnivore) continue;
        engine::SceneObject& o = buildDinosaur(scene, &herdRoot, *def);
        o.transform().setPosition(ground.groundAt(g.x, g.z));
        // The bar is switched off before its reference is cleared, because that reference is how
        // it is reached here.
        if (auto* ai = o.getComponent<AIbehaviour>()) {
            // No health bars and no hunters in the park.
            if (ai->Healthbartransform) ai->Healthbartransform->object().setActive(false);
            ai->Healthbartransform = nullptr;
            ai->Alertrange = 0.0f;
        }
    }
}

}  // namespace

// A blend of 1 jumps the whole way, so the park doesn't open with the camera gliding in from where
// it was created.
void ParkCamera::start() {
    place(1.0f);
}

void ParkCamera::lateUpdate() {
    float dt = engine::Time::unscaledDeltaTime();
    // The exponential makes the easing independent of frame rate. With ease 4, a 1/60 s frame
    // covers about 6.4% of the gap, and two of them cover the same 12.5% as one 1/30 s frame.
    place(1.0f - std::exp(-ease * dt));
}

// Works out the ideal spot behind the animal, lifts it clear of the ground and moves the given
// share of the way there. Without a target it leaves the camera alone.
void ParkCamera::place(float blend) {
    if (!target) return;
    glm::vec3 ahead = target->forward();
    ahead.y = 0.0f;
    // An animal facing straight up or down leaves almost nothing once y is dropped, and
    // normalising that would give NaN positions. A fixed heading stands in.
    if (glm::dot(ahead, ahead) < 1e-6f) ahead = {0.0f, 0.0f, -1.0f};
    ahead = glm::normalize(ahead);
    glm::vec3 focus = target->position() + glm::vec3(0.0f, 2.2f, 0.0f);
    // With the defaults this is 11 m behind and 6.7 m above the animal's origin: 2.2 for the focus
    // plus 4.5 of height. The ray below starts 50 m over that point and is 100 m long, so it finds
    // ground up to 50 m above or below it.
    glm::vec3 wanted = focus - ahead * distance + glm::vec3(0.0f, height, 0.0f);
    // Stay above rising ground behind the animal.
    if (auto hit =
            engine::Physics::raycast(wanted + glm::vec3(0.0f, 50.0f, 0.0f), {0.0f, -1.0f, 0.0f},
                                     100.0f, 1u << anky_csDino::kGroundLayer))
        wanted.y = std::max(wanted.y, hit->point.y + 1.5f);
    // Only the position is eased. The camera turns to the focus in full each time, so the animal
    // stays centred while the camera lags.
    glm::vec3 at = transform().position();
    transform().setPosition(at + (wanted - at) * blend);
    transform().lookAt(focus);
}

void ParkControl::awake() {
    Obj = this;
}

void ParkControl::update() {
    if (engine::Input::backPressed()) Gotomenu();
}

void ParkControl::lateUpdate() {
    if (!animal) return;
    // Walked off the height field, the animal strode on in the air: the ground follower finds
    // nothing to stand on there.
    glm::vec3 p = animal->position();
    // Height is left to whatever moves the animal; only x and z are held. At a fence of 460, an x
    // of 470 becomes 460.
    glm::vec3 kept{std::clamp(p.x, -fenceHalf, fenceHalf), p.y,
                   std::clamp(p.z, -fenceHalf, fenceHalf)};
    // Exact comparison is enough, since clamp returns an in-range value unchanged. The transform
    // is written only when the animal has crossed the fence.
    if (kept != p) animal->setPosition(kept);
}

void ParkControl::onDestroy() {
    // If a newer instance has already taken Obj, destroying the older one must not clear it.
    if (Obj == this) Obj = nullptr;
}

void ParkControl::Gotomenu() {
    engine::Engine::current().scenes().loadScene("Menu");
}

void ParkControl::bindMethods(engine::MethodTable& t) {
    PRIMAL_BIND(t, ParkControl, Gotomenu);
}

void buildDinoParkScene(engine::Scene& scene) {
    const ThemeDef& theme = gameTables().themes.at(kParkTheme - 1);
    ThemeLand land = buildThemeLand(scene, theme);
    const ThemeTerrain& ground = *land.ground;
    // The ground the animal walks on and the camera keeps above.
    land.terrain->object().setLayer(anky_csDino::kGroundLayer);
    bakeThemeNavigation(land.nav, "park");

    // On the valley floor, the herd ahead: the bank above it is steeper than the animal can
    // stand on, and it slid off as the park opened.
    glm::vec3 start = ground.groundAt(0.0f, -31.0f);
    engine::SceneObject& anky = buildParkAnky(scene, start, 0.0f);

    engine::SceneObject& eye = scene.createObject("Parkcamera");
    eye.tag = "MainCamera";
    auto& cam = eye.addComponent<engine::Camera>();
    cam.fieldOfView = 55.0f;
    cam.farClip = 400.0f;
    // Clears one bit and keeps the others, so this camera leaves out just the map icon layer.
    cam.cullingMask &= ~(1u << kMapIconLayer);
    // Set the target before start runs: place() does nothing without one, and the opening jump
    // would be lost.
    eye.addComponent<ParkCamera>().target = &anky.transform();

    grazers(scene, ground);

    engine::SceneObject& session = scene.createObject("Park");
    auto& control = session.addComponent<ParkControl>();
    control.animal = &anky.transform();
    control.start = start;
    // Puts the fence 40 m inside the land's edge on each side; a land 1000 m wide would give 460.
    control.fenceHalf = ThemeTerrain::kSize * 0.5f - 40.0f;
    auto& ambience = session.addComponent<engine::AudioSource>();
    ambience.setClip(themeAmbience(theme.number));
    ambience.loop = true;
    ambience.volume = 0.5f;
    ambience.playOnAwake = true;

    using engine::UiPlacement;
    using S = HudStyle;
    engine::Canvas& canvas = engine::Ui::makeCanvas("Parkcanvas", 10);
    canvas.scaleMode = engine::Canvas::ScaleMode::Expand;  // the key card stays clear of the title
    engine::SceneObject& ui = canvas.object();
    // On a plate of its own, as the mission HUD's words: the sky behind it is pale.
    engine::UiImage& plate =
        S::panel(ui, "Titleplate", UiPlacement::at({0.5f, 1.0f}, {0.0f, -20.0f}, {300.0f, 60.0f}));
    plate.raycastTarget = false;
    S::text(plate.object(), "Title", UiPlacement::fill(), "DINO PARK", 34, S::kAccent, true);
    engine::UiImage& card =
        S::panel(ui, "Keyguide", UiPlacement::at({0.0f, 0.0f}, {20.0f, 20.0f}, {440.0f, 250.0f}));
    card.raycastTarget = false;
    engine::Text& keys =
        S::text(card.object(), "Keys", UiPlacement::fill(18.0f, 12.0f, 12.0f, 12.0f), kGuide, 18);
    keys.alignment = engine::Text::Alignment::MiddleLeft;
    // The callback holds a reference to the session component, which must therefore live as long
    // as this button.
    S::button(ui, "Parkmenubutton",
              UiPlacement::at({1.0f, 1.0f}, {-20.0f, -20.0f}, {170.0f, 60.0f}), "MENU", S::kSteel,
              [&control] { control.Gotomenu(); });
    ButtonFeel::addToButtons(ui);
}

void addDinoParkScene(engine::SceneManager& scenes) {
    scenes.add(kSceneName, buildDinoParkScene);
}

}  // namespace content
