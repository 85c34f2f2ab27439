#pragma once
#include "platform/engine/physics/Collider.h"

namespace engine {

/// A sphere of `radius` metres around `center`; the largest axis of the scale applies.
class SphereCollider : public Collider {
    PRIMAL_COMPONENT(SphereCollider)
  public:
    glm::vec3 center{0.0f};
    float radius = 0.5f;

    ShapeParams shapeParams() const override {
        return {Kind::Sphere, center, {radius, 0.0f, 0.0f}, 1, nullptr, 0};
    }
};

}  // namespace engine
