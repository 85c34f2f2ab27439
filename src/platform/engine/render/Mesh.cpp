/*
 * Derives what a mesh needs from its raw arrays and checks that they agree. After an edit,
 * markChanged refreshes the bounds and then bumps the version. recalculateNormals does neither, so
 * it belongs between moving vertices and calling markChanged. The index-based methods cope with an
 * empty mesh.
 */
#include "platform/engine/render/Mesh.h"

#include <glm/geometric.hpp>

#include "platform/engine/core/Log.h"

namespace engine {

void Mesh::markChanged() {
    recalculateBounds();
    ++version_;
}

void Mesh::recalculateBounds() {
    if (positions.empty()) {
        bounds_ = {};
        return;
    }
    // Seeding from a real vertex keeps the origin out of the box: a mesh spanning x 5 to 7 would
    // otherwise get min.x = 0.
    bounds_.min = bounds_.max = positions.front();
    for (const auto& p : positions) {
        bounds_.min = glm::min(bounds_.min, p);
        bounds_.max = glm::max(bounds_.max, p);
    }
}

void Mesh::recalculateNormals() {
    normals.assign(positions.size(), glm::vec3(0.0f));
    for (std::size_t i = 0; i + 2 < indices.size(); i += 3) {
        std::uint32_t a = indices[i], b = indices[i + 1], c = indices[i + 2];
        if (a >= positions.size() || b >= positions.size() || c >= positions.size()) continue;
        // The cross product's length is twice the area: larger faces weigh more.
        glm::vec3 n = glm::cross(positions[b] - positions[a], positions[c] - positions[a]);
        normals[a] += n;
        normals[b] += n;
        normals[c] += n;
    }
    for (auto& n : normals) {
        float len = glm::length(n);
        // Vertices without any triangle area get an up normal instead of a division by zero.
        n = len > 1e-12f ? n / len : glm::vec3(0.0f, 1.0f, 0.0f);
    }
}

Mesh::Submesh Mesh::submesh(std::size_t i) const {
    // Without submeshes `i` is ignored; past the end of a real list the result is an empty run.
    if (submeshes.empty()) return {0, static_cast<std::uint32_t>(indices.size())};
    if (i >= submeshes.size()) return {};
    return submeshes[i];
}

bool Mesh::validate() const {
    const std::size_t n = positions.size();
    auto bad = [&](const char* what) {
        Log::error("Mesh '" + name + "': " + what);
        return false;
    };
    if (!normals.empty() && normals.size() != n) return bad("normals do not match positions");
    if (!uvs.empty() && uvs.size() != n) return bad("uvs do not match positions");
    if (!colors.empty() && colors.size() != n) return bad("colours do not match positions");
    if (indices.size() % 3 != 0) return bad("index count is not a multiple of 3");
    for (auto i : indices)
        if (i >= n) return bad("index out of range");
    // The sum is taken in std::size_t so that, where that is 64 bits, a large firstIndex cannot
    // wrap and pass.
    for (const auto& s : submeshes)
        if (static_cast<std::size_t>(s.firstIndex) + s.indexCount > indices.size())
            return bad("submesh past the end of the indices");
    return true;
}

}  // namespace engine
