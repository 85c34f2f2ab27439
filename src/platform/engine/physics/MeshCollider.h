#pragma once
#include <cstdint>
#include <vector>

#include "platform/engine/physics/Collider.h"

namespace engine {

/// A triangle mesh in the object's local space. Meant for static and transform-moved
/// geometry; on a dynamic rigid body it only collides with convex shapes.
class MeshCollider : public Collider {
    PRIMAL_COMPONENT(MeshCollider)
  public:
    /// Replaces the triangles: `indices` holds three vertex indices per triangle.
    /// Indices out of range or a count not a multiple of three are refused with a log line.
    void setMesh(std::vector<glm::vec3> vertices, std::vector<std::uint32_t> indices);
    const std::vector<glm::vec3>& vertices() const { return vertices_; }
    const std::vector<std::uint32_t>& indices() const { return indices_; }

    ShapeParams shapeParams() const override {
        return {Kind::Mesh, glm::vec3(0.0f), glm::vec3(0.0f), 1, nullptr, version_};
    }

  private:
    std::vector<glm::vec3> vertices_;
    std::vector<std::uint32_t> indices_;
    std::uint64_t version_ = 0;
};

}  // namespace engine
