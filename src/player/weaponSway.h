#pragma once
#include <glm/vec3.hpp>

#include "platform/engine/core/Component.h"
#include "platform/engine/core/Ref.h"

namespace engine {
class Transform;
}

/// Lets the gun model lag behind fast camera turns by tilting against them; much less while
/// aiming through the scope.
class weaponSway : public engine::Behaviour {
    PRIMAL_COMPONENT(weaponSway)
  public:
    float maxrotate = 15.0f;  // degrees
    float speed = 2.0f;
    float smooth = 0.3f;
    engine::Ref<engine::Transform> myCamera;
    bool doaim = false;  // written by the weapon every frame

    glm::vec3 originalLocalRot{0.0f};  // degrees
    glm::vec3 prevRotation{0.0f};      // degrees
    float Xtilt = 0.0f;
    float Ytilt = 0.0f;
    float clamp = 15.0f;

    void start() override;
    void lateUpdate() override;
};
