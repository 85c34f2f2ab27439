/*
 * Builds a playable gun as a small object tree: a set holding the ray origin, the gun with its
 * animated Pivot, and a casing template. One of two shooter classes is chosen by the gun's assault
 * flag, and both are then configured through their common Gunhandling base. The pose code finds
 * its targets by the paths "Pivot" and "Pivot/Body/Clip", so those child names and their nesting
 * must match what the builder creates. Materials, hand and flash meshes and sounds sit in
 * function-local caches shared by the guns. The set is switched off last, once the wiring is done.
 */
#include "content/theme/FirstPersonGuns.h"

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>
#include <glm/gtc/matrix_transform.hpp>
#include <map>

#include "content/menu/GunModels.h"
#include "content/menu/GunTable.h"
#include "content/theme/ThemePlayer.h"
#include "platform/engine/animation/Animator.h"
#include "platform/engine/animation/ClipPlayer.h"
#include "platform/engine/audio/AudioSource.h"
#include "platform/engine/audio/AudioSynth.h"
#include "platform/engine/core/Engine.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/physics/BoxCollider.h"
#include "platform/engine/physics/RigidBody.h"
#include "platform/engine/render/Camera.h"
#include "platform/engine/render/Material.h"
#include "platform/engine/render/MeshBuilder.h"
#include "platform/engine/render/MeshRenderer.h"
#include "player/weaponSway.h"
#include "weapon/Disableit.h"
#include "weapon/GenericShooter_Assault.h"
#include "weapon/RayCastFire_Assault.h"
#include "weapon/genericShooter.h"
#include "weapon/raycastfire.h"

namespace content {
namespace {

using engine::MeshBuilder;
using glm::vec3;
using glm::vec4;

constexpr float kPi = 3.14159265f;

// The cache key is the name alone. Colour and flags count only on the first call for a name; a
// later call with other values gets the first material back. A new look therefore needs a new
// name, and changing a returned material changes each gun that uses it.
std::shared_ptr<engine::Material> material(const std::string& name, vec4 colour, bool unlit = false,
                                           bool transparent = false) {
    static std::map<std::string, std::shared_ptr<engine::Material>> cache;
    auto& m = cache[name];
    if (m) return m;
    m = engine::Material::make(name);
    m->setColor(colour);
    m->unlit = unlit;
    m->setTransparent(transparent);
    return m;
}

/// A box from `a` to `b` with a square section of `width`, for forearms and fingers.
MeshBuilder::Part limb(vec3 a, vec3 b, float width, vec4 colour) {
    vec3 axis = b - a;
    float length = glm::length(axis);
    // The end points must differ, since a zero length would divide by zero here.
    vec3 z = axis / length;
    // The reference axis switches to X for a nearly vertical limb, because a cross product of two
    // almost parallel vectors is too short to normalize reliably.
    vec3 up = std::abs(z.y) > 0.9f ? vec3(1, 0, 0) : vec3(0, 1, 0);
    vec3 x = glm::normalize(glm::cross(up, z));
    vec3 y = glm::cross(z, x);
    glm::mat4 m(1.0f);
    // The columns are the limb's own axes, so the box's Z side runs from a to b, and the last
    // column puts its middle half way. For the right sleeve, (0.16, -0.30, 0.42) to (0.03, -0.07,
    // 0.16), the length is about 0.371 and the middle (0.095, -0.185, 0.29).
    m[0] = glm::vec4(x, 0.0f);
    m[1] = glm::vec4(y, 0.0f);
    m[2] = glm::vec4(z, 0.0f);
    m[3] = glm::vec4((a + b) * 0.5f, 1.0f);
    return {MeshBuilder::box({width, width, length}), m, colour, 0};
}

// Only the fore-grip position varies between guns, so the cache is keyed by it in thousandths, cut
// towards zero: -0.2505 gives key -250. Guns that fall on the same key share the mesh built for
// the first of them.
std::shared_ptr<engine::Mesh> handsMesh(float foregripZ) {
    static std::map<int, std::shared_ptr<engine::Mesh>> cache;
    auto& mesh = cache[static_cast<int>(foregripZ * 1000.0f)];
    if (mesh) return mesh;
    const vec4 sleeve{0.22f, 0.27f, 0.17f, 1.0f}, glove{0.16f, 0.12f, 0.09f, 1.0f};
    std::vector<MeshBuilder::Part> parts;
    // Right arm from below right to the trigger; left arm from below left to the fore-grip.
    parts.push_back(limb({0.16f, -0.30f, 0.42f}, {0.03f, -0.07f, 0.16f}, 0.085f, sleeve));
    parts.push_back(limb({0.03f, -0.07f, 0.16f}, {0.0f, -0.035f, 0.07f}, 0.06f, glove));
    parts.push_back(
        limb({-0.24f, -0.36f, 0.16f}, {-0.03f, -0.08f, foregripZ + 0.06f}, 0.085f, sleeve));
    parts.push_back(
        limb({-0.03f, -0.08f, foregripZ + 0.06f}, {0.0f, -0.04f, foregripZ}, 0.065f, glove));
    mesh = MeshBuilder::flatShaded(*MeshBuilder::merge(parts));
    return mesh;
}

std::shared_ptr<engine::Mesh> flashMesh() {
    static std::shared_ptr<engine::Mesh> mesh;
    if (mesh) return mesh;
    std::vector<MeshBuilder::Part> parts;
    // A star of three crossed cones and a bright core, pointing down -Z.
    for (int i = 0; i < 3; ++i)
        parts.push_back({MeshBuilder::cone(0.035f, 0.16f, 6),
                         MeshBuilder::trs({0, 0, -0.08f}, {-90.0f, 0.0f, 60.0f * i}), vec4(1), 0});
    parts.push_back({MeshBuilder::sphere(0.03f, 8, 6), glm::mat4(1.0f), vec4(1), 0});
    mesh = MeshBuilder::merge(parts);
    return mesh;
}

struct GunSounds {
    std::shared_ptr<engine::AudioClip> fire, reload, ready, empty;
};

// The seed follows from the gun's index, so a gun sounds the same on each run: index 2 gives seed
// 17, and 18 for the ready sound, which keeps it apart from the reload made by the same synth
// call. The returned reference stays good as more guns are added, because a std::map does not move
// its entries.
const GunSounds& sounds(int index) {
    static std::map<int, GunSounds> cache;
    auto it = cache.find(index);
    if (it != cache.end()) return it->second;
    GunSounds s;
    std::uint32_t seed = static_cast<std::uint32_t>(index) * 7u + 3u;
    s.fire = engine::AudioSynth::gunshot("Gunshot" + std::to_string(index), seed);
    s.reload = engine::AudioSynth::reloadClick("Reload" + std::to_string(index), seed);
    s.ready = engine::AudioSynth::reloadClick("Ready" + std::to_string(index), seed + 1u);
    s.empty = engine::AudioSynth::uiClick("Empty");
    return cache.emplace(index, std::move(s)).first->second;
}

// Gives null when the path is missing; the poses test for that and leave the gun as it is.
engine::Transform* find(engine::SceneObject& owner, const char* path) {
    engine::SceneObject* o = owner.find(path);
    return o ? &o->transform() : nullptr;
}

// Eases from 0 to 1 with a flat start and end; 0.25 gives about 0.156. The clamp matters to the
// callers, which pass values below 0 before a movement starts and above 1 after it has ended.
float smooth(float t) {
    t = std::clamp(t, 0.0f, 1.0f);
    return t * t * (3.0f - 2.0f * t);
}

/// Poses of the clip-animated sniper: the pivot carries recoil, dips for the reload and
/// rises when the gun is readied; the magazine slides back in half way through the reload.
engine::AnimationClip fireClip() {
    engine::AnimationClip c;
    c.name = "Fire";
    c.length = 0.55f;
    c.pose = [](engine::SceneObject& owner, float t) {
        engine::Transform* p = find(owner, "Pivot");
        if (!p) return;
        // The curve treats t as a fraction of the clip. The kick climbs straight to 1 over the
        // first 12 percent, then eases to 0 at t = 1, so the clip ends in the rest pose. At t =
        // 0.56 the kick is 0.5: the pivot sits 0.0375 back and is pitched 3.5 degrees.
        float kick = t < 0.12f ? t / 0.12f : 1.0f - smooth((t - 0.12f) / 0.88f);
        p->localPosition = {0.0f, 0.012f * kick, 0.075f * kick};
        p->setLocalEulerAngles({7.0f * kick, 0.0f, -1.5f * kick});
    };
    return c;
}

// The length sets only the clip's duration. The pose works in fractions of it, so its phases
// stretch along with the length.
engine::AnimationClip reloadClip(float length) {
    engine::AnimationClip c;
    c.name = "Reload";
    c.length = length;
    c.pose = [](engine::SceneObject& owner, float t) {
        engine::Transform* p = find(owner, "Pivot");
        if (!p) return;
        // The gun goes down in the first fifth, stays down while the magazine moves, and comes up
        // in the last fifth, ending at rest.
        float dip = t < 0.2f   ? smooth(t / 0.2f)
                    : t > 0.8f ? 1.0f - smooth((t - 0.8f) / 0.2f)
                               : 1.0f;
        p->localPosition = {-0.03f * dip, -0.07f * dip, 0.04f * dip};
        p->setLocalEulerAngles({-8.0f * dip, 12.0f * dip, 28.0f * dip});
        if (engine::Transform* clip = find(owner, "Pivot/Body/Clip")) {
            // In from below once it is shown again at half time.
            float in = smooth((t - 0.5f) / 0.18f);
            // Up to t = 0.5 the magazine is held 0.16 below its seat. At 0.59 it is 0.08 below,
            // and from 0.68 it is seated, before the gun starts to rise at 0.8.
            clip->localPosition = {0.0f, -0.16f * (1.0f - in), 0.0f};
        }
    };
    return c;
}

engine::AnimationClip readyClip() {
    engine::AnimationClip c;
    c.name = "Ready";
    c.length = 0.6f;
    c.pose = [](engine::SceneObject& owner, float t) {
        engine::Transform* p = find(owner, "Pivot");
        if (!p) return;
        // Starts at 1, with the gun 0.25 low and tilted by 25 degrees, and reaches 0 at the end,
        // which is the rest pose.
        float low = 1.0f - smooth(t);
        p->localPosition = {0.0f, -0.25f * low, 0.0f};
        p->setLocalEulerAngles({-25.0f * low, 0.0f, 0.0f});
    };
    return c;
}

/// The assault rifle's poses follow its animator's "AnimCount" rather than clips.
class Assaultpose : public engine::Behaviour {
    PRIMAL_COMPONENT(Assaultpose)
  public:
    // Set by the builder straight after the component is added; without it no pose is written.
    engine::Ref<GenericShooter_Assault> gun;
    void lateUpdate() override {
        engine::Transform* p = find(object(), "Pivot");
        if (!gun || !p) return;
        float dt = engine::Time::deltaTime();
        int count = gun->AnimCount();
        // The phase restarts only when the count changes. While the count stays the same, its pose
        // runs on to its end and holds there.
        if (count != last_) {
            last_ = count;
            phase_ = 0.0f;
        }
        phase_ += dt;
        // Count 1 is a kick that fades in 0.1 s, count 2 lowers the gun in 0.25 s and holds it,
        // count 3 raises it in 0.5 s, and other counts give the rest pose. At 0.125 s into count 2
        // the dip is 0.5, a roll of 11 degrees. Count 3 starts fully lowered, so it joins smoothly
        // once count 2 has run its 0.25 s.
        float kick = 0.0f, dip = 0.0f;
        if (count == 1) kick = 1.0f - smooth(phase_ / 0.1f);
        if (count == 2) dip = smooth(phase_ / 0.25f);
        if (count == 3) dip = 1.0f - smooth(phase_ / 0.5f);
        p->localPosition = {-0.02f * dip, 0.006f * kick - 0.06f * dip, 0.035f * kick};
        p->setLocalEulerAngles({3.0f * kick - 6.0f * dip, 8.0f * dip, 22.0f * dip});
        // Written for each count, so the magazine returns to its seat whenever count 3 is left
        // early. During count 3 it seats after 0.3 s, while the gun is still rising.
        if (engine::Transform* clip = find(object(), "Pivot/Body/Clip"))
            clip->localPosition = {
                0.0f, count == 3 ? -0.12f * (1.0f - smooth(phase_ / 0.3f)) : 0.0f, 0.0f};
    }

  private:
    int last_ = 0;
    float phase_ = 0.0f;
};

// One controller serves all assault rifles. A single Idle state is enough because the movement
// comes from Assaultpose, not from animator states.
std::shared_ptr<const engine::AnimatorController> assaultController() {
    static std::shared_ptr<const engine::AnimatorController> controller = [] {
        auto c = std::make_shared<engine::AnimatorController>("Assaultgun");
        c->addParameter("AnimCount", engine::AnimatorParameterType::Int);
        c->addState("Idle", 1.0f, true);
        return c;
    }();
    return controller;
}

// The casing hangs under the set, not under the gun, so it neither sways with the gun nor is
// caught by the recursive change to the weapon layer. It stays inactive and is handed to the
// shooter as its shell.
engine::SceneObject& casingTemplate(engine::SceneObject& parent) {
    engine::SceneObject& shell = parent.createChild("Shell");
    shell.tag = "Shell";
    shell.setLayer(PlayerLayers::kPlayer);
    static const auto mesh = MeshBuilder::cylinder(0.007f, 0.036f, 8);
    shell.addComponent<engine::MeshRenderer>(mesh, material("Brass", {0.86f, 0.66f, 0.28f, 1.0f}));
    shell.transform().setLocalEulerAngles({0.0f, 0.0f, 90.0f});
    auto& box = shell.addComponent<engine::BoxCollider>();
    box.size = {0.014f, 0.034f, 0.014f};
    auto& body = shell.addComponent<engine::RigidBody>();
    body.setMass(1.2f);
    body.setAngularDrag(0.2f);
    shell.addComponent<Disableit>().Timedelay = 1.6f;
    shell.setActive(false);
    return shell;
}

}  // namespace

// The index is not checked, so it must be a valid position in gunTable(). The order inside matters
// in two places: the gun's parts must exist before the second layer call, and the shooter must
// exist before the shared settings are written to it.
engine::SceneObject& buildFirstPersonGun(engine::SceneObject& weaponRoot, int index,
                                         engine::Camera& view, engine::Camera& weaponView,
                                         engine::SceneObject& player) {
    const GunDef& def = gunTable()[static_cast<std::size_t>(index)];
    engine::SceneObject& set = weaponRoot.createChild("Gunset" + std::to_string(index));

    // The ray origin sits on the view axis, so shots land under the crosshair however the
    // gun model sways.
    engine::SceneObject& rayfirer = set.createChild("Rayfirer");
    auto& resolver = rayfirer.addComponent<raycastfire>();
    resolver.Cam = &view;

    engine::SceneObject& gun = set.createChild("Gun");
    gun.setLayerRecursively(PlayerLayers::kWeapon);
    // Also handed to the shooter as its normal position, so the gun is built where the shooter
    // expects it at rest.
    const vec3 hip{0.2f, -0.17f, -1.0f};
    gun.transform().localPosition = hip;
    engine::SceneObject& pivot = gun.createChild("Pivot");

    // What the scope look hides: the gun's own model and its magazine.
    engine::SceneObject& body = pivot.createChild("Body");
    engine::SceneObject& model = body.createChild("Model");
    auto& renderer = model.addComponent<engine::MeshRenderer>();
    renderer.mesh = gunMesh(def);
    renderer.setSharedMaterials({material("Gunbody", vec4(1.0f)),
                                 def.infrared
                                     ? material("Infraredglass", {0.25f, 1.0f, 0.45f, 1.0f}, true)
                                     : material("Scopeglass", {0.35f, 0.55f, 1.0f, 1.0f}, true)});
    // The model lies along +X; held, its muzzle points down the view (-Z).
    model.transform().setLocalEulerAngles({0.0f, 90.0f, 0.0f});
    // Guns longer than 1.15 are shrunk to that length and shorter ones keep their size. A length
    // of 1.4 gives a scale of about 0.82 and a half length of 0.575; a length of 0.8 gives 1 and
    // 0.4. The lower limit of 0.1 keeps the division away from zero.
    float length = renderer.mesh->bounds().size().x;
    float shown = std::min(1.0f, 1.15f / std::max(length, 0.1f));
    model.transform().localScale = vec3(shown);
    float half = length * shown * 0.5f;

    // Clip is the part the poses move and Magazine carries the fixed offset. That lets a pose set
    // Clip to zero to seat the magazine without knowing where it belongs.
    engine::SceneObject& clip = body.createChild("Clip");
    engine::SceneObject& magazine = clip.createChild("Magazine");
    static const auto magazineMesh = MeshBuilder::box({0.035f, 0.13f, 0.07f});
    magazine.addComponent<engine::MeshRenderer>(magazineMesh,
                                                material("Magazine", {0.09f, 0.09f, 0.1f, 1.0f}));
    magazine.transform().localPosition = {0.0f, -0.07f, -0.02f};
    magazine.transform().setLocalEulerAngles({def.assault ? -14.0f : 0.0f, 0.0f, 0.0f});

    engine::SceneObject& hands = pivot.createChild("Hands");
    // The fore-grip lies ahead of the pivot, hence the minus sign. A half length of 0.4 puts the
    // left hand at -0.22.
    hands.addComponent<engine::MeshRenderer>(handsMesh(-std::min(half * 0.55f, 0.32f)),
                                             material("Hands", vec4(1.0f)));

    engine::SceneObject& muzzle = pivot.createChild("Muzzle");
    // Placed from the scaled half length, so the flash stays just ahead of the barrel for any gun
    // size: 0.575 gives -0.595.
    muzzle.transform().localPosition = {0.0f, 0.0f, -half - 0.02f};
    muzzle.addComponent<engine::MeshRenderer>(
        flashMesh(), material("Muzzleflash", {1.0f, 0.82f, 0.42f, 0.92f}, true, true));
    muzzle.addComponent<Disableit>().Timedelay = 0.05f;

    engine::SceneObject& port = pivot.createChild("Shellpos");
    // The ejection port on the right of the receiver, turned so the throw goes up and out to
    // the right, clear of the scope.
    port.transform().localPosition = {0.045f, 0.05f, 0.06f};
    port.transform().setLocalEulerAngles({-12.0f, 0.0f, -12.0f});
    // The first call ran before the pivot and its parts were created, so the layer is applied
    // again to reach them.
    gun.setLayerRecursively(PlayerLayers::kWeapon);

    engine::SceneObject& casing = casingTemplate(set);
    auto& sway = gun.addComponent<weaponSway>();
    sway.myCamera = &view.transform();
    // Steadier guns sway less.
    sway.maxrotate = 15.0f * (1.3f - 0.006f * static_cast<float>(def.stability));

    auto& fireSource = gun.addComponent<engine::AudioSource>();
    fireSource.volume = 0.9f;
    engine::SceneObject& general = gun.createChild("Gunsounds");
    auto& generalSource = general.addComponent<engine::AudioSource>();

    // Both branches must set this pointer, as the shared setup below dereferences it.
    Gunhandling* shooter = nullptr;
    if (def.assault) {
        auto& a = gun.addComponent<GenericShooter_Assault>();
        a.gunAnimator = &gun.addComponent<engine::Animator>(assaultController());
        gun.addComponent<Assaultpose>().gun = &a;
        rayfirer.addComponent<RayCastFire_Assault>();
        shooter = &a;
    } else {
        auto& s = gun.addComponent<genericShooter>();
        auto& clips = gun.addComponent<engine::ClipPlayer>();
        clips.addClip(fireClip());
        clips.addClip(reloadClip(1.7f));
        clips.addClip(readyClip());
        s.gunAnimation = &clips;
        shooter = &s;
    }
    Gunhandling& g = *shooter;
    g.normalposition = hip;
    g.aimposition = {0.0f, -0.085f, -0.6f};
    g.retractPos = {0.2f, -0.45f, -0.5f};
    g.speed = 1.6f;
    g.Cam = &view;
    // The scope narrows the view by the gun's magnification, a little tamed so a 16x rifle
    // still shows its target's surroundings.
    float magnification = std::max(1.5f, def.zoom * 0.6f);
    // Magnification divides the tangent of the half angle, not the angle, because image size
    // follows the tangent. A zoom of 10 becomes 6; with a normal view of 60 degrees the aimed view
    // would be about 11. Zooms below 2.5 are raised to a magnification of 1.5. The normal view is
    // read from the shooter, so any change to it must come before this line.
    float halfView = std::atan(std::tan(glm::radians(g.normalFOV * 0.5f)) / magnification);
    g.aimFOV = glm::degrees(2.0f * halfView);
    g.weaponcamera = &weaponView;
    g.ammoToReload = def.clip;
    g.currentammo = def.clip;
    g.ammo = def.reserve;
    // A rate of 8 gives a delay of 0.125. The rate must be above zero for the delay to be finite.
    g.DelayForShoot = 1.0f / def.fireRate;
    g.damage = static_cast<float>(def.damage);
    g.myAudioSource = &generalSource;
    g.fireAudioSource = &fireSource;
    const GunSounds& s = sounds(index);
    g.fireSound = s.fire;
    g.reloadSound = s.reload;
    g.readySound = s.ready;
    g.emptySound = s.empty;
    g.weaponRoot = &weaponRoot.transform();
    g.muzzle = &muzzle;
    g.shell = &casing;
    g.shellPos = &port.transform();
    g.shellejectdelay = def.assault ? 0.02f : 0.35f;
    g.clipShell = &clip;
    // Body holds the model and the magazine but not the hands, which is why the hands are passed
    // separately.
    g.GunMesh = &body;
    g.Hands = &hands;
    g.rayfirer = &rayfirer.transform();
    g.player = &player.transform();
    // Switched off on its own as well, so that activating the set does not show a flash.
    muzzle.setActive(false);
    set.setActive(false);
    return set;
}

}  // namespace content
