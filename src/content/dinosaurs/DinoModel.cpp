/*
 * Builds an animal's body from primitive shapes, sized by the species' length and hip height and
 * varied by its feature tags. buildDinoBody first lays out a tree of bones and collects shapes for
 * each bone in a Rig, then adds hit boxes, and last bakes the shapes of each bone into one mesh.
 * Parents must exist before their children, and baking must follow the last added shape. Meshes
 * and materials are cached per species, while bones, boxes and renderers are made anew for each
 * animal. Forward is -Z, up is +Y, and "L" lies on the -X side.
 */
#include "content/dinosaurs/DinoModel.h"

#include <algorithm>
#include <cmath>
#include <map>

#include "content/theme/ThemePlayer.h"
#include "platform/engine/core/Scene.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/engine/physics/BoxCollider.h"
#include "platform/engine/render/Material.h"
#include "platform/engine/render/MeshBuilder.h"
#include "platform/engine/render/MeshRenderer.h"

namespace content {
namespace {

using engine::MeshBuilder;
using Part = MeshBuilder::Part;
using Plan = SpeciesDef::Plan;

// Indexes into the material lists of DinoLook. Both lists there are written in this order, so a
// new slot needs an entry in each and a higher kSlots.
enum Slot { Skin = 0, Belly = 1, Accent = 2, Organ = 3 };
constexpr int kSlots = 4;

// The shared shapes have unit size, so the scale given to a part is its real measure: for this
// sphere, the three radii.
const std::shared_ptr<engine::Mesh>& sphere() {
    static auto m = MeshBuilder::sphere(1.0f, 10, 7);
    return m;
}
const std::shared_ptr<engine::Mesh>& cone() {
    static auto m = MeshBuilder::cone(1.0f, 1.0f, 6);
    return m;
}
const std::shared_ptr<engine::Mesh>& blade() {
    // A flat triangle-ish blade for plates, sails, wings and crests.
    static auto m = MeshBuilder::cone(1.0f, 1.0f, 3);
    return m;
}
// With a radius of 0.5 the sideways scale of a limb is its diameter, which is why segment() passes
// radius * 2.
const std::shared_ptr<engine::Mesh>& limb() {
    static auto m = MeshBuilder::capsule(0.5f, 1.0f, 6, 2);
    return m;
}

/// The pieces of one bone's mesh, in the bone's own frame.
struct Piece {
    std::vector<Part> parts;
    void add(const std::shared_ptr<engine::Mesh>& mesh, glm::vec3 at, glm::vec3 euler,
             glm::vec3 size, int slot, glm::vec4 colour = glm::vec4(1.0f)) {
        parts.push_back({mesh, MeshBuilder::trs(at, euler, size), colour, slot});
    }
    /// An ellipsoid with radii `r`.
    void blob(glm::vec3 at, glm::vec3 r, int slot = Skin, glm::vec3 euler = glm::vec3(0.0f)) {
        add(sphere(), at, euler, r, slot);
    }
    /// A cone from `base` pointing along `euler` (cone axis is +Y), `radius` wide and `len` long.
    void spike(glm::vec3 base, glm::vec3 euler, float radius, float len, int slot = Accent) {
        // The inner matrix moves the cone up by half its length before the outer one turns it, so
        // it pivots on its base and not on its middle. An euler X of -90 then points it forward,
        // and positive X tilts it backward.
        glm::mat4 m = MeshBuilder::trs(base, euler) *
                      MeshBuilder::trs({0.0f, len * 0.5f, 0.0f}, {}, {radius, len, radius});
        parts.push_back({cone(), m, glm::vec4(1.0f), slot});
    }
    /// A limb segment hanging from the bone's origin down to -`len` along Y.
    void segment(float len, float radius, int slot = Skin) {
        add(limb(), {0.0f, -len * 0.5f, 0.0f}, {}, {radius * 2.0f, len + radius, radius * 2.0f},
            slot);
    }
    /// A thin upright rounded panel (plate, sail, crest) of `height` and `width` along Z, half
    /// sunk into what it stands on.
    void fin(glm::vec3 base, float height, float width, float thickness, int slot,
             float lean = 0.0f) {
        // The ellipsoid has a vertical radius of 0.65 and its centre at 0.35 of the height. A fin
        // of height 1 thus reaches from -0.3 to 1.0, and the lower part hides the seam with the
        // body.
        glm::mat4 m = MeshBuilder::trs(base, {lean, 0.0f, 0.0f}) *
                      MeshBuilder::trs({0.0f, height * 0.35f, 0.0f}, {},
                                       {thickness, height * 0.65f, width * 0.5f});
        parts.push_back({sphere(), m, glm::vec4(1.0f), slot});
    }
};

// Working state of one buildDinoBody call. It points at that call's locals and arguments, so it
// must not outlive it. `bones` finds an object by its bone name, and `pieces` gathers shapes under
// the same names until bake().
struct Rig {
    engine::Scene* scene;
    const SpeciesDef* s;
    DinoBody* body;
    const DinoLook* look;
    std::map<std::string, engine::SceneObject*> bones;
    std::map<std::string, Piece> pieces;

    // `at` and `euler` are relative to the parent bone. An unknown parent makes bones.at() throw,
    // so bones have to be made from the root outward.
    engine::SceneObject& bone(const std::string& name, const std::string& parent, glm::vec3 at,
                              glm::vec3 euler = glm::vec3(0.0f)) {
        engine::SceneObject& o = scene->createObject(name, bones.at(parent));
        o.transform().localPosition = at;
        o.transform().setLocalEulerAngles(euler);
        bones[name] = &o;
        return o;
    }
    // Makes an empty piece on first use. References stay good while other pieces are added, as
    // std::map doesn't move its elements; the code below holds several at a time. Each name used
    // must also be a bone, or bake() throws.
    Piece& piece(const std::string& name) { return pieces[name]; }

    // Adds a box as a child of the bone, so it follows the pose. The tag depends on the name
    // alone: just "Head" gets the head tag, while the brain box inside it is tagged "Hitbox".
    void hitbox(const std::string& boneName, const std::string& name, int part, glm::vec3 centre,
                glm::vec3 size) {
        engine::SceneObject& o = scene->createObject(name, bones.at(boneName));
        o.tag = name == "Head" ? "Head" : "Hitbox";
        o.transform().localPosition = centre;
        o.addComponent<engine::BoxCollider>().size = size;
        body->boxes.push_back({&o, part});
        if (part == 4) {
            // The visible marker is the weak point's first child.
            engine::SceneObject& marker = scene->createObject("Marker", &o);
            marker.setLayer(PlayerLayers::kWeakpoint);  // drawn over the body by its own camera
            // The marker's radius is 0.45 of the longest edge, so on a cube of 1 m it is 0.9 m
            // across and stays just inside the box.
            float r = std::max({size.x, size.y, size.z}) * 0.45f;
            marker.transform().localScale = glm::vec3(r);
            marker.addComponent<engine::MeshRenderer>(sphere(), look->marker);
            body->weakpoints.push_back(&o);
        }
    }

    // Turns each bone's collected shapes into one mesh with a renderer. Shapes added after this
    // call would not appear.
    void bake() {
        for (auto& [name, p] : pieces) {
            if (p.parts.empty()) continue;
            // Every bone mesh carries all four slots, so slot j means the same everywhere.
            for (int slot = 0; slot < kSlots; ++slot)
                p.add(sphere(), glm::vec3(0.0f), {}, glm::vec3(1e-4f), slot);
            // A species' body never changes: every animal of it shares its bone meshes.
            static std::map<std::string, std::shared_ptr<engine::Mesh>> meshes;
            // The first animal of a species decides the mesh; later ones find it here and their
            // own parts go unused. Shapes must therefore depend on the species alone, never on the
            // single animal.
            auto& mesh = meshes[s->name + "_" + name];
            if (!mesh) {
                mesh = MeshBuilder::flatShaded(*MeshBuilder::merge(p.parts));
                mesh->name = s->name + "_" + name;
            }
            // The renderer starts with one material and is then given all four, one for each slot.
            // As `pieces` is sorted, body->renderers comes out in alphabetical order of the bone
            // names, not in build order.
            auto& r = bones.at(name)->addComponent<engine::MeshRenderer>(mesh, look->normal[0]);
            r.setSharedMaterials(look->normal);
            body->renderers.push_back(&r);
        }
    }
};

std::shared_ptr<engine::Material> plain(const std::string& name, glm::vec3 c) {
    auto m = engine::Material::make(name);
    m->setColor(glm::vec4(c, 1.0f));
    return m;
}

// See-through material for the x-ray look. The body colour also glows at 35% strength, and a pale
// blue rim keeps the outline readable at low alpha.
std::shared_ptr<engine::Material> ghost(const std::string& name, glm::vec3 c, float alpha) {
    auto m = engine::Material::make(name);
    m->setColor(glm::vec4(c, alpha));
    m->setTransparent(true);
    m->setColor("_EmissionColor", glm::vec4(c * 0.35f, 1.0f));
    m->setColor("_RimColor", glm::vec4(0.55f, 0.95f, 1.0f, 1.0f));
    m->setFloat("_RimPower", 1.6f);
    return m;
}

}  // namespace

// Makes the materials of a species once and returns a reference that stays valid, since map
// elements don't move. A filled `normal` list marks the entry as ready. `normal` and `xray` match
// slot by slot, so a renderer can change looks by swapping its whole list.
const DinoLook& dinoLook(const SpeciesDef& s) {
    static std::map<std::string, DinoLook> looks;
    DinoLook& l = looks[s.name];
    if (!l.normal.empty()) return l;
    // In the normal look the organ slot gets a ghost with alpha 0 and no colour, so the organs are
    // part of the mesh without being painted on the body.
    l.normal = {plain(s.name + "_Skin", s.skin), plain(s.name + "_Belly", s.belly),
                plain(s.name + "_Accent", s.accent),
                ghost(s.name + "_Organs", glm::vec3(0.0f), 0.0f)};
    // Opaque, unlit white lets the tint stored with each organ part come through: pink for the
    // brain, red for the heart.
    auto organs = engine::Material::make(s.name + "_Organs_Xray");
    organs->unlit = true;
    organs->setColor(glm::vec4(1.0f));
    l.xray = {ghost(s.name + "_Skin_Xray", {0.20f, 0.55f, 0.85f}, 0.22f),
              ghost(s.name + "_Belly_Xray", {0.30f, 0.70f, 0.90f}, 0.26f),
              ghost(s.name + "_Accent_Xray", {0.15f, 0.40f, 0.70f}, 0.30f), organs};
    l.marker = engine::Material::make(s.name + "_Weakpoint");
    l.marker->unlit = true;
    l.marker->setColor({1.0f, 0.80f, 0.15f, 1.0f});
    return l;
}

// Adds the model below `owner` in its rest pose and returns raw pointers to its renderers, boxes,
// weak points and head, all of which live in the scene. Feature tags only add shapes or scale
// numbers; the plan decides which limbs exist.
DinoBody buildDinoBody(engine::Scene& scene, engine::SceneObject& owner, const SpeciesDef& s) {
    DinoBody body;
    Rig rig{&scene, &s, &body, &dinoLook(s), {}, {}};
    const float L = s.length, H = s.hip;
    const Plan plan = s.plan;
    const bool biped = plan == Plan::Biped, flyer = plan == Plan::Flyer;
    const bool longneck = plan == Plan::Longneck, quad = plan == Plan::Quadruped;

    // Proportions along the body, in metres.
    float bodyLen = L * (biped ? 0.26f : quad ? 0.36f : longneck ? 0.26f : 0.30f);
    float tailLen = L * (biped ? 0.44f : quad ? 0.38f : longneck ? 0.36f : 0.08f);
    float neckLen = L * (biped ? 0.09f : quad ? 0.06f : longneck ? 0.30f : 0.12f);
    float headLen = L * (biped ? 0.11f : quad ? 0.10f : longneck ? 0.035f : 0.22f);
    // girth is a radius, not a circumference: a 10 m biped gets 0.65, a trunk about 1.3 m thick.
    // Most shapes below are sized from it, so changing it alters limbs, boxes and plates alike.
    float girth = L * (biped ? 0.065f : quad ? 0.085f : longneck ? 0.06f : 0.1f);
    // The comma keeps both changes under the if. Tags multiply in turn, so a 10 m biped with a big
    // head has a headLen of 1.595 instead of 1.1.
    if (s.has("bighead")) headLen *= 1.45f, girth *= 1.15f;
    if (s.has("longsnout")) headLen *= 1.3f;
    if (s.has("armour")) girth *= 1.1f;
    if (s.has("sprawl")) girth *= 0.8f;
    // width stretches the trunk sideways and flat squashes it in height. Armour is tested first
    // and wins over sprawl when a species has both.
    float width = s.has("armour") ? 1.5f : s.has("sprawl") ? 1.1f : 1.0f;
    float flat = s.has("armour") ? 0.75f : 1.0f;

    // Named after the species because bone paths begin with that name. In the rig it is called
    // "model", the parent of the root bone.
    engine::SceneObject& model = scene.createObject(s.name, &owner);
    rig.bones["model"] = &model;
    float hipY = flyer ? H + 0.2f : H;
    rig.bone("root", "model", {0.0f, hipY, 0.0f});
    // Sits at the same point as the root but carries the tail and hind legs, while the spine hangs
    // from the root. The spine can therefore bend without dragging the hind legs along.
    rig.bone("pelvis", "root", {0.0f, 0.0f, 0.0f});

    // Spine from the hips forward (-Z); the long-neck rises toward its tall shoulders.
    float seg = bodyLen / 5.0f;
    // Height gained at each of the four joints after spine0, so a long-neck's shoulders end 0.32
    // of the hip height above its hips.
    float rise = longneck ? H * 0.08f : biped ? girth * 0.05f : 0.0f;
    std::string parent = "root";
    for (int i = 0; i < 5; ++i) {
        std::string name = "spine" + std::to_string(i);
        rig.bone(name, parent, i == 0 ? glm::vec3(0.0f) : glm::vec3(0.0f, rise, -seg));
        // Belly sags in the middle, chest deepest for bipeds.
        float t = static_cast<float>(i) / 4.0f;
        // For a biped the factor runs from 0.85 at the hips through 1.15 in the middle to 0.95 at
        // the chest; other plans go 0.9, 1.1, 0.9.
        float r = girth * (biped ? 0.85f + 0.25f * std::sin(t * 3.14159f) + 0.1f * t
                                 : 0.9f + 0.2f * std::sin(t * 3.14159f));
        Piece& p = rig.piece(name);
        // Long overlapping shells on every other bone read as one body, not as rings.
        if (i == 2)
            p.blob({0.0f, 0.0f, -seg * 0.5f},
                   {girth * width * 1.08f, girth * flat * 1.08f, bodyLen * 0.58f});
        else if (i % 2 == 0)
            p.blob({0.0f, 0.0f, -seg * 0.5f}, {r * width * 0.9f, r * flat * 0.9f, seg * 1.4f});
        // The belly's centre lies 0.45 r down and its vertical radius is 0.55 r, so with flat at 1
        // its underside ends at depth r.
        p.blob({0.0f, -r * 0.45f * flat, -seg * 0.5f},
               {r * width * 0.8f, r * 0.55f * flat, seg * 0.8f}, Belly);
        parent = name;
    }

    // Neck and head.
    float neckPitch = longneck ? 58.0f : biped ? 16.0f : flyer ? 22.0f : -6.0f;
    // A positive pitch lifts the forward direction, so 58 degrees raises a long-neck's neck
    // steeply and the quadruped's -6 lowers it a little.
    float nseg = neckLen / 4.0f;
    rig.bone("neck0", "spine4", {0.0f, girth * 0.3f, -seg}, {neckPitch, 0.0f, 0.0f});
    // For the long-neck each of the three later joints takes back 3 degrees, which bends the neck
    // into a slight curve ending at 49 degrees. Other plans keep a straight neck.
    for (int i = 1; i < 4; ++i)
        rig.bone("neck" + std::to_string(i), "neck" + std::to_string(i - 1), {0.0f, 0.0f, -nseg},
                 {longneck ? -3.0f : 0.0f, 0.0f, 0.0f});
    for (int i = 0; i < 4; ++i) {
        float t = static_cast<float>(i) / 3.0f;
        float r = girth * (longneck ? 0.55f - 0.25f * t : flyer ? 0.3f : 0.6f - 0.15f * t);
        rig.piece("neck" + std::to_string(i))
            .blob({0.0f, 0.0f, -nseg * 0.5f}, {r, r, nseg * 0.75f + r * 0.3f});
    }
    // The head levels out again whatever the neck's angle.
    float headPitch = -(neckPitch - (longneck ? 9.0f : 0.0f));
    // Only 85% of the neck's angle is undone, leaving the head slightly raised: a biped's 16
    // degrees become 2.4, and a long-neck's 49 become about 7.
    engine::SceneObject& headBone =
        rig.bone("head", "neck3", {0.0f, 0.0f, -nseg}, {headPitch * 0.85f, 0.0f, 0.0f});
    body.head = &headBone;
    // Head radius, the larger of a share of the girth and a share of the head length, so that
    // neither a thin body nor a short head makes it vanish. For a plain 10 m biped that is 0.3575
    // against 0.308. The bighead tag then replaces the result outright.
    float hr = std::max(girth * (longneck ? 0.4f : 0.55f), headLen * 0.28f);
    if (s.has("bighead")) hr = headLen * 0.34f;
    Piece& head = rig.piece("head");
    // Sets how deep the muzzle is. With the 0.25 added below, a long snout is 0.43 of the head
    // radius, a beak 0.8 and others 0.55; longsnout wins over beak.
    float snout = s.has("longsnout") ? 0.18f : s.has("beak") ? 0.55f : 0.3f;
    head.blob({0.0f, 0.0f, -headLen * 0.4f}, {hr * 0.85f, hr, headLen * 0.55f});
    head.blob({0.0f, -hr * 0.15f, -headLen * 0.8f}, {hr * 0.6f * (s.has("duckbill") ? 1.3f : 1.0f),
                                                     hr * (snout + 0.25f), headLen * 0.38f});
    // Eyes.
    for (float side : {-1.0f, 1.0f})
        head.blob({side * hr * 0.72f, hr * 0.35f, -headLen * 0.42f}, glm::vec3(hr * 0.16f), Accent);
    // A bone of its own, hinged low near the back of the skull, so that it can turn apart from the
    // head.
    rig.bone("jaw", "head", {0.0f, -hr * 0.45f, -headLen * 0.1f}, {});
    Piece& jaw = rig.piece("jaw");
    jaw.blob({0.0f, -hr * 0.1f, -headLen * 0.5f}, {hr * 0.55f, hr * 0.3f, headLen * 0.5f}, Belly);

    // Unrotated spikes point up, so the teeth stand on the lower jaw, five a side from 0.25 to
    // 0.81 of the head length.
    if (s.has("teeth"))
        for (int i = 0; i < 5; ++i)
            for (float side : {-1.0f, 1.0f})
                jaw.spike({side * hr * 0.4f, hr * 0.1f, -headLen * (0.25f + 0.14f * i)}, {},
                          hr * 0.06f, hr * 0.28f, Belly);
    // Horned species and flyers get a beak without having the tag. The flyer's is thinner but as
    // long as the whole head.
    if (s.has("beak") || s.has("horns") || flyer)
        head.spike({0.0f, -hr * 0.1f, -headLen * 1.05f}, {-90.0f, 0.0f, 0.0f},
                   hr * (flyer ? 0.22f : 0.4f), headLen * (flyer ? 1.0f : 0.35f), Accent);
    if (s.has("crest")) {
        // As in spike(), the inner shift puts one end of the crest at the pivot before the 62
        // degree tilt sends it up and back.
        glm::mat4 m = MeshBuilder::trs({0.0f, hr * 0.7f, -headLen * 0.3f}, {62.0f, 0.0f, 0.0f}) *
                      MeshBuilder::trs({0.0f, headLen * 0.6f, 0.0f}, {},
                                       {hr * 0.5f, headLen * 1.35f, hr * 0.5f});
        head.parts.push_back({limb(), m, glm::vec4(1.0f), Accent});
    }
    if (s.has("twincrest"))
        for (float side : {-1.0f, 1.0f})
            head.fin({side * hr * 0.3f, hr * 0.6f, -headLen * 0.4f}, hr * 1.1f, headLen * 0.9f,
                     hr * 0.08f, Accent, -8.0f);
    if (s.has("domecrest"))
        head.blob({0.0f, hr * 0.9f, -headLen * 0.45f}, glm::vec3(hr * 0.55f), Accent);
    if (s.has("backcrest")) {
        // The inner turn of 90 degrees about Y swaps the blade's wide and thin sides, so its edge
        // faces forward and the flat sides look left and right.
        glm::mat4 m = MeshBuilder::trs({0.0f, hr * 0.4f, -headLen * 0.1f}, {75.0f, 0.0f, 0.0f}) *
                      MeshBuilder::trs({0.0f, headLen * 0.45f, 0.0f}, {0.0f, 90.0f, 0.0f},
                                       {headLen * 0.18f, headLen * 0.9f, hr * 0.15f});
        head.parts.push_back({blade(), m, glm::vec4(1.0f), Accent});
    }
    if (s.has("horns")) {
        // Multiplying the Z angle by the side mirrors it, so the two brow horns lean outward by 12
        // degrees while both point forward.
        for (float side : {-1.0f, 1.0f})
            head.spike({side * hr * 0.5f, hr * 0.7f, -headLen * 0.35f},
                       {-62.0f, 0.0f, side * -12.0f}, hr * 0.24f, headLen * 1.15f, Accent);
        head.spike({0.0f, hr * 0.25f, -headLen * 0.9f}, {-40.0f, 0.0f, 0.0f}, hr * 0.14f,
                   headLen * 0.3f, Accent);
    }
    if (s.has("frill")) {
        // A wide shield behind the skull, tilted up and back, with a darker rim.
        head.blob({0.0f, hr * 0.9f, headLen * 0.12f}, {hr * 2.0f, hr * 1.8f, hr * 0.18f}, Belly,
                  {-35.0f, 0.0f, 0.0f});
        head.blob({0.0f, hr * 0.88f, headLen * 0.16f}, {hr * 2.15f, hr * 1.92f, hr * 0.12f}, Accent,
                  {-35.0f, 0.0f, 0.0f});
    }
    // The brain glows inside the skull in the x-ray look.
    head.add(sphere(), {0.0f, hr * 0.3f, -headLen * 0.3f}, {}, glm::vec3(hr * 0.38f), Organ,
             {1.0f, 0.55f, 0.75f, 1.0f});

    // Tail from the hips backward (+Z), tapering; bipeds balance theirs in the air.
    float tseg = tailLen / 6.0f;
    parent = "pelvis";
    for (int i = 0; i < 6; ++i) {
        std::string name = "tail" + std::to_string(i);
        // Each joint adds its droop to the ones before it, so the tip of a quadruped's tail hangs
        // at 30 degrees, a long-neck's at 24 and a biped's at 12.
        float droop = biped ? 2.0f : quad ? 5.0f : longneck ? 4.0f : 0.0f;
        rig.bone(name, parent,
                 i == 0 ? glm::vec3(0.0f, 0.0f, girth * 0.4f) : glm::vec3(0.0f, 0.0f, tseg),
                 {droop, 0.0f, 0.0f});
        float t = static_cast<float>(i) / 5.0f;
        // Tapers from 0.8 of the girth at the base to 0.12 at the tip.
        float r = girth * (0.8f - 0.68f * t) * (flyer ? 0.5f : 1.0f);
        // Bones 1 and 3 get no shell here. The one on an even bone reaches from -0.6 to 2.4 tail
        // segments and so covers the next bone and overlaps the following shell; bone 5 gets a
        // short one to close the tip.
        if (i % 2 == 0 || i == 5)
            rig.piece(name).blob(
                {0.0f, 0.0f, tseg * (i == 5 ? 0.5f : 0.9f)},
                {r * (s.has("armour") ? 1.2f : 1.0f), r, tseg * (i == 5 ? 0.8f : 1.5f)});
        parent = name;
    }
    if (s.has("clubtail")) {
        rig.piece("tail5").blob({0.0f, 0.0f, tseg * 0.9f},
                                {girth * 0.75f, girth * 0.4f, girth * 0.55f}, Accent);
        for (float side : {-1.0f, 1.0f})
            rig.piece("tail5").blob({side * girth * 0.45f, 0.0f, tseg * 0.85f},
                                    glm::vec3(girth * 0.35f), Accent);
    }
    if (s.has("thagomizer"))
        for (int b = 4; b <= 5; ++b)
            for (float side : {-1.0f, 1.0f})
                rig.piece("tail" + std::to_string(b))
                    .spike({side * girth * 0.1f, girth * 0.1f, tseg * 0.4f},
                           {-20.0f, 0.0f, side * -55.0f}, girth * 0.07f, girth * 1.1f, Belly);
    if (s.has("feathers"))
        rig.piece("tail5").blob({0.0f, 0.0f, tseg * 0.9f},
                                {girth * 0.35f, girth * 0.12f, tseg * 0.9f}, Accent);

    // Dorsal features along spine and tail.
    if (s.has("plates")) {
        // names and heights run in parallel, eight entries each, and the loop relies on the tail
        // bones starting at index 5.
        const char* names[] = {"spine0", "spine1", "spine2", "spine3",
                               "spine4", "tail0",  "tail1",  "tail2"};
        float heights[] = {1.15f, 1.2f, 1.05f, 0.85f, 0.6f, 1.0f, 0.75f, 0.5f};
        for (int i = 0; i < 8; ++i) {
            bool tail = i >= 5;
            for (float side : {-1.0f, 1.0f}) {
                // Spine segments run toward -Z and tail segments toward +Z, hence the sign. Left
                // plates stand at 0.3 of a segment and right ones at 0.75, which gives two
                // staggered rows.
                float z = (tail ? tseg : -seg) * (side < 0 ? 0.3f : 0.75f);
                rig.piece(names[i]).fin({side * girth * 0.12f, girth * 0.7f, z}, girth * heights[i],
                                        girth * 0.9f * heights[i], girth * 0.05f, Belly, 0.0f);
            }
        }
    }
    if (s.has("sail")) {
        // One tall membrane over the back, highest over the middle of the body.
        bool tall = s.has("sprawl");  // the finback's sail towers over its low body
        // The back height at the end of this function has its own factors for a sail. A taller
        // sail needs those raised too, or the health bar sinks into it.
        float h = girth * (tall ? 3.7f : 3.4f);
        rig.piece("spine2").fin({0.0f, girth * 0.5f, -seg * 0.3f}, h,
                                bodyLen * (tall ? 1.4f : 1.25f), girth * 0.07f, Accent);
    }
    if (s.has("armour")) {
        for (int i = 0; i < 5; ++i)
            for (float side : {-1.0f, 1.0f}) {
                Piece& p = rig.piece("spine" + std::to_string(i));
                // Turning the spike 80 degrees about Z, mirrored by side, lays it nearly flat so
                // that it sticks out of the flank.
                p.spike({side * girth * width * 0.95f, 0.0f, -seg * 0.5f},
                        {0.0f, 0.0f, side * -80.0f}, girth * 0.12f, girth * 0.45f, Accent);
                p.blob({side * girth * 0.45f, girth * 0.72f, -seg * 0.5f}, glm::vec3(girth * 0.16f),
                       Accent);
            }
    }
    if (s.has("stripes"))
        for (int i = 0; i < 5; ++i)
            rig.piece("spine" + std::to_string(i))
                .blob({0.0f, girth * 0.55f, -seg * 0.5f},
                      {girth * 0.75f * width, girth * 0.35f, seg * 0.18f}, Accent);

    // Legs: hind legs from the hips, fore legs from the chest.
    float legR = girth *
                 (biped      ? 0.34f
                  : longneck ? 0.5f
                             : 0.42f) *
                 (s.has("bighead") ? 1.1f : 1.0f);
    // A biped's two leg parts add up to 1.02 of the hip height, a little more than the height
    // itself, because the bent knee shortens the reach. Straight-legged plans need exactly 1.
    float thigh = H * (biped ? 0.52f : 0.5f), shin = H * (biped ? 0.5f : 0.5f);
    // A flyer's legs are only half as long as its hip height and hang below the body.
    if (flyer) thigh = shin = H * 0.25f;
    float legOut = girth * width * (s.has("sprawl") ? 1.0f : 0.7f);
    float splay = s.has("sprawl") ? 38.0f : 0.0f;
    for (float side : {-1.0f, 1.0f}) {
        std::string sfx = side < 0 ? "L" : "R";
        // Bipeds stand on bent legs: thigh forward, shin back.
        float kneeA = biped ? 24.0f : 0.0f;
        rig.bone("thigh" + sfx, "pelvis", {side * legOut, -girth * 0.2f, 0.0f},
                 {kneeA, 0.0f, side * splay});
        rig.bone("shin" + sfx, "thigh" + sfx, {0.0f, -thigh, 0.0f},
                 {-kneeA * 1.9f, 0.0f, side * -splay * 1.6f});
        // The three angles of a leg cancel, which keeps the foot level: 24 - 45.6 + 21.6 = 0 for a
        // biped's bend, and 38 - 60.8 + 22.8 = 0 for a sprawling splay. Changing one factor means
        // changing another.
        rig.bone("foot" + sfx, "shin" + sfx, {0.0f, -shin, 0.0f},
                 {kneeA * 0.9f, 0.0f, side * splay * 0.6f});
        Piece& t = rig.piece("thigh" + sfx);
        t.segment(thigh, legR * (biped ? 1.7f : 1.35f));
        // The haunch: a heavy muscle where the leg meets the hips.
        t.blob({0.0f, -thigh * 0.2f, 0.0f},
               {legR * 1.9f, thigh * 0.45f, legR * (biped ? 2.6f : 2.0f)});
        rig.piece("shin" + sfx).segment(shin, legR);
        Piece& f = rig.piece("foot" + sfx);
        f.blob({0.0f, -legR * 0.2f, -legR * 0.8f}, {legR * 1.1f, legR * 0.45f, legR * 1.8f});
        if (s.has("sickle"))
            f.spike({0.0f, 0.0f, -legR * 0.8f}, {-50.0f, 0.0f, 0.0f}, legR * 0.3f, legR * 2.2f,
                    Accent);
        // Other plans walk on their fore limbs, or for flyers let them hang, so these use the hind
        // leg's pattern without the knee bend. Bipeds get small arms instead.
        if (!biped) {
            float chestDrop = longneck ? -H * 0.05f : -girth * 0.3f;
            float foreH = H + rise * 4.0f + chestDrop;  // shoulder height above the ground
            // Splitting the full shoulder height in two lets the fore feet reach the ground
            // however high the chest sits. A long-neck with a hip of 4 has foreH 4 + 1.28 - 0.2 =
            // 5.08, so 2.54 for each part.
            float upper = foreH * 0.5f, lower = foreH * 0.5f;
            if (flyer) upper = lower = H * 0.22f;
            rig.bone("arm" + sfx, "spine4", {side * legOut * 0.95f, chestDrop, -seg * 0.6f},
                     {0.0f, 0.0f, side * splay});
            rig.bone("forearm" + sfx, "arm" + sfx, {0.0f, -upper, 0.0f},
                     {0.0f, 0.0f, side * -splay * 1.6f});
            rig.bone("hand" + sfx, "forearm" + sfx, {0.0f, -lower, 0.0f},
                     {0.0f, 0.0f, side * splay * 0.6f});
            rig.piece("arm" + sfx).segment(upper, legR * (longneck ? 1.3f : 1.3f));
            rig.piece("forearm" + sfx).segment(lower, legR * 0.95f);
            rig.piece("hand" + sfx)
                .blob({0.0f, -legR * 0.2f, -legR * 0.4f}, {legR, legR * 0.45f, legR * 1.2f});
        } else {
            // Full arm length, split evenly between upper arm and forearm. tinyarms wins over
            // forelimbs; with a hip of 3 the choices are 0.42, 1.14 and 0.75.
            float arm = s.has("tinyarms") ? H * 0.14f : H * (s.has("forelimbs") ? 0.38f : 0.25f);
            rig.bone("arm" + sfx, "spine4", {side * girth * 0.7f, -girth * 0.35f, -seg * 0.4f},
                     {40.0f, 0.0f, side * 10.0f});
            rig.bone("forearm" + sfx, "arm" + sfx, {0.0f, -arm * 0.5f, 0.0f}, {-60.0f, 0.0f, 0.0f});
            rig.bone("hand" + sfx, "forearm" + sfx, {0.0f, -arm * 0.5f, 0.0f}, {});
            rig.piece("arm" + sfx).segment(arm * 0.5f, legR * 0.55f);
            rig.piece("forearm" + sfx).segment(arm * 0.5f, legR * 0.4f);
            // Turned by 180 degrees, the cone points down from the wrist as a claw.
            rig.piece("hand" + sfx)
                .spike({0.0f, 0.0f, 0.0f}, {180.0f, 0.0f, 0.0f}, legR * 0.2f, legR * 0.7f, Accent);
            if (s.has("feathers"))
                rig.piece("forearm" + sfx)
                    .blob({side * legR * 0.3f, -arm * 0.25f, legR * 0.4f},
                          {legR * 0.12f, arm * 0.3f, legR * 1.0f}, Accent);
        }
        if (flyer) {
            // Wings: a membrane from the body to a long finger, folded slightly back.
            float span = s.wingspan * 0.5f;
            // buildDinosaur finds this bone by its full path through spine3 to attach the wing
            // boxes, so a new name or parent must be changed there as well.
            rig.bone("wing" + sfx, "spine3", {side * girth * 0.7f, girth * 0.3f, 0.0f},
                     {0.0f, side * -8.0f, 0.0f});
            // The outer part starts at 45% of the half span, 1.8 m out for a wingspan of 8. It is
            // a separate bone, so the wing can fold in the middle.
            rig.bone("wingtip" + sfx, "wing" + sfx, {side * span * 0.45f, 0.0f, 0.0f},
                     {0.0f, side * -12.0f, 0.0f});
            Piece& w = rig.piece("wing" + sfx);
            w.blob({side * span * 0.24f, 0.0f, span * 0.1f},
                   {span * 0.3f, girth * 0.06f, span * 0.11f}, Belly);
            w.add(limb(), {side * span * 0.22f, 0.0f, -seg * 0.1f}, {0.0f, 0.0f, 90.0f},
                  {girth * 0.18f, span * 0.45f, girth * 0.18f}, Skin);
            Piece& tip = rig.piece("wingtip" + sfx);
            tip.blob({side * span * 0.3f, 0.0f, span * 0.05f},
                     {span * 0.34f, girth * 0.05f, span * 0.06f}, Belly,
                     {0.0f, side * 14.0f, 0.0f});
            tip.add(limb(), {side * span * 0.28f, 0.0f, -seg * 0.1f}, {0.0f, 0.0f, 90.0f},
                    {girth * 0.12f, span * 0.55f, girth * 0.12f}, Accent);
        }
    }

    // Heart and lungs glow in the chest in the x-ray look.
    rig.piece("spine3").add(sphere(), {0.0f, -girth * 0.25f, -seg * 0.7f}, {},
                            glm::vec3(girth * 0.28f), Organ, {0.95f, 0.12f, 0.15f, 1.0f});
    // One lung on each side, tinted through the part colour. Together they reach 0.68 of the girth
    // to either side, which the single lung box below just encloses.
    for (float side : {-1.0f, 1.0f})
        rig.piece("spine2").add(sphere(), {side * girth * 0.38f, girth * 0.15f, -seg * 0.5f}, {},
                                {girth * 0.3f, girth * 0.36f, seg * 0.75f}, Organ,
                                {1.0f, 0.45f, 0.40f, 1.0f});

    // Hit boxes (Hitbox::Bodypart: 0 ordinary, 1 brain, 2 lungs, 3 heart, 4 weak point).
    rig.hitbox("head", "Head", 0, {0.0f, 0.0f, -headLen * 0.5f},
               {hr * 1.8f, hr * 2.0f, headLen * 1.2f});
    // Lies inside the head box, at the same centre as the visible brain and slightly larger than
    // it: 0.8 against 0.76 of the head radius. Moving an organ means moving its box too.
    rig.hitbox("head", "Brain", 1, {0.0f, hr * 0.3f, -headLen * 0.3f}, glm::vec3(hr * 0.8f));
    rig.hitbox("spine2", "Lungs", 2, {0.0f, girth * 0.15f, -seg * 0.5f},
               {girth * 1.4f, girth * 0.8f, seg * 1.4f});
    rig.hitbox("spine3", "Heart", 3, {0.0f, -girth * 0.25f, -seg * 0.7f}, glm::vec3(girth * 0.6f));
    // Few, long boxes: every box is a collider the physics step moves with the pose.
    rig.hitbox("spine1", "Hitbox", 0, {0.0f, 0.0f, -seg * 0.5f},
               {girth * 2.0f * width, girth * 2.0f * flat, seg * 3.1f});
    // Together with the box on spine1 this covers the trunk. Counted in segments from the hips,
    // that one runs from about 0 to 3 and this one from about 2.5 to 5, so they overlap and leave
    // no gap between them.
    rig.hitbox("spine3", "Hitbox", 0, {0.0f, 0.0f, -seg * 0.75f},
               {girth * 2.0f * width, girth * 2.0f * flat, seg * 2.6f});
    // Covers the middle half of the neck, from neck1 to neck3.
    rig.hitbox("neck1", "Hitbox", 0, {0.0f, 0.0f, -nseg},
               {girth * 1.1f, girth * 1.1f, nseg * 2.0f});
    // Covers the first three of the six tail segments; the thin end has no box.
    rig.hitbox("tail0", "Hitbox", 0, {0.0f, 0.0f, tseg * 1.5f},
               {girth * 1.3f, girth * 1.3f, tseg * 3.0f});
    for (const char* b : {"thighL", "thighR"})
        rig.hitbox(b, "Hitbox", 0, {0.0f, -thigh * 0.5f, 0.0f}, {legR * 3.0f, thigh, legR * 3.0f});
    // Edge of a weak point, never under 0.25 m, so that small species keep a target worth aiming
    // at: a girth of 0.2 would otherwise give 0.11.
    float wp = std::max(girth * 0.55f, 0.25f);
    // The three weak points sit on the left flank, the top of the neck and the outside of the
    // right thigh, so different views of the animal expose different ones. The flank cube is
    // centred at 0.9 of the half width and so stands out of the trunk box.
    rig.hitbox("spine2", "Weakpoint1", 4, {-girth * width * 0.9f, 0.0f, -seg * 0.5f},
               glm::vec3(wp));
    rig.hitbox("neck1", "Weakpoint2", 4, {0.0f, girth * 0.45f, -nseg}, glm::vec3(wp));
    rig.hitbox("thighR", "Weakpoint3", 4, {legR * 1.4f, -thigh * 0.4f, 0.0f}, glm::vec3(wp));

    rig.bake();

    // Top of the animal: the head for the long-neck, the dorsal features or the back otherwise.
    glm::vec3 top = headBone.transform().position() - owner.transform().position();
    // Estimate of the highest point of the back in girths above the hips. Plates reach 0.7 + 1.2 =
    // 1.9, so 2.0 clears them.
    float back = hipY + girth * (s.has("sail")     ? (s.has("sprawl") ? 5.4f : 4.2f)
                                 : s.has("plates") ? 2.0f
                                                   : 1.0f);
    // Measured from the owner's origin in the rest pose, since no animation has moved the bones
    // yet. Callers place the health bar by it.
    body.height = std::max(top.y + hr, back);
    return body;
}

}  // namespace content
