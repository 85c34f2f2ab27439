#pragma once
#include <cstdint>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>
#include <memory>
#include <string>
#include <vector>

namespace engine {

/// An axis-aligned box in local or world space (metres).
struct Bounds {
    glm::vec3 min{0.0f};
    glm::vec3 max{0.0f};
    glm::vec3 center() const { return (min + max) * 0.5f; }
    glm::vec3 size() const { return max - min; }
    glm::vec3 extents() const { return (max - min) * 0.5f; }
};

/// Triangle geometry: per-vertex positions (metres, local space) with optional normals, uvs
/// and colours, and triangle indices split into submeshes (one per material slot).
/// Shared between renderers through shared_ptr; the renderer uploads it on first draw and
/// again whenever `version` changes, so whoever edits the arrays calls markChanged().
class Mesh {
  public:
    /// A run of `indices` drawn with one material slot.
    struct Submesh {
        std::uint32_t firstIndex = 0;
        std::uint32_t indexCount = 0;
    };

    std::string name;
    std::vector<glm::vec3> positions;
    std::vector<glm::vec3> normals;  // empty, or one per position
    std::vector<glm::vec2> uvs;      // empty, or one per position
    std::vector<glm::vec4> colors;   // empty (white), or one per position, straight RGBA 0..1
    std::vector<std::uint32_t> indices;
    std::vector<Submesh> submeshes;  // empty: one submesh of every index

    static std::shared_ptr<Mesh> make(std::string name = {}) {
        auto m = std::make_shared<Mesh>();
        m->name = std::move(name);
        return m;
    }

    /// Recomputes the bounds and bumps the version so the next draw uploads again.
    void markChanged();
    /// Smooth normals from the triangles (area weighted), replacing `normals`.
    void recalculateNormals();
    void recalculateBounds();

    const Bounds& bounds() const { return bounds_; }
    std::uint64_t version() const { return version_; }
    std::size_t vertexCount() const { return positions.size(); }
    std::size_t triangleCount() const { return indices.size() / 3; }
    /// Submesh `i`, or the whole index list when no submeshes are set.
    Submesh submesh(std::size_t i) const;
    std::size_t submeshCount() const { return submeshes.empty() ? 1 : submeshes.size(); }
    /// False (with a log line) when the arrays disagree in length or an index is out of range.
    bool validate() const;

  private:
    Bounds bounds_;
    std::uint64_t version_ = 1;
};

}  // namespace engine
