/*
 * Puts together playable creatures from a species definition: navigation agent, animator,
 * procedural poses, voice, body, health bar and map icon, then links them to the behaviour
 * component through plain pointers. Ground animals and flyers share the first steps of
 * buildDinosaur and then part, the flyer branch returning early. buildDinoBody supplies the
 * renderers, boxes and head that the later steps hand on, so it must run before them. The rescue
 * animal reuses the same body with a smaller controller and one box of its own. Sounds, icon
 * materials and the catalogue are kept in function statics and shared between creatures.
 */
#include "content/dinosaurs/DinoCatalogue.h"

#include <algorithm>
#include <map>

#include "content/dinosaurs/DinoAnimation.h"
#include "content/dinosaurs/DinoModel.h"
#include "content/dinosaurs/HuntSetup.h"
#include "dinosaurs/AIanimalcontainer.h"
#include "dinosaurs/AIbehaviour.h"
#include "dinosaurs/CheckMapobject.h"
#include "dinosaurs/Flyingdino.h"
#include "dinosaurs/Hitbox.h"
#include "dinosaurs/Rescueanimal.h"
#include "dinosaurs/Rescueanimalhitbox.h"
#include "platform/engine/animation/Animator.h"
#include "platform/engine/animation/AnimatorController.h"
#include "platform/engine/audio/AudioClip.h"
#include "platform/engine/audio/AudioSource.h"
#include "platform/engine/audio/AudioSynth.h"
#include "platform/engine/core/Scene.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/engine/navigation/NavMeshAgent.h"
#include "platform/engine/physics/BoxCollider.h"
#include "platform/engine/physics/RigidBody.h"
#include "platform/engine/render/Material.h"
#include "platform/engine/render/MeshBuilder.h"
#include "platform/engine/render/MeshRenderer.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/engine/ui/Ui.h"
#include "platform/engine/ui/UiImage.h"

namespace content {
namespace {

/// Locomotion loop, attack call, hurt and death cry.
const std::vector<std::shared_ptr<engine::AudioClip>>& dinoClips(const SpeciesDef& s) {
    // Keyed by species name. A new key starts as an empty vector, so emptiness means "not made
    // yet" and the clips are built on the first request only.
    static std::map<std::string, std::vector<std::shared_ptr<engine::AudioClip>>> cache;
    auto& clips = cache[s.name];
    if (!clips.empty()) return clips;
    // Two footfalls per stride, at the species' walking cadence.
    auto step =
        engine::AudioSynth::footstep(s.name + "_Step", static_cast<std::uint32_t>(s.index + 3));
    // Seconds for one full stride, longer for tall or slow animals: hip 2 and Walkspeed 2 give 1.7
    // s. The clamp keeps extreme species between 0.5 and 3 s, so the buffer length stays bounded.
    float stride = std::clamp(1.7f * s.hip / s.Walkspeed, 0.5f, 3.0f);
    std::size_t frames = static_cast<std::size_t>(stride * engine::AudioClip::kSampleRate);
    // Heavier steps for longer animals: 10 m gives 0.75, and from 16.25 m on the value stays at 1.
    float weight = std::clamp(0.35f + s.length * 0.04f, 0.35f, 1.0f);
    // Made with the other generated sounds when first needed, not in the scene's build.
    clips.push_back(
        std::make_shared<engine::AudioClip>(s.name + "_Locomotion", frames, [step, frames, weight] {
            // The lambda holds its captures by value because it may run after this function has
            // returned. The same step is added at the start and at half the stride. Samples are
            // summed, so a step longer than half a stride overlaps the next, and whatever passes
            // the end of the loop is cut off.
            std::vector<float> loop(frames, 0.0f);
            const std::vector<float>& one = step->samples();
            for (std::size_t start : {std::size_t(0), frames / 2})
                for (std::size_t i = 0; i < one.size() && start + i < frames; ++i)
                    loop[start + i] += one[i] * weight;
            return loop;
        }));
    // The hurt cry uses the same base raised by half. The numbers index * 7 + 1 and index * 7 + 2
    // differ between the two cries and between species with different indexes. The order of the
    // vector (locomotion, attack, hurt) is what users of Allclips see, so new clips belong at the
    // end.
    float base = 70.0f * s.pitch;
    clips.push_back(engine::AudioSynth::roar(s.name + "_Attack", 1.3f, base,
                                             static_cast<std::uint32_t>(s.index * 7 + 1)));
    clips.push_back(engine::AudioSynth::roar(s.name + "_Hurt", 0.8f, base * 1.5f,
                                             static_cast<std::uint32_t>(s.index * 7 + 2)));
    return clips;
}

// Builds a bar floating over `owner` and gives back two handles: the returned fill image, whose
// amount shows the health, and `barTransform`, the canvas itself, for moving or turning the whole
// bar. Both belong to a child of `owner`.
engine::UiImage& healthBar(engine::SceneObject& owner, float height, float length,
                           engine::Ref<engine::Transform>& barTransform) {
    // The canvas is 100 units wide, so width / 100 is the size of one unit: a 10 m animal gets a
    // 2.2 m bar at 0.022 per unit.
    float width = std::clamp(length * 0.22f, 0.8f, 3.5f);
    engine::Canvas& canvas =
        engine::Ui::makeWorldCanvas("Healthbar", {100.0f, 12.0f}, width / 100.0f, &owner);
    // The gap over the animal's top is at least 0.3 m and grows past 10 m of length, to 0.6 m at
    // 20 m.
    canvas.transform().localPosition = {0.0f, height + std::max(0.3f, length * 0.03f), 0.0f};
    engine::SceneObject& bar = canvas.object();
    engine::Ui::makePanel(bar, "Back", engine::UiPlacement::fill(), {0.05f, 0.05f, 0.05f, 0.75f})
        .raycastTarget = false;
    // The inset of 1.5 units leaves a dark frame of the back panel visible. The horizontal fill
    // method lets the bar be cut by its width without resizing the panel.
    engine::UiImage& fill =
        engine::Ui::makePanel(bar, "Fill", engine::UiPlacement::fill(1.5f, 1.5f, 1.5f, 1.5f),
                              {0.85f, 0.15f, 0.12f, 1.0f});
    fill.raycastTarget = false;
    fill.type = engine::UiImage::Type::Filled;
    fill.fillMethod = engine::UiImage::FillMethod::Horizontal;
    barTransform = &bar.transform();
    return fill;
}

engine::SceneObject& mapIcon(engine::Scene& scene, engine::SceneObject& owner, glm::vec4 colour) {
    static std::map<std::uint32_t, std::shared_ptr<engine::Material>> materials;
    // Packs the colour into 8 bits per channel, so icons of one colour share one material: (1,
    // 0.25, 0.2) becomes 255, 63, 51. Channels must lie in 0 to 1 or they spill into their
    // neighbours. Alpha is not part of the key, so colours differing only in alpha get the
    // material made first.
    std::uint32_t key = static_cast<std::uint32_t>(colour.r * 255) << 16 |
                        static_cast<std::uint32_t>(colour.g * 255) << 8 |
                        static_cast<std::uint32_t>(colour.b * 255);
    auto& m = materials[key];
    if (!m) {
        m = engine::Material::make("Mapicon");
        m->unlit = true;
        m->setColor(colour);
    }
    static auto disc = engine::MeshBuilder::cylinder(0.03f, 0.002f, 10);
    engine::SceneObject& icon = scene.createObject("Mapicon", &owner);
    icon.setLayer(kMapIconLayer);
    icon.addComponent<engine::MeshRenderer>(disc, m);
    return icon;
}

engine::NavMeshAgent& agent(engine::SceneObject& o, const SpeciesDef& s) {
    auto& a = o.addComponent<engine::NavMeshAgent>();
    // Size and agility follow the body. At 10 m the radius is 1.2 and the turning speed 50; at 2 m
    // they are 0.25 and 250. The lower limit of 40 applies from 12.5 m on, so giants still get
    // round corners.
    a.radius = std::clamp(s.length * 0.12f, 0.25f, 3.0f);
    a.height = std::max(s.hip * 1.6f, 0.5f);
    a.speed = s.Walkspeed;
    a.acceleration = 6.0f + s.Runspeed;
    a.angularSpeed = std::clamp(500.0f / s.length, 40.0f, 360.0f);
    a.stoppingDistance = 0.5f;
    a.agentType = navAgentType(s.navclass);
    if (s.plan == SpeciesDef::Plan::Flyer) {
        // A flyer still travels on the navigation mesh; the offset lifts its body to flying height
        // above the agent's point on the ground.
        a.baseOffset = s.flyHeight;
        a.obstacleAvoidance = false;
    }
    return a;
}

engine::AudioSource& voice(engine::SceneObject& o, const SpeciesDef& s) {
    auto& src = o.addComponent<engine::AudioSource>();
    // Size sets loudness and reach: volume grows from 0.4 to 1 at 15 m, and minDistance equals the
    // body length within 2 to 15.
    src.volume = std::clamp(0.4f + s.length * 0.04f, 0.4f, 1.0f);
    src.spatialBlend = 1.0f;
    src.minDistance = std::clamp(s.length, 2.0f, 15.0f);
    src.maxDistance = 250.0f;
    return src;
}

}  // namespace

// The pose component looks bones up by path from `o`. That works because buildDinoBody puts a
// child named after the species directly below `o`, in addition to `o` carrying that name itself.
engine::SceneObject& buildDinosaur(engine::Scene& scene, engine::SceneObject* parent,
                                   const SpeciesDef& s) {
    engine::SceneObject& o = scene.createObject(s.name, parent);
    bool flyer = s.plan == SpeciesDef::Plan::Flyer;
    auto& nav = agent(o, s);
    auto& anim = o.addComponent<engine::Animator>(dinoController(s));
    o.addComponent<engine::ProceduralPose>(dinoPoses(s));
    auto& src = voice(o, s);
    DinoBody body = buildDinoBody(scene, o, s);
    const DinoLook& look = dinoLook(s);
    glm::vec4 iconColour = flyer         ? glm::vec4(0.35f, 0.85f, 1.0f, 1.0f)
                           : s.carnivore ? glm::vec4(1.0f, 0.25f, 0.2f, 1.0f)
                                         : glm::vec4(1.0f, 0.85f, 0.25f, 1.0f);
    auto& marker = o.addComponent<CheckMapobject>();
    marker.Iconobj = &mapIcon(scene, o, iconColour);

    if (flyer) {
        auto& f = o.addComponent<Flyingdino>();
        f.Flyingdinoanim = &anim;
        f.dinoagent = &nav;
        f.Normalspeed = s.Walkspeed;
        f.Runspeed = s.Runspeed;
        f.Thisaudiosource = &src;
        f.Allclips = dinoClips(s);
        auto& rb = o.addComponent<engine::RigidBody>();
        rb.setMass(40.0f);
        auto& col = o.addComponent<engine::BoxCollider>();
        // Only half the wingspan and 60% of the length, so this box covers the trunk; the wings
        // get their own boxes below.
        col.size = {s.wingspan * 0.5f, s.hip, s.length * 0.6f};
        col.center = {0.0f, s.hip, 0.0f};
        f.thisrigidbody = &rb;
        f.Thiscollider = &col;
        f.Dinomesh = body.renderers;
        f.Infraredmat = look.xray;
        // Replaces the "Head" and "Hitbox" tags set by buildDinoBody, so a hit on a flyer's head
        // is tagged like a hit on its body.
        for (auto& box : body.boxes) box.object->tag = "Flyingdino";
        // The wings are what a shot most often meets.
        for (const char* w : {"wingL", "wingR"})
            if (auto* wing = o.find(s.name + "/root/spine0/spine1/spine2/spine3/" + w)) {
                // The path above must match the bone nesting in buildDinoBody; when a wing bone
                // isn't found, that wing simply gets no box.
                engine::SceneObject& hb = scene.createObject("Wingbox", wing);
                hb.tag = "Flyingdino";
                // Half the width of one wing box. For a wingspan of 8 it is 2, so the box is 4
                // wide, centred 2 out from the wing bone, and runs from the joint to the tip. The
                // fifth letter of the bone name picks the side.
                float half = s.wingspan * 0.25f;
                hb.transform().localPosition = {w[4] == 'L' ? -half : half, 0.0f, 0.0f};
                hb.addComponent<engine::BoxCollider>().size = {half * 2.0f, 0.3f, s.length * 0.35f};
            }
        // Flyers have no organs, weak points or health bar.
        for (engine::SceneObject* wp : body.weakpoints) wp->setActive(false);
        // Keeps the part 0 boxes (head, trunk, neck, tail, thighs) and switches off brain, lungs
        // and heart. Returning here means a flyer gets neither AIbehaviour nor Hitbox components.
        for (auto& box : body.boxes)
            if (box.part != 0) box.object->setActive(false);
        return o;
    }

    auto& ai = o.addComponent<AIbehaviour>();
    ai._CurrentAItype = s.carnivore ? AIbehaviour::AIType::Carnival : AIbehaviour::AIType::Henrival;
    ai._Agent = &nav;
    ai._Anim = &anim;
    ai.Walkspeed = s.Walkspeed;
    ai.Runspeed = s.Runspeed;
    ai.Attackrange = s.Attackrange;
    ai.Targetattackrange = s.rescueRange;
    ai.Allclips = dinoClips(s);
    ai.Thisaudiosource = &src;
    ai.Allbodyparts = body.renderers;
    ai.Xraymaterail = look.xray;
    ai.Headposition = body.head;
    // Follows the body length and drops the fraction: 10 m gives 7, 7.5 m gives 5.
    ai.Camoffsetvalue = static_cast<int>(std::clamp(s.length * 0.7f, 3.0f, 14.0f));
    ai.AllWeakpoints = body.weakpoints;
    // Each box reports to this animal's behaviour. The cast relies on the part numbers passed in
    // buildDinoBody agreeing with the values of Hitbox::Bodypart, so the two must change together.
    for (auto& box : body.boxes) {
        auto& hb = box.object->addComponent<Hitbox>();
        hb._AIplayerbehaivour = &ai;
        hb.Thisbodypart = static_cast<Hitbox::Bodypart>(box.part);
    }
    // No separate body collider: it would enclose every hit box and cost the physics step a
    // pair for each; the hit boxes are the body (Colliderobj stays unset).
    ai.Healthbarimg = &healthBar(o, body.height, s.length, ai.Healthbartransform);
    return o;
}

// Makes its own controller with just the states this animal needs. Their names must be ones
// dinoPoses knows, since the poses are matched to states by name.
engine::SceneObject& buildRescueAnimal(engine::Scene& scene, engine::SceneObject* parent,
                                       const SpeciesDef& s) {
    engine::SceneObject& o = scene.createObject("Rescueanimal", parent);
    auto c = std::make_shared<engine::AnimatorController>("Rescueanimal");
    c->addParameter("Hurt", engine::AnimatorParameterType::Trigger);
    c->addParameter("Dead", engine::AnimatorParameterType::Trigger);
    c->addState("Idle1", 4.0f, true);
    c->addState("Hurt", 0.5f, false);
    c->addState("Dead1", 1.8f, false);
    // Being allowed to enter itself, Hurt restarts when another hit lands during the flinch. Once
    // its 0.5 s are played out, the next transition returns to Idle1.
    c->addAnyStateTransition("Hurt").trigger("Hurt").duration(0.1f).canTransitionToSelf(true);
    c->addTransition("Hurt", "Idle1").exitTime(1.0f).duration(0.2f);
    c->addAnyStateTransition("Dead1").trigger("Dead").duration(0.2f);
    auto& anim = o.addComponent<engine::Animator>(c);
    auto poses = dinoPoses(s);
    o.addComponent<engine::ProceduralPose>(poses);
    DinoBody body = buildDinoBody(scene, o, s);
    // The protected animal is shot only through its own invisible box.
    for (auto& box : body.boxes) box.object->setActive(false);
    auto& animal = o.addComponent<Rescueanimal>();
    animal._Anim = &anim;
    // Indexed by the attacker's species index, which must therefore stay within 0 to 12. The value
    // 4 remains for an index that no species in the table fills.
    animal.Attackrangesarray.resize(13, 4.0f);
    // An attacker's reach grows with the size of this animal, as distance is measured to a body
    // that is itself long: rescueRange 3 against a 6 m animal gives 4.8.
    for (const SpeciesDef& attacker : speciesTables().species)
        animal.Attackrangesarray[static_cast<std::size_t>(attacker.index)] =
            attacker.rescueRange + s.length * 0.3f;
    animal.Healthbarimg = &healthBar(o, body.height, s.length, animal.Healthbartransform);
    animal.Healthbarimg->color = {0.2f, 0.85f, 0.3f, 1.0f};
    engine::SceneObject& hit = scene.createObject("Rescuebox", &o);
    hit.tag = "Rescueanimal";
    auto& col = hit.addComponent<engine::BoxCollider>();
    // Centred at hip height, so with a hip of 2 the box spans 0.5 to 3.5 above the ground.
    col.size = {s.length * 0.3f, s.hip * 1.5f, s.length * 0.8f};
    col.center = {0.0f, s.hip, 0.0f};
    hit.addComponent<Rescueanimalhitbox>()._Rescueanimalref = &animal;
    o.addComponent<CheckMapobject>().Iconobj = &mapIcon(scene, o, {0.3f, 1.0f, 0.4f, 1.0f});
    return o;
}

const AIanimalcontainer& dinoCatalogue() {
    static AIanimalcontainer catalogue = [] {
        AIanimalcontainer c;
        for (const SpeciesDef& s : speciesTables().species) {
            // Each builder keeps its own copy of the definition and so doesn't depend on the loop
            // variable. AllDinos follows the order of the species table, and a position in one is
            // the position in the other.
            SpeciesDef copy = s;
            c.AllDinos.push_back(
                [copy](engine::Scene& scene, engine::SceneObject* parent) -> engine::SceneObject& {
                    return buildDinosaur(scene, parent, copy);
                });
        }
        return c;
    }();
    return catalogue;
}

}  // namespace content
