#pragma once
#include "platform/engine/core/Component.h"

namespace engine {
class SceneObject;
class Transform;
}  // namespace engine

class AIanimalcontainer;

/// A spawn point: creates one dinosaur of a species from the catalogue when it first becomes
/// active and sets up its behaviour, health, target membership, prey or path.
class CreateAI : public engine::Behaviour {
    PRIMAL_COMPONENT(CreateAI)
  public:
    enum class AItype {
        Anky = 0,
        Brach = 1,
        Steg = 2,
        Para = 3,
        Comp = 4,
        Dilo = 5,
        Dime = 6,
        Ovi = 7,
        Rap = 8,
        Rex = 9,
        Spino = 10,
        Tric = 11,
        Ptera = 12
    };
    static constexpr int kSpeciesCount = 13;
    enum class AIcatogery { None = 0, Henrivals = 1, Carnivals = 2 };
    enum class Behaviourtype { Idle = 0, Move = 1, Run = 2, Attack = 3 };
    enum class Targettype { TargetAI = 0, NonTargetAI = 1 };

    static const char* typeName(AItype type);

    AItype CurrentAItype = AItype::Anky;
    AIcatogery CurrentAIcatogery = AIcatogery::None;
    Behaviourtype Currentbehaviourtype = Behaviourtype::Idle;
    Targettype CurrentAItargettype = Targettype::TargetAI;
    engine::Ref<engine::Transform> Targetanimal;
    engine::Ref<engine::Transform> Reachpoint;
    const AIanimalcontainer* _Dinosaurscontainer = nullptr;

    /// The creature made, or nullptr before the spawn (or when the catalogue has no entry).
    engine::SceneObject* Spawned() const { return spawned_; }

    void awake() override;

  private:
    engine::Ref<engine::SceneObject> spawned_;
};
