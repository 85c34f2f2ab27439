#pragma once
#include "platform/engine/physics/Collider.h"

namespace engine {

/// An oriented box: `size` in metres along the object's local axes, around `center`.
class BoxCollider : public Collider {
    PRIMAL_COMPONENT(BoxCollider)
  public:
    glm::vec3 center{0.0f};
    glm::vec3 size{1.0f};

    ShapeParams shapeParams() const override { return {Kind::Box, center, size, 1, nullptr, 0}; }
};

}  // namespace engine
