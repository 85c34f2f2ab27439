/*
 * Checks the geometry that MeshBuilder generates: closed primitives, planes, height field terrain,
 * merged parts and flat shaded meshes. Most checks go through two helpers, faceNormal and
 * centroid, which turn an index triple into a direction and a place, so that winding can be tested
 * without knowing a shape's vertex layout. The terrain tests share one bumpy field and compare
 * vertices with its samples. The last test breaks good meshes by hand to see that validate()
 * notices.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <glm/geometric.hpp>

#include "platform/engine/core/HeightField.h"
#include "platform/engine/render/MeshBuilder.h"

namespace {

using engine::Mesh;
using engine::MeshBuilder;

// Normal of triangle `tri` from the cross product of two edges, so its sign follows the winding
// order. It is not normalised: the length is twice the area, and zero for a collapsed triangle.
glm::vec3 faceNormal(const Mesh& m, std::size_t tri) {
    const glm::vec3& a = m.positions[m.indices[tri * 3]];
    const glm::vec3& b = m.positions[m.indices[tri * 3 + 1]];
    const glm::vec3& c = m.positions[m.indices[tri * 3 + 2]];
    return glm::cross(b - a, c - a);
}
glm::vec3 centroid(const Mesh& m, std::size_t tri) {
    return (m.positions[m.indices[tri * 3]] + m.positions[m.indices[tri * 3 + 1]] +
            m.positions[m.indices[tri * 3 + 2]]) /
           3.0f;
}

// One shape for the parameterised test. The mesh must span exactly -halfExtents to +halfExtents,
// which also fixes its centre at the origin.
struct PrimitiveCase {
    const char* name;
    std::function<std::shared_ptr<Mesh>()> make;
    glm::vec3 halfExtents;
};

class Primitives : public ::testing::TestWithParam<PrimitiveCase> {};

// Back faces are culled: a triangle wound the wrong way leaves a hole on screen.
TEST_P(Primitives, AreClosedAroundTheOriginWithOutwardFacesAndNormals) {
    const PrimitiveCase& pc = GetParam();
    auto m = pc.make();
    ASSERT_TRUE(m->validate());
    ASSERT_GT(m->triangleCount(), 0u);
    for (std::size_t t = 0; t < m->triangleCount(); ++t) {
        glm::vec3 n = faceNormal(*m, t);
        // A triangle with no area, such as one collapsed at a pole, has no direction to test.
        if (glm::length(n) < 1e-9f) continue;
        // This works because the shapes are convex and contain the origin: an outward normal then
        // points the same way as the line from the origin to the face.
        ASSERT_GT(glm::dot(n, centroid(*m, t)), 0.0f) << "triangle " << t << " faces inwards";
    }
    for (std::size_t i = 0; i < m->vertexCount(); ++i)
        ASSERT_GT(glm::dot(m->normals[i], m->positions[i]), -1e-4f) << "vertex " << i;
    EXPECT_LT(glm::length(m->bounds().max - pc.halfExtents), 1e-3f);
    EXPECT_LT(glm::length(m->bounds().min + pc.halfExtents), 1e-3f);
}

// Sizes are full lengths, so a box of {2, 4, 6} reaches {1, 2, 3}. The capsule's height of 3
// includes its round caps, hence 1.5 and not 1.5 plus the radius.
INSTANTIATE_TEST_SUITE_P(
    All, Primitives,
    ::testing::Values(
        PrimitiveCase{"Box",
                      [] {
                          return MeshBuilder::box({2, 4, 6});
                      },
                      {1, 2, 3}},
        PrimitiveCase{
            "Sphere", [] { return MeshBuilder::sphere(1.5f, 16, 8); }, {1.5f, 1.5f, 1.5f}},
        PrimitiveCase{
            "Capsule", [] { return MeshBuilder::capsule(0.5f, 3.0f, 12, 4); }, {0.5f, 1.5f, 0.5f}},
        PrimitiveCase{"Cylinder", [] { return MeshBuilder::cylinder(1.0f, 2.0f, 12); }, {1, 1, 1}},
        PrimitiveCase{"Cone", [] { return MeshBuilder::cone(1.0f, 2.0f, 12); }, {1, 1, 1}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(MeshBuilderShapes, SphereVerticesLieAtTheRadius) {
    for (int segments : {3, 8, 24}) {
        // The third argument grows with the segments by integer division: 3, 8 and 24 segments
        // give 3, 6 and 14.
        auto m = MeshBuilder::sphere(2.5f, segments, segments / 2 + 2);
        for (const auto& p : m->positions) ASSERT_NEAR(glm::length(p), 2.5f, 1e-4f);
        for (std::size_t i = 0; i < m->vertexCount(); ++i)
            ASSERT_NEAR(glm::dot(m->normals[i], glm::normalize(m->positions[i])), 1.0f, 1e-4f);
    }
}

TEST(MeshBuilderShapes, PlaneFacesUp) {
    auto m = MeshBuilder::plane(4, 2, 3, 2);
    // 3 x 2 cells need 4 x 3 = 12 vertices, and two triangles per cell also make 12.
    EXPECT_EQ(m->vertexCount(), 12u);
    EXPECT_EQ(m->triangleCount(), 12u);
    for (std::size_t t = 0; t < m->triangleCount(); ++t) EXPECT_GT(faceNormal(*m, t).y, 0.0f);
}

// A field of 9 x 7 samples, which is 8 x 6 cells of 10 x 10 units. Heights are stored row by row
// and follow a sine along the columns but a square along the rows, so swapped axes would show up
// as wrong heights.
engine::HeightField bumpyField() {
    engine::HeightField f;
    f.columns = 9;
    f.rows = 7;
    f.sizeX = 80.0f;
    f.sizeZ = 60.0f;
    for (int r = 0; r < f.rows; ++r)
        for (int c = 0; c < f.columns; ++c)
            f.heights.push_back(5.0f * std::sin(0.7f * static_cast<float>(c)) +
                                0.5f * static_cast<float>(r * r));
    return f;
}

TEST(MeshBuilderTerrain, VertexHeightsEqualTheHeightField) {
    engine::HeightField f = bumpyField();
    auto m = MeshBuilder::terrain(f);
    ASSERT_EQ(m->vertexCount(), static_cast<std::size_t>(f.columns * f.rows));
    for (int r = 0; r < f.rows; ++r)
        for (int c = 0; c < f.columns; ++c) {
            // Vertices come in the same row-by-row order as the samples; the x and z checks below
            // depend on it.
            const glm::vec3& p = m->positions[static_cast<std::size_t>(r * f.columns + c)];
            ASSERT_FLOAT_EQ(p.y, f.sample(c, r));
            ASSERT_NEAR(p.x, static_cast<float>(c) * f.cellX(), 1e-4f);
            ASSERT_NEAR(p.z, static_cast<float>(r) * f.cellZ(), 1e-4f);
        }
    for (std::size_t t = 0; t < m->triangleCount(); ++t) ASSERT_GT(faceNormal(*m, t).y, 0.0f);
}

TEST(MeshBuilderTerrain, StrideKeepsExactSamplesAndTheFarEdges) {
    engine::HeightField f = bumpyField();
    // Stepping by 3 from column 6 would pass the last column, 8, so that column is added to keep
    // the far edge. Rows end on 6 by themselves, giving 4 x 3 = 12 vertices.
    auto m = MeshBuilder::terrain(f, {}, 3);
    // Columns 0, 3, 6, 8 and rows 0, 3, 6.
    ASSERT_EQ(m->vertexCount(), 12u);
    for (const auto& p : m->positions) {
        // Recovers the grid column from the position; rounding absorbs float error that a plain
        // cast would turn into the column before.
        int c = static_cast<int>(std::lround(p.x / f.cellX()));
        int r = static_cast<int>(std::lround(p.z / f.cellZ()));
        ASSERT_FLOAT_EQ(p.y, f.sample(c, r));
    }
    EXPECT_NEAR(m->bounds().max.x, f.sizeX, 1e-4f);
    EXPECT_NEAR(m->bounds().max.z, f.sizeZ, 1e-4f);
}

TEST(MeshBuilderTerrain, ChunksTileTheSameSurface) {
    engine::HeightField f = bumpyField();  // 8 x 6 cells
    auto whole = MeshBuilder::terrain(f, {}, 2);
    auto chunks = MeshBuilder::terrainChunks(f, {}, 5, 2);  // rounds to 4 cells: 2 x 2 tiles
    ASSERT_EQ(chunks.size(), 4u);
    std::size_t triangles = 0;
    for (const auto& c : chunks) {
        triangles += c->triangleCount();
        for (const auto& p : c->positions) {
            // Dividing by the cell size works for every chunk because vertices keep the whole
            // field's coordinates rather than starting at zero in each tile.
            int col = static_cast<int>(std::lround(p.x / f.cellX()));
            int row = static_cast<int>(std::lround(p.z / f.cellZ()));
            ASSERT_FLOAT_EQ(p.y, f.sample(col, row));
            ASSERT_TRUE(col % 2 == 0 || col == f.columns - 1) << "same samples as the whole";
        }
        EXPECT_LE(c->bounds().size().x, 4 * f.cellX() + 1e-3f);
    }
    // With stride 2 the whole has 4 x 3 quads, or 24 triangles. The same total over the chunks
    // means that no quad is lost or built twice.
    EXPECT_EQ(triangles, whole->triangleCount());
}

TEST(MeshBuilderTerrain, ColourFunctionSeesHeightAndSlope) {
    engine::HeightField f = bumpyField();
    // Start values far outside 0..1, so the first sample replaces both.
    float lo = 1e9f, hi = -1e9f;
    auto m = MeshBuilder::terrain(f, [&](const MeshBuilder::TerrainSample& s) {
        lo = std::min(lo, s.height01);
        hi = std::max(hi, s.height01);
        EXPECT_GE(s.slope, 0.0f);
        EXPECT_LE(s.slope, 1.0f);
        return glm::vec4(s.height01, 0, 0, 1);
    });
    // Heights are scaled by the field's own range, so its lowest sample gives 0 and its highest
    // gives 1.
    EXPECT_FLOAT_EQ(lo, 0.0f);
    EXPECT_FLOAT_EQ(hi, 1.0f);
    ASSERT_EQ(m->colors.size(), m->vertexCount());
}

TEST(MeshBuilderTerrain, AMismatchedFieldGivesAnEmptyMesh) {
    engine::HeightField f;
    f.columns = 4;
    f.rows = 4;
    // Three heights where 4 x 4 = 16 are needed.
    f.heights = {1, 2, 3};
    EXPECT_EQ(MeshBuilder::terrain(f)->vertexCount(), 0u);
}

TEST(MeshBuilderMerge, BakesTransformsColoursAndSlots) {
    auto cube = MeshBuilder::box({1, 1, 1});
    // Each part gives a mesh, a transform, a colour and a material slot. The parts are listed with
    // slot 1 before slot 0, so the merge has to group indices by slot.
    auto m = MeshBuilder::merge({
        {cube, MeshBuilder::trs({10, 0, 0}), {1, 0, 0, 1}, 1},
        {cube, MeshBuilder::trs({-10, 0, 0}, {0, 0, 0}, {-1, 1, 1}), {0, 1, 0, 1}, 1},  // mirrored
        {cube, MeshBuilder::trs({0, 5, 0}, {0, 45, 0}, {2, 2, 2}), {1, 1, 1, 1}, 0},
    });
    ASSERT_TRUE(m->validate());
    EXPECT_EQ(m->vertexCount(), 3 * cube->vertexCount());
    ASSERT_EQ(m->submeshCount(), 2u);
    EXPECT_EQ(m->submesh(0).indexCount, cube->indices.size()) << "slot 0 holds the third part";
    EXPECT_EQ(m->submesh(1).indexCount, 2 * cube->indices.size());
    // The part at x = 10 is one unit wide, so it ends at 10.5.
    EXPECT_NEAR(m->bounds().max.x, 10.5f, 1e-4f);
    EXPECT_NEAR(m->bounds().min.x, -10.5f, 1e-4f);
    EXPECT_EQ(m->colors[0], glm::vec4(1, 0, 0, 1));
    // Every face of every part still points away from its part's centre.
    const glm::vec3 centres[] = {{10, 0, 0}, {-10, 0, 0}, {0, 5, 0}};
    for (std::size_t t = 0; t < m->triangleCount(); ++t) {
        // Vertices stay in the order of the parts even though indices are grouped by slot, so
        // dividing a vertex index by the cube's vertex count gives its part. For the mirrored part
        // the check holds only if its winding was turned round.
        std::uint32_t v = m->indices[t * 3];
        int part = static_cast<int>(v / cube->vertexCount());
        EXPECT_GT(glm::dot(faceNormal(*m, t), centroid(*m, t) - centres[part]), 0.0f) << t;
    }
}

TEST(MeshBuilderMerge, FlatShadingGivesEachTriangleItsFaceNormal) {
    auto m = MeshBuilder::flatShaded(*MeshBuilder::sphere(1.0f, 6, 4));
    // One vertex per index means no corner is shared, which lets each triangle carry its own
    // normal.
    ASSERT_EQ(m->vertexCount(), m->indices.size());
    for (std::size_t t = 0; t < m->triangleCount(); ++t) {
        // A triangle without area would give NaN here and fail the check, so the flat shaded mesh
        // must contain none.
        glm::vec3 n = glm::normalize(faceNormal(*m, t));
        for (int k = 0; k < 3; ++k)
            ASSERT_NEAR(glm::dot(m->normals[t * 3 + static_cast<std::size_t>(k)], n), 1.0f, 1e-4f);
    }
}

TEST(MeshData, ValidateCatchesBrokenArrays) {
    auto m = MeshBuilder::box({1, 1, 1});
    // Three indices are added so the count stays a multiple of three and the out-of-range 9999 is
    // what breaks the mesh.
    m->indices.push_back(9999);
    m->indices.push_back(0);
    m->indices.push_back(1);
    EXPECT_FALSE(m->validate());
    auto n = MeshBuilder::box({1, 1, 1});
    n->normals.pop_back();
    EXPECT_FALSE(n->validate());
}

}  // namespace
