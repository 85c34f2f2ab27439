/*
 * Checks a triangle list completely before taking it over, so a refused mesh leaves the old one in
 * place.
 */
#include "platform/engine/physics/MeshCollider.h"

#include <string>

#include "platform/engine/core/Log.h"

namespace engine {

void MeshCollider::setMesh(std::vector<glm::vec3> vertices, std::vector<std::uint32_t> indices) {
    if (indices.size() % 3 != 0) {
        Log::error("MeshCollider::setMesh: " + std::to_string(indices.size()) +
                   " indices is not whole triangles");
        return;
    }
    for (std::uint32_t i : indices)
        if (i >= vertices.size()) {
            Log::error("MeshCollider::setMesh: index " + std::to_string(i) + " is past " +
                       std::to_string(vertices.size()) + " vertices");
            return;
        }
    vertices_ = std::move(vertices);
    indices_ = std::move(indices);
    // shapeParams hands out this number and no vertices, so raising it is what makes the
    // parameters compare unequal after a new mesh.
    ++version_;
}

}  // namespace engine
