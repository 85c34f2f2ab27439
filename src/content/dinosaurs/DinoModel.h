#pragma once
#include <memory>
#include <vector>

#include "content/dinosaurs/DinoTables.h"

namespace engine {
class Material;
class MeshRenderer;
class Scene;
class SceneObject;
}  // namespace engine

namespace content {

/// The material slots of every body renderer: skin, belly (plates, frills), accent (stripes,
/// horns, claws, eyes) and organs (hidden in the normal look, glowing in the x-ray look).
struct DinoLook {
    std::vector<std::shared_ptr<engine::Material>> normal, xray;
    std::shared_ptr<engine::Material> marker;  // weak-point markers
};
/// The look of `s`, made once per species.
const DinoLook& dinoLook(const SpeciesDef& s);

/// Builds the articulated low-poly body of `s` below `owner`: the bone tree
/// "<Name>/root/pelvis/tail0..tail5", "<Name>/root/spine0/../spine4/neck0/../neck3/head/jaw",
/// legs (and wings), one renderer per bone in the four look slots, the hit boxes ("Head",
/// "Hitbox" parts, the "Brain", "Lungs" and "Heart" organs, three weak points with a marker
/// as first child). Returns the renderers; hit-box objects are reported through `boxes`.
struct DinoBody {
    std::vector<engine::MeshRenderer*> renderers;
    std::vector<engine::SceneObject*> weakpoints;
    struct Box {
        engine::SceneObject* object;
        int part;  // Hitbox::Bodypart
    };
    std::vector<Box> boxes;
    engine::SceneObject* head = nullptr;  // the head bone
    float height = 1.0f;                  // top of the animal above the ground, metres
};
DinoBody buildDinoBody(engine::Scene& scene, engine::SceneObject& owner, const SpeciesDef& s);

}  // namespace content
