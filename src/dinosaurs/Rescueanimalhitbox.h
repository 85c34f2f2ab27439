#pragma once
#include "platform/engine/core/Component.h"
#include "platform/engine/core/Ref.h"

class Rescueanimal;

/// The invisible hit volume of an animal to protect (collider tag "Rescueanimal").
class Rescueanimalhitbox : public engine::Behaviour {
    PRIMAL_COMPONENT(Rescueanimalhitbox)
  public:
    engine::Ref<Rescueanimal> _Rescueanimalref;

    /// A player's shot on the animal: passes `Damagevalue` on to it.
    void CheckHealth(int Damagevalue);

    void onEnable() override;
    void remapReferences(const engine::CloneMap& map) override;
};
