/*
 * Gathers world-space geometry into flat vertex, index and area arrays that grow in step. Terrain
 * grids write to the arrays directly, while boxes are turned into corner triangles and go through
 * addTriangles, besides being kept as solid shapes. Unwalkable volumes are stored apart and add no
 * triangles. Each add call checks its arguments before it stores anything, so a rejected one logs
 * an error and leaves the input as it was.
 */
#include "platform/engine/navigation/NavMeshBuildInput.h"

#include <array>
#include <glm/geometric.hpp>
#include <string>

#include "platform/engine/core/HeightField.h"
#include "platform/engine/core/Log.h"

namespace engine {

namespace {
// Runs before the area is narrowed to a byte, where an out-of-range value could wrap into a valid
// one: 12 passes, 13 and -1 are refused.
bool validArea(int area, const char* who) {
    if (area >= 0 && area <= NavMeshBuildInput::kMaxArea) return true;
    Log::error(std::string("NavMeshBuildInput::") + who + ": area " + std::to_string(area) +
               " is outside 0.." + std::to_string(NavMeshBuildInput::kMaxArea) +
               "; geometry skipped");
    return false;
}
}  // namespace

void NavMeshBuildInput::addTriangles(std::span<const glm::vec3> vertices,
                                     std::span<const std::uint32_t> indices, int area) {
    if (!validArea(area, "addTriangles")) return;
    if (indices.size() % 3 != 0) {
        Log::error("NavMeshBuildInput::addTriangles: " + std::to_string(indices.size()) +
                   " indices is not a whole number of triangles; geometry skipped");
        return;
    }
    // One bad index rejects the whole batch, and since nothing has been appended yet there is
    // nothing to roll back.
    for (std::uint32_t i : indices)
        if (i >= vertices.size()) {
            Log::error("NavMeshBuildInput::addTriangles: index " + std::to_string(i) +
                       " is past the " + std::to_string(vertices.size()) +
                       " vertices; geometry skipped");
            return;
        }
    // Three floats make a vertex, so this is the number of the first new one. With 24 floats
    // stored, base is 8 and an incoming index 2 becomes 10.
    const int base = static_cast<int>(vertices_.size() / 3);
    vertices_.reserve(vertices_.size() + vertices.size() * 3);
    for (const glm::vec3& v : vertices) vertices_.insert(vertices_.end(), {v.x, v.y, v.z});
    indices_.reserve(indices_.size() + indices.size());
    for (std::uint32_t i : indices) indices_.push_back(base + static_cast<int>(i));
    // One area per triangle keeps this array a third as long as indices_, which triangleCount()
    // depends on.
    areas_.insert(areas_.end(), indices.size() / 3, static_cast<std::uint8_t>(area));
}

void NavMeshBuildInput::addHeightField(const HeightField& field, const glm::vec3& origin,
                                       int area) {
    if (!validArea(area, "addHeightField")) return;
    const auto expected =
        static_cast<std::size_t>(field.columns) * static_cast<std::size_t>(field.rows);
    // A cell needs two samples each way, and the height count must match the grid because the
    // loops below visit every column and row.
    if (field.columns < 2 || field.rows < 2 || field.heights.size() != expected ||
        field.sizeX <= 0 || field.sizeZ <= 0) {
        Log::error("NavMeshBuildInput::addHeightField: " + std::to_string(field.columns) + "x" +
                   std::to_string(field.rows) + " grid with " +
                   std::to_string(field.heights.size()) + " heights over " +
                   std::to_string(field.sizeX) + "x" + std::to_string(field.sizeZ) +
                   " m is not a valid height field; skipped");
        return;
    }
    const int base = static_cast<int>(vertices_.size() / 3);
    const float cx = field.cellX(), cz = field.cellZ();
    vertices_.reserve(vertices_.size() + expected * 3);
    for (int r = 0; r < field.rows; ++r)
        for (int c = 0; c < field.columns; ++c)
            vertices_.insert(vertices_.end(),
                             {origin.x + static_cast<float>(c) * cx, origin.y + field.sample(c, r),
                              origin.z + static_cast<float>(r) * cz});
    // Two upward-facing triangles per cell: (c,r) (c,r+1) (c+1,r) has its normal along +Y.
    const std::size_t cells = static_cast<std::size_t>(field.columns - 1) * (field.rows - 1);
    indices_.reserve(indices_.size() + cells * 6);
    for (int r = 0; r + 1 < field.rows; ++r)
        for (int c = 0; c + 1 < field.columns; ++c) {
            // With base 0 and 3 columns, the cell at r 1, c 0 has corners 3, 4, 6 and 7, giving
            // triangles 3-6-4 and 4-6-7. Both share the diagonal 4-6 and the same winding.
            const int i00 = base + r * field.columns + c, i10 = i00 + 1;
            const int i01 = i00 + field.columns, i11 = i01 + 1;
            indices_.insert(indices_.end(), {i00, i01, i10, i10, i01, i11});
        }
    areas_.insert(areas_.end(), cells * 2, static_cast<std::uint8_t>(area));
}

void NavMeshBuildInput::addBox(const glm::vec3& center, const glm::vec3& halfExtents,
                               const glm::quat& rotation) {
    // Written as a negated test so that NaN extents are refused along with zero and negative ones.
    if (!(halfExtents.x > 0 && halfExtents.y > 0 && halfExtents.z > 0)) {
        Log::error("NavMeshBuildInput::addBox: half extents must be above 0; box skipped");
        return;
    }
    // A quaternion that is not of unit length would distort the corners when it rotates them.
    const glm::quat q = glm::normalize(rotation);
    boxes_.push_back({center, halfExtents, q});
    glm::vec3 corners[8];
    // The bits of i choose the signs: bit 0 for x, bit 1 for y, bit 2 for z. Corner 5 is therefore
    // +x, -y, +z, and the face table below relies on this numbering.
    for (int i = 0; i < 8; ++i) {
        glm::vec3 local((i & 1) ? halfExtents.x : -halfExtents.x,
                        (i & 2) ? halfExtents.y : -halfExtents.y,
                        (i & 4) ? halfExtents.z : -halfExtents.z);
        corners[i] = center + q * local;
    }
    // Faces as corner quads; each triangle is turned to face outwards so the slope test sees
    // the top as floor and the sides as wall whatever the rotation.
    static constexpr int kFaces[6][4] = {{0, 2, 6, 4}, {1, 3, 7, 5}, {0, 1, 5, 4},
                                         {2, 3, 7, 6}, {0, 1, 3, 2}, {4, 5, 7, 6}};
    std::vector<std::uint32_t> tris;
    for (const auto& f : kFaces) {
        glm::vec3 faceCenter =
            (corners[f[0]] + corners[f[1]] + corners[f[2]] + corners[f[3]]) * 0.25f;
        glm::vec3 outward = faceCenter - center;
        for (const auto& t :
             {std::array<int, 3>{f[0], f[1], f[2]}, std::array<int, 3>{f[0], f[2], f[3]}}) {
            // A normal pointing against the outward direction means the last two corners are
            // swapped. On an unrotated box, 0-2-6 on the -x side has its normal along +x, so it is
            // stored as 0-6-2.
            glm::vec3 n = glm::cross(corners[t[1]] - corners[t[0]], corners[t[2]] - corners[t[0]]);
            if (glm::dot(n, outward) >= 0)
                tris.insert(tris.end(),
                            {std::uint32_t(t[0]), std::uint32_t(t[1]), std::uint32_t(t[2])});
            else
                tris.insert(tris.end(),
                            {std::uint32_t(t[0]), std::uint32_t(t[2]), std::uint32_t(t[1])});
        }
    }
    // These 36 indices all lie in 0..7 and the area is valid, so the call cannot refuse them and
    // leave a box without its triangles.
    addTriangles(std::span<const glm::vec3>(corners, 8), tris, kWalkableArea);
}

void NavMeshBuildInput::addUnwalkableVolume(std::span<const glm::vec2> hull, float yMin,
                                            float yMax) {
    // The negated comparison turns away an empty height range and NaN bounds as well as a reversed
    // one.
    if (hull.size() < 3 || !(yMin < yMax)) {
        Log::error("NavMeshBuildInput::addUnwalkableVolume: " + std::to_string(hull.size()) +
                   " corners from " + std::to_string(yMin) + " to " + std::to_string(yMax) +
                   " m is no volume; skipped");
        return;
    }
    // The corners are copied, so the caller's span need not outlive the call. An input holding
    // only volumes still counts as empty().
    volumes_.push_back({std::vector<glm::vec2>(hull.begin(), hull.end()), yMin, yMax});
}

// The arrays index into one another, so they must be emptied together; the next geometry added
// then starts again at vertex 0.
void NavMeshBuildInput::clear() {
    vertices_.clear();
    indices_.clear();
    areas_.clear();
    boxes_.clear();
    volumes_.clear();
}

}  // namespace engine
