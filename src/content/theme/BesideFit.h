#pragma once
#include <glm/vec2.hpp>

#include "platform/engine/core/Component.h"
#include "platform/engine/core/Ref.h"

namespace engine {
class SceneObject;
}

namespace content {

/// Keeps a side panel (its object, centred in a parent that fills the screen) in the room right
/// of a centred box: on a squarer window it shrinks and moves in instead of running off the
/// edge.
class BesideFit : public engine::Behaviour {
    PRIMAL_COMPONENT(BesideFit)
  public:
    engine::Ref<engine::SceneObject> Box;
    float Gap = 20.0f;  // between the box, the panel and the screen's edge

    void lateUpdate() override;
};

}  // namespace content
