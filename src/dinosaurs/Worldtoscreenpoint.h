#pragma once
#include <glm/vec3.hpp>

#include "platform/engine/core/Component.h"
#include "platform/engine/core/Ref.h"

namespace engine {
class Camera;
class SceneObject;
class Transform;
}  // namespace engine

/// A billboard: keeps `target` turned toward the player and exposes its screen position.
class Worldtoscreenpoint : public engine::Behaviour {
    PRIMAL_COMPONENT(Worldtoscreenpoint)
  public:
    engine::Ref<engine::Transform> target;
    engine::Ref<engine::Camera> cam;
    glm::vec3 screenPos{0.0f};
    glm::vec3 healthbarpos{0.0f};
    engine::Ref<engine::SceneObject> Playerobj;

    void start() override;
    void update() override;
};
