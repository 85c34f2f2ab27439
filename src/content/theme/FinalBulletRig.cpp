/*
 * Builds the set for the final shot under the player's eye: copies of the guns, the bullet with
 * its chase camera, muzzle smoke and sounds. The parts are tied together through the Finalbullet
 * component on the bullet, which receives references to them as they are made. Poses, the muzzle
 * point and the colour settings are read once during the build, so the player's guns and the
 * weapon camera's effect must be set up beforehand. The set is handed back inactive.
 */
#include "content/theme/FinalBulletRig.h"

#include <glm/vec4.hpp>
#include <memory>
#include <string>

#include "content/theme/ThemePlayer.h"
#include "menus/Upgradepage.h"
#include "platform/engine/audio/AudioSource.h"
#include "platform/engine/audio/AudioSynth.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/physics/LayerMask.h"
#include "platform/engine/physics/RigidBody.h"
#include "platform/engine/physics/SphereCollider.h"
#include "platform/engine/render/Camera.h"
#include "platform/engine/render/ColorAdjustEffect.h"
#include "platform/engine/render/DepthOfFieldEffect.h"
#include "platform/engine/render/Material.h"
#include "platform/engine/render/MeshBuilder.h"
#include "platform/engine/render/MeshRenderer.h"
#include "platform/engine/ui/Text.h"
#include "player/playercontroller.h"
#include "shell/UIcontrol.h"
#include "weapon/Finalbullet.h"

namespace content {
namespace {

using engine::MeshBuilder;
using glm::vec3;
using glm::vec4;

// Makes a new material on each call, so two rigs do not share one even where they share a mesh.
// `unlit` and `transparent` go together for the hot air and the smoke.
std::shared_ptr<engine::Material> lit(const std::string& name, vec4 colour, vec4 emission,
                                      bool transparent = false, bool unlit = false) {
    auto m = engine::Material::make(name);
    m->setColor(colour);
    m->setColor("_EmissionColor", emission);
    m->setTransparent(transparent);
    m->unlit = unlit;
    return m;
}

/// A rifle round pointing down -Z: brass case, copper ogive, and a faint streak of hot air
/// trailing it. Larger than life, so it reads at the chase camera's distance.
engine::SceneObject& bulletModel(engine::SceneObject& bullet) {
    engine::SceneObject& model = bullet.createChild("Bulletmodel");
    // Merged on the first call and shared by later rigs; the measures are therefore fixed for the
    // whole run.
    static const auto round = [] {
        std::vector<MeshBuilder::Part> parts;
        // A turn of -90 degrees about X takes +Y to -Z, the way the round flies.
        const vec3 along{-90.0f, 0.0f, 0.0f};  // the primitives stand along +Y
        parts.push_back({MeshBuilder::cylinder(0.0062f, 0.032f, 10),
                         MeshBuilder::trs({0, 0, 0.012f}, along), vec4(1), 0});
        parts.push_back({MeshBuilder::cylinder(0.0068f, 0.003f, 10),
                         MeshBuilder::trs({0, 0, 0.0275f}, along), vec4(0.8f, 0.8f, 0.8f, 1), 0});
        // The closing 1 puts the tip in the second material slot, while the 0 of the two parts
        // above puts them in the first; the material list below must keep that order.
        parts.push_back({MeshBuilder::cone(0.0062f, 0.024f, 10),
                         MeshBuilder::trs({0, 0, -0.004f}, along), vec4(1), 1});
        return MeshBuilder::merge(parts);
    }();
    auto& renderer = model.addComponent<engine::MeshRenderer>();
    renderer.mesh = round;
    renderer.setSharedMaterials(
        {lit("Bulletcase", {0.9f, 0.68f, 0.3f, 1.0f}, {0.18f, 0.12f, 0.04f, 1.0f}),
         lit("Bullettip", {0.78f, 0.4f, 0.22f, 1.0f}, {0.16f, 0.07f, 0.03f, 1.0f})});
    // The trail is a child of the model and grows with it: its 0.09 length shows as 0.144.
    model.transform().localScale = vec3(1.6f);

    engine::SceneObject& trail = model.createChild("Bullettrail");
    static const auto streak = MeshBuilder::cone(0.0055f, 0.09f, 8);
    trail.addComponent<engine::MeshRenderer>(
        streak, lit("Bullettrail", {1.0f, 0.93f, 0.8f, 0.3f}, vec4(0.0f), true, true));
    // Wide end at the bullet's base, tapering away behind it.
    trail.transform().localPosition = {0.0f, 0.0f, 0.028f + 0.045f};
    // The opposite turn to the round's own parts: +90 about X takes +Y to +Z, so the streak
    // narrows backwards.
    trail.transform().setLocalEulerAngles({90.0f, 0.0f, 0.0f});
    return model;
}

engine::SceneObject& smoke(engine::SceneObject& parent, const vec3& at) {
    engine::SceneObject& o = parent.createChild("Fireparticle");
    std::vector<MeshBuilder::Part> parts;
    for (int i = 0; i < 4; ++i) {
        float r = 0.018f + 0.008f * static_cast<float>(i);
        parts.push_back({MeshBuilder::sphere(r, 8, 6),
                         MeshBuilder::trs({0.012f * static_cast<float>(i % 2), 0.01f * i,
                                           -0.03f * static_cast<float>(i)}),
                         vec4(1), 0});
    }
    // `at` moves the object and is not baked into the mesh, so one mesh serves any muzzle.
    static const auto puff = MeshBuilder::merge(parts);
    o.addComponent<engine::MeshRenderer>(
        puff, lit("Muzzlesmoke", {0.82f, 0.82f, 0.8f, 0.22f}, vec4(0.0f), true, true));
    o.transform().localPosition = at;
    return o;
}

/// Where the carried gun's muzzle sits in the view's space; the bullet leaves from there.
vec3 muzzleOf(const playercontroller& player, const engine::SceneObject& eye) {
    // The gun chosen at the time of the call decides the point. An index out of range, an empty
    // slot or a gun without a Gun/Pivot/Muzzle path all give the same fixed point ahead of the
    // eye.
    int gun = Upgradepage::Gunindexvalue;
    if (gun < 0 || gun >= static_cast<int>(player.Allguns.size()) || !player.Allguns[gun])
        return {0.12f, -0.1f, -0.9f};
    engine::Transform* muzzle = player.Allguns[gun]->transform().find("Gun/Pivot/Muzzle");
    if (!muzzle) return {0.12f, -0.1f, -0.9f};
    // From world space into the eye's, because the result is used as a local position in the rig
    // hung under the eye.
    return eye.transform().inverseTransformPoint(muzzle->position());
}

}  // namespace

engine::SceneObject& buildFinalBulletRig(engine::SceneObject& eye, playercontroller& player,
                                         engine::Camera& view, engine::Camera& weaponView,
                                         UIcontrol& control) {
    engine::SceneObject& rig = eye.createChild("Finalset");

    // The player's guns as the chase camera sees them at the start: the same meshes, posed as
    // held, on a layer the world cameras draw.
    std::vector<engine::Ref<engine::SceneObject>> guns;
    // Every slot gets an object, even for a missing gun or one without a model, so that index i
    // here stays the same gun as index i in Allguns.
    for (std::size_t i = 0; i < player.Allguns.size(); ++i) {
        engine::SceneObject& shown = rig.createChild("Riggun" + std::to_string(i));
        guns.push_back(&shown);
        shown.setActive(false);
        if (!player.Allguns[i]) continue;
        engine::Transform* held = player.Allguns[i]->transform().find("Gun");
        engine::Transform* model = held ? held->find("Pivot/Body/Model") : nullptr;
        auto* source = model ? model->object().getComponent<engine::MeshRenderer>() : nullptr;
        if (!source) continue;
        // The position comes from the Gun node, the turn and scale below from the Model node
        // further down.
        shown.transform().localPosition = held->localPosition;
        engine::SceneObject& copy = shown.createChild("Model");
        auto& r = copy.addComponent<engine::MeshRenderer>();
        r.mesh = source->mesh;
        r.setSharedMaterials(source->sharedMaterials());
        copy.transform().localRotation = model->localRotation;
        copy.transform().localScale = model->localScale;
    }

    const vec3 muzzle = muzzleOf(player, eye);
    engine::SceneObject& bullet = rig.createChild("Bullet");
    bullet.transform().localPosition = muzzle;
    auto& body = bullet.addComponent<engine::RigidBody>();
    // Kinematic and without gravity, the bullet is not pulled off its line by the physics.
    body.setIsKinematic(true);
    body.setUseGravity(false);
    auto& trigger = bullet.addComponent<engine::SphereCollider>();
    // About six times the drawn case's radius (0.0062 x 1.6 is roughly 0.01), and not affected by
    // the model's scale, since the collider sits on the bullet itself.
    trigger.radius = 0.06f;
    trigger.isTrigger = true;
    // The shot's boom plays as the bullet wakes, so its source must wake before it.
    auto& source = bullet.addComponent<engine::AudioSource>();
    auto& fb = bullet.addComponent<Finalbullet>();
    fb.Bulletobj = &body;
    // The model, not the bullet: the chase camera hangs from the bullet, so turning the model
    // leaves the view steady.
    fb.Bullettransform = &bulletModel(bullet).transform();
    fb.Maincamera = &view;
    fb.Weaponcamera = &weaponView;
    fb.Allweapons = guns;

    engine::SceneObject& chase = bullet.createChild("Followcamera");
    // To the right of the round, slightly above and behind it, as +Z is backwards here. That is
    // about 0.45 away, so the near plane has to stay far below the usual distances or the round
    // would be cut off.
    chase.transform().localPosition = {0.16f, 0.05f, 0.42f};
    auto& cam = chase.addComponent<engine::Camera>();
    cam.fieldOfView = 40.0f;
    cam.nearClip = 0.01f;
    cam.farClip = 400.0f;
    cam.depth = 4.0f;
    // Each term clears one layer's bit from the full mask. A layer added later is drawn by this
    // camera unless it is cleared here too.
    cam.cullingMask = engine::LayerMask::kEverything & ~(1u << PlayerLayers::kWeapon) &
                      ~(1u << PlayerLayers::kPlayer) & ~(1u << PlayerLayers::kMapOnly) &
                      ~(1u << PlayerLayers::kWeakpoint);
    fb.Followcamera = &cam;
    auto& dof = chase.addComponent<engine::DepthOfFieldEffect>();
    // In flight the round is the subject and the world streams past soft; the impact moves
    // the focus onto the dinosaur.
    dof.focalTransform = fb.Bullettransform;
    dof.focalSize = 0.25f;
    dof.aperture = 1.0f;
    dof.maxBlur = 3.5f;
    dof.setEnabled(false);
    fb.Depthoffieldref = &dof;
    auto& colour = chase.addComponent<engine::ColorAdjustEffect>();
    // The chase view takes over the look of the weapon camera's effect when there is one;
    // otherwise the effect keeps its defaults. The values are copied, so later changes there do
    // not reach this camera.
    if (auto* xray = weaponView.object().getComponent<engine::ColorAdjustEffect>()) {
        colour.saturation = xray->saturation;
        colour.contrast = xray->contrast;
        colour.brightness = xray->brightness;
        colour.tint = xray->tint;
    }
    colour.setEnabled(false);

    // Hung on the rig and not on the bullet, so the smoke stays at the muzzle when the round
    // leaves. It starts 0.04 ahead: with the fixed point's z of -0.9 that is -0.94.
    fb.Fireparticle = &smoke(rig, muzzle + vec3(0.0f, 0.0f, -0.04f));

    // The four sounds are synthesised on the first build and reused by later ones.
    static const auto shot = engine::AudioSynth::gunshot("Finalshot", 77u);
    static const auto impact = engine::AudioSynth::bulletImpact("Finalimpact", 78u);
    static const auto air = engine::AudioSynth::whoosh("Finalwhoosh", 1.5f, 79u);
    static const auto scream = engine::AudioSynth::roar("Finalscream", 2.2f, 62.0f, 80u);
    // The order counts: the shot is at index 0, the impact at 1.
    fb.Clips = {shot, impact};
    fb.Source = &source;
    // A source of its own, so the looping rush and the boom can play together; as a child of the
    // bullet it travels along.
    engine::SceneObject& rush = bullet.createChild("Whoosh");
    auto& whoosh = rush.addComponent<engine::AudioSource>();
    whoosh.setClip(air);
    whoosh.loop = true;
    whoosh.volume = 0.4f;
    fb.Whooshsource = &whoosh;
    engine::SceneObject& voice = rig.createChild("Dinoscream");
    auto& roar = voice.addComponent<engine::AudioSource>();
    roar.setClip(scream);
    roar.volume = 0.9f;
    fb.Dinoscreamsoundsource = &roar;

    // What of the HUD is not among the controls: the mission's top bar.
    for (engine::Transform* t = control.Targettext ? &control.Targettext->object().transform()
                                                   : nullptr;
         t; t = t->parent())
        if (t->object().name == "Topbar") {
            fb.Hudobjects.push_back(&t->object());
            break;
        }

    // Switched off last, once all references are in place; everything beneath goes inactive with
    // it.
    rig.setActive(false);
    return rig;
}

}  // namespace content
