#pragma once
#include "platform/engine/core/Component.h"

/// Keeps its (root) object alive across scene loads from the moment it is created.
class DontDestroyOnLoad : public engine::Behaviour {
    PRIMAL_COMPONENT(DontDestroyOnLoad)
  public:
    void awake() override;
};
