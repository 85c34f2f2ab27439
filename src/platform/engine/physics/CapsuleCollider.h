#pragma once
#include "platform/engine/physics/Collider.h"

namespace engine {

/// A capsule around `center`: total `height` (caps included) along local axis `direction`
/// (0 X, 1 Y, 2 Z), `radius` metres.
class CapsuleCollider : public Collider {
    PRIMAL_COMPONENT(CapsuleCollider)
  public:
    glm::vec3 center{0.0f};
    float radius = 0.5f;
    float height = 2.0f;
    int direction = 1;

    ShapeParams shapeParams() const override {
        return {Kind::Capsule, center, {radius, height, 0.0f}, direction, nullptr, 0};
    }
};

}  // namespace engine
