#pragma once
#include <functional>
#include <glm/mat4x4.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>
#include <memory>
#include <vector>

#include "platform/engine/core/HeightField.h"
#include "platform/engine/render/Mesh.h"

namespace engine {

/// Procedural meshes in metres, centred on the local origin unless stated, triangles wound
/// counter-clockwise seen from outside, with normals, uvs and vertex colours (`color`).
class MeshBuilder {
  public:
    static std::shared_ptr<Mesh> box(const glm::vec3& size, const glm::vec4& color = glm::vec4(1));
    /// Latitude/longitude sphere: `segments` around, `rings` from pole to pole.
    static std::shared_ptr<Mesh> sphere(float radius, int segments = 16, int rings = 10,
                                        const glm::vec4& color = glm::vec4(1));
    /// Capsule along Y; `height` is the total length including both caps.
    static std::shared_ptr<Mesh> capsule(float radius, float height, int segments = 12,
                                         int capRings = 4, const glm::vec4& color = glm::vec4(1));
    /// Closed cylinder along Y, `height` metres tall.
    static std::shared_ptr<Mesh> cylinder(float radius, float height, int segments = 12,
                                          const glm::vec4& color = glm::vec4(1));
    /// Cone along Y: base of `radius` at y = -height/2, apex at +height/2; closed base.
    static std::shared_ptr<Mesh> cone(float radius, float height, int segments = 12,
                                      const glm::vec4& color = glm::vec4(1));
    /// Flat rectangle in the XZ plane facing +Y, split into cellsX × cellsZ quads.
    static std::shared_ptr<Mesh> plane(float width, float depth, int cellsX = 1, int cellsZ = 1,
                                       const glm::vec4& color = glm::vec4(1));

    /// What the terrain colour function sees at one vertex.
    struct TerrainSample {
        float height;        // metres above the height field's origin
        float height01;      // 0 at the lowest sample, 1 at the highest
        float slope;         // 0 flat .. 1 vertical (1 - normal.y)
        glm::vec3 position;  // local, metres
    };
    using TerrainColor = std::function<glm::vec4(const TerrainSample&)>;
    /// A terrain mesh over the height field's grid (corner at the local origin, +X columns,
    /// +Z rows), taking every `stride`-th sample (the last row and column always). With
    /// stride 1 vertex row*columns+column sits exactly on sample (column, row).
    static std::shared_ptr<Mesh> terrain(const HeightField& field, const TerrainColor& color = {},
                                         int stride = 1);
    /// The same terrain cut into square tiles of `chunkCells` grid cells (in the field's
    /// local space, edges shared exactly), so cameras can skip the tiles they do not see.
    static std::vector<std::shared_ptr<Mesh>> terrainChunks(const HeightField& field,
                                                            const TerrainColor& color,
                                                            int chunkCells, int stride = 1);

    /// One piece of a merged mesh.
    struct Part {
        std::shared_ptr<const Mesh> mesh;
        glm::mat4 transform{1.0f};  // part space to merged-mesh space
        glm::vec4 color{1.0f};      // multiplies the part's vertex colours
        int submesh = 0;            // material slot the part's triangles go to
    };
    /// Bakes parts into one mesh (one submesh per distinct `submesh` value, in increasing
    /// order), so a model built from primitives draws in one call per material. Mirroring
    /// transforms keep their faces outward.
    static std::shared_ptr<Mesh> merge(const std::vector<Part>& parts);
    /// A copy with every triangle given its own vertices and face normal (the low-poly look).
    static std::shared_ptr<Mesh> flatShaded(const Mesh& mesh);
    /// Translation × rotation (Euler degrees, as Transform) × scale.
    static glm::mat4 trs(const glm::vec3& position, const glm::vec3& eulerDegrees = glm::vec3(0),
                         const glm::vec3& scale = glm::vec3(1));
};

}  // namespace engine
