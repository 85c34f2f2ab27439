#pragma once
#include <memory>

#include "platform/engine/core/HeightField.h"
#include "platform/engine/physics/Collider.h"

namespace engine {

/// A terrain surface from a shared height field whose corner sits at the object's origin.
/// The heights are copied when the collider enters the world (later edits of the shared
/// field are not seen until the collider is re-enabled or the field is replaced).
class TerrainCollider : public Collider {
    PRIMAL_COMPONENT(TerrainCollider)
  public:
    std::shared_ptr<const HeightField> heightField;

    ShapeParams shapeParams() const override {
        return {Kind::Terrain, glm::vec3(0.0f), glm::vec3(0.0f), 1, heightField.get(), 0};
    }
};

}  // namespace engine
