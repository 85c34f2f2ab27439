#pragma once
#include "platform/engine/core/Component.h"
#include "platform/engine/core/Ref.h"

class AIbehaviour;

/// One hit volume of a dinosaur: names the body part it stands for and passes the damage of a
/// shot on to its dinosaur. Its collider carries the tag "Hitbox" (the head box "Head").
class Hitbox : public engine::Behaviour {
    PRIMAL_COMPONENT(Hitbox)
  public:
    enum class Bodypart { Otherpart = 0, Brain = 1, Lungs = 2, Heart = 3, Weakpoint = 4 };

    engine::Ref<AIbehaviour> _AIplayerbehaivour;
    int Damagemultiplier = 1;  // forced to 100 for organs when the box loads
    Bodypart Thisbodypart = Bodypart::Otherpart;

    /// Passes `applieddamagevalue` x `Damagemultiplier` with this box's part to the dinosaur.
    void Assigndamage(int applieddamagevalue);

    void awake() override;
    void remapReferences(const engine::CloneMap& map) override;
};
