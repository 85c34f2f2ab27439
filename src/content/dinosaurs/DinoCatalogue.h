#pragma once
#include "content/dinosaurs/DinoTables.h"

class AIanimalcontainer;

namespace engine {
class Scene;
class SceneObject;
}  // namespace engine

namespace content {

/// Layer of minimap icons: only the map cameras draw it.
constexpr int kMapIconLayer = 13;

/// The catalogue of the 13 species templates (made once per run).
const AIanimalcontainer& dinoCatalogue();

/// Builds one creature of `s` at the scene root: a ground dinosaur (AIbehaviour) or a flyer
/// (Flyingdino), with its agent, animator and poses, sounds, health bar, hit boxes and map
/// marker.
engine::SceneObject& buildDinosaur(engine::Scene& scene, engine::SceneObject* parent,
                                   const SpeciesDef& s);

/// An animal to protect of species `s` (a gentle herbivore body without behaviour).
engine::SceneObject& buildRescueAnimal(engine::Scene& scene, engine::SceneObject* parent,
                                       const SpeciesDef& s);

}  // namespace content
