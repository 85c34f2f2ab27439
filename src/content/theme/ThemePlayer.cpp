/*
 * Assembles the player as one object tree, and a pool of hit effects beside it. The capsule comes
 * first, then the chain of rig, eye and weapon root, and playercontroller is wired last to parts
 * that must already exist. Four cameras made here split the picture by layer: world, gun, weak
 * points and map. Two small behaviours move the chain each frame from animator state, one setting
 * the rig's height and the other swaying the weapon root. Animator controllers and sounds are
 * built once and shared by later builds, while materials are made afresh.
 */
#include "content/theme/ThemePlayer.h"

#include <cmath>
#include <glm/geometric.hpp>

#include "content/menu/GunTable.h"
#include "content/theme/FinalBulletRig.h"
#include "content/theme/FirstPersonGuns.h"
#include "content/theme/MapWindow.h"
#include "platform/engine/animation/Animator.h"
#include "platform/engine/animation/AnimatorController.h"
#include "platform/engine/audio/AudioSource.h"
#include "platform/engine/audio/AudioSynth.h"
#include "platform/engine/core/Engine.h"
#include "platform/engine/core/Scene.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/physics/CharacterController.h"
#include "platform/engine/physics/LayerMask.h"
#include "platform/engine/render/Camera.h"
#include "platform/engine/render/ColorAdjustEffect.h"
#include "platform/engine/render/Material.h"
#include "platform/engine/render/MeshBuilder.h"
#include "platform/engine/render/MeshRenderer.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/Ui.h"
#include "player/CameraControllesAssaults.h"
#include "player/playercontroller.h"
#include "shell/UIcontrol.h"
#include "weapon/DestroyAfter.h"
#include "weapon/Poolmanager.h"

namespace content {
namespace {

using engine::MeshBuilder;
using glm::vec3;
using glm::vec4;

constexpr float kStandingEye = 1.62f;
constexpr float kCrouchedEye = 1.05f;

// Starts and stops the motion without a jerk; input outside 0..1 is clamped. A quarter of the way
// in gives 0.0625 * 2.5 = 0.156.
float smoothstep01(float t) {
    t = std::clamp(t, 0.0f, 1.0f);
    return t * t * (3.0f - 2.0f * t);
}

/// Eases the camera rig down while its animator is in "Crouch" and back up in "Normal".
class Crouchpose : public engine::Behaviour {
    PRIMAL_COMPONENT(Crouchpose)
  public:
    engine::Ref<engine::Animator> animator;
    void lateUpdate() override {
        if (!animator) return;
        bool crouched = animator->getCurrentStateInfo().isName("Crouch");
        float dt = engine::Time::deltaTime();
        // A full change takes 0.28 s. The amount moves by frame time in either direction, so
        // standing up halfway through a crouch turns back from the present height instead of
        // jumping. After 0.14 s it is 0.5, which puts the eye at 1.62 - 0.57 * 0.5 = 1.335 m.
        amount_ = std::clamp(amount_ + (crouched ? dt : -dt) / 0.28f, 0.0f, 1.0f);
        transform().localPosition.y =
            kStandingEye + (kCrouchedEye - kStandingEye) * smoothstep01(amount_);
    }

  private:
    float amount_ = 0.0f;
};

/// A gentle bob of the held gun while the player walks, from the arms animator's "speed".
class Weaponbob : public engine::Behaviour {
    PRIMAL_COMPONENT(Weaponbob)
  public:
    engine::Ref<engine::Animator> animator;
    void lateUpdate() override {
        if (!animator) return;
        float dt = engine::Time::deltaTime();
        // Speed 8 and above counts as full pace. At speed 4 the pace is 0.5, the phase runs at 7.5
        // radians a second and the sway is 6 mm to each side.
        float pace = std::clamp(animator->getFloat("speed") / 8.0f, 0.0f, 1.0f);
        // Adding up the phase, rather than multiplying total time by the rate, keeps the gun from
        // jumping when the pace changes.
        phase_ += dt * (5.0f + 5.0f * pace);
        float a = 0.012f * pace;
        // The whole local position is replaced, so a lasting offset for the guns belongs on
        // another object. The absolute cosine holds the gun at or below its rest height and dips
        // it twice per sideways cycle; at pace 0 it rests.
        transform().localPosition = {std::sin(phase_) * a, -std::abs(std::cos(phase_)) * a, 0.0f};
    }

  private:
    float phase_ = 0.0f;
};

// Built on the first call and shared after that. Crouchpose tests for the state name "Crouch", so
// renaming the state here alone would leave the eye at standing height.
std::shared_ptr<const engine::AnimatorController> cameraRigController() {
    static std::shared_ptr<const engine::AnimatorController> controller = [] {
        auto c = std::make_shared<engine::AnimatorController>("Camerarig");
        c->addParameter("Crouchmode", engine::AnimatorParameterType::Trigger);
        c->addParameter("Normalmode", engine::AnimatorParameterType::Trigger);
        c->addState("Normal", 1.0f, true);
        c->addState("Crouch", 1.0f, true);
        c->addTransition("Normal", "Crouch").trigger("Crouchmode");
        c->addTransition("Crouch", "Normal").trigger("Normalmode");
        return c;
    }();
    return controller;
}

// Idle has no transitions, so the parameters serve as plain storage: Weaponbob reads "speed" from
// here, and setting a parameter leaves the state as it is.
std::shared_ptr<const engine::AnimatorController> armsController() {
    static std::shared_ptr<const engine::AnimatorController> controller = [] {
        auto c = std::make_shared<engine::AnimatorController>("Arms");
        c->addParameter("grounded", engine::AnimatorParameterType::Bool, 1.0f);
        c->addParameter("speed", engine::AnimatorParameterType::Float);
        c->addParameter("jump", engine::AnimatorParameterType::Bool);
        c->addParameter("twohanded", engine::AnimatorParameterType::Bool, 1.0f);
        c->addState("Idle", 1.0f, true);
        return c;
    }();
    return controller;
}

std::shared_ptr<engine::Material> flatMaterial(const std::string& name, vec4 colour,
                                               bool transparent = false) {
    auto m = engine::Material::make(name);
    m->setColor(colour);
    m->unlit = true;
    m->setTransparent(transparent);
    return m;
}

struct PlayerSounds {
    std::vector<std::shared_ptr<engine::AudioClip>> normal, water, jump, hurt;
};

const PlayerSounds& playerSounds() {
    static const PlayerSounds s = [] {
        PlayerSounds p;
        for (std::uint32_t i = 0; i < 4; ++i) {
            p.normal.push_back(
                engine::AudioSynth::footstep("Footstep" + std::to_string(i), 11u + i));
            p.water.push_back(
                engine::AudioSynth::noiseBurst("Splash" + std::to_string(i), 0.22f, 31u + i));
        }
        p.jump.push_back(engine::AudioSynth::footstep("Landing", 97u));
        for (std::uint32_t i = 0; i < 3; ++i)
            p.hurt.push_back(engine::AudioSynth::roar("Hurt" + std::to_string(i), 0.35f,
                                                      170.0f + 25.0f * i, 51u + i));
        return p;
    }();
    return s;
}

engine::SceneObject& mapMarker(engine::Scene& scene, engine::SceneObject& parent) {
    engine::SceneObject& marker = scene.createObject("Playermapmarker", &parent);
    marker.setLayer(PlayerLayers::kMapOnly);
    // An arrow lying flat, pointing along the view: seen only by the map camera from above.
    std::vector<MeshBuilder::Part> parts;
    // The cone points up its own Y axis, so -90 degrees about X lays its tip along -Z, the
    // player's forward direction. White vertex colour lets the material's own colour through.
    parts.push_back({MeshBuilder::cone(2.2f, 4.5f, 3), MeshBuilder::trs({0, 0, -1.0f}, {-90, 0, 0}),
                     vec4(1), 0});
    static const auto mesh = MeshBuilder::merge(parts);
    marker.addComponent<engine::MeshRenderer>(mesh,
                                              flatMaterial("Mapmarker", {1.0f, 0.75f, 0.2f, 1.0f}));
    return marker;
}

}  // namespace

engine::SceneObject& buildPlayer(engine::Scene& scene, UIcontrol& control, glm::vec3 at,
                                 float yawDegrees) {
    engine::SceneObject& root = scene.createObject("Player");
    root.tag = "Player";
    root.setLayer(PlayerLayers::kPlayer);
    root.transform().localPosition = at;
    // Positive Euler yaw turns left from -Z while yawDegrees counts to the right, hence the minus
    // sign: 90 becomes -90 and the player faces +X.
    root.transform().setLocalEulerAngles({0.0f, -yawDegrees, 0.0f});
    auto& capsule = root.addComponent<engine::CharacterController>();
    capsule.center = {0.0f, 0.92f, 0.0f};
    capsule.height = 1.8f;
    capsule.radius = 0.38f;

    engine::SceneObject& rig = scene.createObject("Camerarig", &root);
    rig.transform().localPosition = {0.0f, kStandingEye, 0.0f};
    auto& rigAnimator = rig.addComponent<engine::Animator>(cameraRigController());
    rig.addComponent<Crouchpose>().animator = &rigAnimator;

    engine::SceneObject& eye = scene.createObject("Main Camera", &rig);
    eye.tag = "MainCamera";
    auto& view = eye.addComponent<engine::Camera>();
    view.fieldOfView = 65.0f;
    view.farClip = 650.0f;  // the far hills of the theme close the view
    view.nearClip = 0.2f;
    // Four layers are taken out of the world view because other cameras draw them: the gun and
    // player layers go to the weapon camera, weak points to theirs and the marker to the map.
    view.cullingMask = engine::LayerMask::kEverything & ~(1u << PlayerLayers::kWeapon) &
                       ~(1u << PlayerLayers::kPlayer) & ~(1u << PlayerLayers::kMapOnly) &
                       ~(1u << PlayerLayers::kWeakpoint);
    auto& look = eye.addComponent<CameraControllesAssaults>();
    look.rotationY = -4.0f;
    look._minYAngle = -40.0f;
    look._maxYAngle = 35.0f;

    engine::SceneObject& weaponEye = scene.createObject("Weaponcamera", &eye);
    auto& weaponView = weaponEye.addComponent<engine::Camera>();
    weaponView.fieldOfView = 32.0f;
    weaponView.depth = 1.0f;
    // The gun is held close to the eye, so the near plane is much tighter than the main view's
    // 0.2. Clearing depth but not colour lets the gun draw over the world without sinking into a
    // nearby wall.
    weaponView.nearClip = 0.03f;
    weaponView.farClip = 30.0f;
    weaponView.clearFlags = engine::Camera::ClearFlags::DepthOnly;
    weaponView.cullingMask = (1u << PlayerLayers::kWeapon) | (1u << PlayerLayers::kPlayer);
    // The x-ray look: the view goes cold and green (switched on by the lens).
    auto& xray = weaponEye.addComponent<engine::ColorAdjustEffect>();
    xray.saturation = 0.25f;
    xray.contrast = 1.25f;
    xray.brightness = 0.95f;
    xray.tint = {0.62f, 1.0f, 0.74f, 1.0f};
    xray.setEnabled(false);

    engine::SceneObject& weakEye = scene.createObject("Weakpointcamera", &eye);
    auto& weakView = weakEye.addComponent<engine::Camera>();
    weakView.depth = 2.0f;
    // Has to equal the main view's 65 degrees, or the markers would drift off the creatures they
    // belong to. With the depth cleared as well, they show through bodies and cover.
    weakView.fieldOfView = 65.0f;
    weakView.clearFlags = engine::Camera::ClearFlags::DepthOnly;
    weakView.cullingMask = 1u << PlayerLayers::kWeakpoint;

    engine::SceneObject& weaponRoot = scene.createObject("Weaponroot", &weaponEye);
    auto& arms = weaponRoot.addComponent<engine::Animator>(armsController());
    weaponRoot.addComponent<Weaponbob>().animator = &arms;

    auto& player = root.addComponent<playercontroller>();
    player.mycamera = &eye.transform();
    player.Weaponcamera = &weaponEye.transform();
    player.Weakpointcamera = &weakEye.transform();
    player.controller = &capsule;
    player.weaponRoot = &weaponRoot.transform();
    player.Playercamanim = &rigAnimator;
    player.jumpHeight = 5.5f;  // a hop of about 0.75 m
    const auto& guns = gunTable();
    // The three lists grow in step and share the gun table's index: entry 3 of each belongs to gun
    // 3. Adding to one without the others would give guns each other's damage or clip size.
    for (int i = 0; i < static_cast<int>(guns.size()); ++i) {
        player.Allguns.push_back(&buildFirstPersonGun(weaponRoot, i, view, weaponView, root));
        player.WeaponDamagevalues.push_back(guns[static_cast<std::size_t>(i)].damage);
        player.Allweaponsammovalues.push_back(guns[static_cast<std::size_t>(i)].clip);
    }

    const PlayerSounds& sounds = playerSounds();
    player.Normalfootsounds = sounds.normal;
    player.Waterfootsounds = sounds.water;
    player.Jumpsounds = sounds.jump;
    player.Hurtsounds = sounds.hurt;
    auto& steps = root.addComponent<engine::AudioSource>();
    steps.volume = 0.45f;
    player.myAudioSource = &steps;
    engine::SceneObject& voice = scene.createObject("Hurtsounds", &root);
    auto& hurt = voice.addComponent<engine::AudioSource>();
    hurt.volume = 0.8f;
    player.Hurtsoundsource = &hurt;

    // The mini-map: a top-down camera drawing into the map panel's corner of the screen.
    engine::SceneObject& mapEye = scene.createObject("MapCamera", &root);
    auto& mapView = mapEye.addComponent<engine::Camera>();
    mapView.orthographic = true;
    mapView.orthographicSize = 38.0f;
    mapView.depth = 3.0f;
    mapView.farClip = 200.0f;
    // Fractions of the screen, worked out from a 1280 by 720 layout with the origin at the bottom
    // left. The lower edge is 238 units from the top, giving y = 482 / 720 = 0.669; with a height
    // of 134 the upper edge is 104 units from the top.
    mapView.rect = {28.0f / 1280.0f, 1.0f - 238.0f / 720.0f, 194.0f / 1280.0f, 134.0f / 720.0f};
    mapView.clearFlags = engine::Camera::ClearFlags::SolidColor;
    mapView.backgroundColor = {0.16f, 0.22f, 0.16f, 1.0f};
    mapView.cullingMask = engine::LayerMask::kEverything & ~(1u << PlayerLayers::kWeapon) &
                          ~(1u << PlayerLayers::kPlayer) & ~(1u << PlayerLayers::kWeakpoint);
    // MapWindow needs the panel's rectangle to work with; where the HUD has no map panel, the
    // fixed rectangle above stays.
    if (control.Mapset) {
        auto& window = mapEye.addComponent<MapWindow>();
        window.view = &mapView;
        window.frame = &engine::RectTransform::of(*control.Mapset);
    }
    player.MapCamera = &mapEye;
    // Here Mapset means the arrow on the map, whereas control.Mapset is the panel on the HUD.
    player.Mapset = &mapMarker(scene, root);

    player.Finalset = &buildFinalBulletRig(eye, player, view, weaponView, control);
    return root;
}

// An effect is known by its position in Allbulletobjects, so the order of the calls below matters:
// the puffs take entries 0 to 2 and the bullet mark entry 3, and a new effect goes at the end.
engine::SceneObject& buildEffectPool(engine::Scene& scene) {
    engine::SceneObject& root = scene.createObject("Effectpool");
    auto& pool = root.addComponent<Poolmanager>();
    // Makes one template from three overlapping spheres of shrinking size and appends it to the
    // pool. For radius 0.22 the second sphere has radius 0.132 and sits 0.154 to the side and
    // 0.132 up.
    auto puff = [&](const std::string& name, vec4 colour, float radius, float life) {
        engine::SceneObject& o = scene.createObject(name, &root);
        std::vector<MeshBuilder::Part> parts;
        parts.push_back({MeshBuilder::sphere(radius, 8, 6), glm::mat4(1.0f), vec4(1), 0});
        parts.push_back({MeshBuilder::sphere(radius * 0.6f, 6, 4),
                         MeshBuilder::trs({radius * 0.7f, radius * 0.6f, 0}), vec4(1), 0});
        parts.push_back({MeshBuilder::sphere(radius * 0.5f, 6, 4),
                         MeshBuilder::trs({-radius * 0.6f, radius * 0.9f, radius * 0.3f}), vec4(1),
                         0});
        o.addComponent<engine::MeshRenderer>(MeshBuilder::merge(parts),
                                             flatMaterial(name, colour, true));
        o.addComponent<DestroyAfter>().destroyAfter = life;
        // Templates stay switched off so that they are neither drawn nor timed out by their own
        // DestroyAfter.
        o.setActive(false);
        Poolmanager::TypeofBullets entry;
        entry.Objecttoinstantiate = &o;
        pool.Allbulletobjects.push_back(entry);
    };
    puff("Bloodhit", {0.62f, 0.04f, 0.03f, 0.9f}, 0.22f, 0.35f);
    puff("Muzzlesmoke", {0.8f, 0.8f, 0.78f, 0.5f}, 0.15f, 0.5f);
    puff("Dustimpact", {0.55f, 0.47f, 0.36f, 0.75f}, 0.32f, 0.45f);

    // The assault guns' bullet holes: they stay a few seconds, so ten a second keeps 40 alive.
    engine::SceneObject& hole = scene.createObject("Bulletmark", &root);
    static const auto holeMesh = MeshBuilder::cylinder(0.05f, 0.01f, 8);
    hole.addComponent<engine::MeshRenderer>(
        holeMesh, flatMaterial("Bulletmark", {0.08f, 0.07f, 0.06f, 0.85f}, false));
    hole.addComponent<DestroyAfter>().destroyAfter = 4.0f;
    hole.setActive(false);
    Poolmanager::TypeofBullets marks;
    marks.Objecttoinstantiate = &hole;
    marks.Maximumvalue = 40;
    pool.Allbulletobjects.push_back(marks);
    return root;
}

}  // namespace content
