#pragma once
#include <cstdint>
#include <glm/gtc/quaternion.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <span>
#include <vector>

namespace engine {

struct HeightField;

/// The world-space geometry a navigation mesh is baked from: a triangle soup with a navigation
/// area per triangle, plus the static boxes that block it.
class NavMeshBuildInput {
  public:
    /// A solid box; its volume is never walkable, its top may be when flat and low enough to
    /// step onto.
    struct Box {
        glm::vec3 center{0.0f};
        glm::vec3 halfExtents{0.5f};
        glm::quat rotation{1.0f, 0.0f, 0.0f, 0.0f};
    };

    /// Ground that is never walkable, whatever lies there: a vertical prism over a convex
    /// footprint, clearing the ground whose surface lies between yMin and yMax (deep water).
    struct Volume {
        std::vector<glm::vec2> hull;  // x/z corners, world metres, either winding
        float yMin = 0.0f, yMax = 0.0f;
    };

    static constexpr int kWalkableArea = 0;  ///< area ids run 0..12; 0 is plain walkable ground
    static constexpr int kMaxArea = 12;      ///< the polygon flags above it mark narrow ground

    /// Adds triangles (three indices each into `vertices`, world metres). A face is walkable
    /// when (v1 - v0) x (v2 - v0) points up and its slope is within the agent's limit.
    void addTriangles(std::span<const glm::vec3> vertices, std::span<const std::uint32_t> indices,
                      int area = kWalkableArea);
    /// Adds a terrain grid whose local corner sits at `origin` (world metres).
    void addHeightField(const HeightField& field, const glm::vec3& origin,
                        int area = kWalkableArea);
    /// Adds a static obstacle box (world centre, half extents in metres, world rotation).
    void addBox(const glm::vec3& center, const glm::vec3& halfExtents,
                const glm::quat& rotation = glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
    /// Marks the ground inside a convex footprint (at least three x/z corners, world metres)
    /// whose surface lies between yMin and yMax (yMin < yMax) as not walkable; the mesh keeps
    /// an agent radius away from it as from a wall.
    void addUnwalkableVolume(std::span<const glm::vec2> hull, float yMin, float yMax);
    void clear();

    bool empty() const { return indices_.empty(); }
    int triangleCount() const { return static_cast<int>(areas_.size()); }
    /// x, y, z per vertex.
    const std::vector<float>& vertices() const { return vertices_; }
    /// Three vertex indices per triangle.
    const std::vector<int>& indices() const { return indices_; }
    /// Navigation area per triangle.
    const std::vector<std::uint8_t>& areas() const { return areas_; }
    const std::vector<Box>& boxes() const { return boxes_; }
    const std::vector<Volume>& unwalkableVolumes() const { return volumes_; }

  private:
    std::vector<float> vertices_;
    std::vector<int> indices_;
    std::vector<std::uint8_t> areas_;
    std::vector<Box> boxes_;
    std::vector<Volume> volumes_;
};

}  // namespace engine
