#pragma once
#include "platform/engine/core/Component.h"

/// An alert volume: a collider of layer 10 entering it sends "Alertplayernow" up from the root
/// of that collider's object (no receiver is required).
class CheckAIplayeralert : public engine::Behaviour {
    PRIMAL_COMPONENT(CheckAIplayeralert)
  public:
    void onTriggerEnter(engine::Collider& other) override;
};
