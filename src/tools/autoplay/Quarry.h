#pragma once
#include <glm/vec3.hpp>
#include <unordered_map>
#include <vector>

#include "platform/engine/core/Ref.h"

class AIbehaviour;
class Flyingdino;
namespace engine {
class SceneObject;
class Transform;
}  // namespace engine

namespace tools {

/// One animal the bot may turn to, and whether a hit on it now would help.
struct Quarry {
    AIbehaviour* dino = nullptr;
    Flyingdino* flyer = nullptr;
    glm::vec3 point{0.0f};   // where to aim, world
    float distance = 0.0f;   // metres from the eye
    float turn = 0.0f;       // degrees of turning to face it
    float toAnimal = -1.0f;  // metres to the animal to protect it is sent against, if any
    float health = 1.0f;     // share of its starting health left
    bool target = false;     // counts towards the mission
    bool threat = false;     // a carnivore close to the player or attacking the animal to protect
    /// The part to hit is there to be hit now (an organ shows only through the lens).
    bool ready = false;
    bool visible = false;  // nothing stands between the eye and the point
};

/// Chooses what to shoot, reading the mission's registries. The rules keep a shot from
/// costing the mission: in organ and weak-point missions a non-target killed by the required
/// part counts against the objective, so non-targets are shot only where that cannot happen
/// (body shots with the lens off in organ missions, threats in plain missions); and the
/// animal to protect is never aimed at.
class QuarryPicker {
  public:
    /// Every animal worth turning to, from the eye at `eye`.
    std::vector<Quarry> candidates(glm::vec3 eye, glm::vec3 forward);
    /// The best of `candidates`, keeping `current` unless another is clearly better.
    static const Quarry* best(const std::vector<Quarry>& all, const Quarry* current);
    /// A shot along the view axis from `origin` would land on the right part of `q`.
    static bool onTheMark(const Quarry& q, glm::vec3 origin, glm::vec3 direction);
    void clear() { boxes_.clear(); }

  private:
    struct Boxes {
        engine::Ref<AIbehaviour> owner;
        engine::Transform* organ = nullptr;  // the mission's organ, if it asks for one
        engine::Transform* body = nullptr;   // the biggest ordinary box
        std::vector<engine::SceneObject*> weakpoints;
    };
    Boxes& boxesOf(AIbehaviour& dino);
    std::unordered_map<const AIbehaviour*, Boxes> boxes_;
};

}  // namespace tools
