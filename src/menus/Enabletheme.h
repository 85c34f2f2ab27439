#pragma once
#include <vector>

#include "platform/engine/core/Component.h"

namespace engine {
class SceneObject;
}

/// Activates theme objects that the scene keeps inactive until it is created.
class Enabletheme : public engine::Behaviour {
    PRIMAL_COMPONENT(Enabletheme)
  public:
    std::vector<engine::SceneObject*> Allobjects;

    void awake() override;
};
