#pragma once
#include "platform/engine/core/Component.h"
#include "platform/engine/core/Ref.h"

namespace engine {
class SceneObject;
}  // namespace engine

namespace content {

/// Shows `ring` while the button on this object is the keyboard's choice: the hover tint alone
/// left a dark locked card looking the same as its neighbours.
class FocusRing : public engine::Behaviour {
    PRIMAL_COMPONENT(FocusRing)
  public:
    engine::Ref<engine::SceneObject> ring;

    void update() override;
};

}  // namespace content
