/*
 * Turns shape parameters, height fields and existing meshes into indexed triangle meshes. The
 * primitives add vertices through one helper and end in finish, which colours them and refreshes
 * the bounds. Round shapes describe a profile that revolve sweeps about Y, with cap closing flat
 * ends. Whole terrains and tiles share one patch builder, so equal samples give equal vertices.
 * merge and flatShaded validate a source before indexing it, write their own colours and call
 * markChanged themselves.
 */
#include "platform/engine/render/MeshBuilder.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/constants.hpp>
#include <glm/gtc/matrix_inverse.hpp>
#include <glm/gtc/matrix_transform.hpp>
#include <map>

#include "platform/engine/core/Log.h"
#include "platform/engine/core/Transform.h"

namespace engine {

namespace {

constexpr float kTau = 6.28318530717958647692f;

// Sizes the colours from the positions, so it has to run after the last vertex is added; later
// vertices would leave the arrays unequal and fail validate.
void fill(Mesh& m, const glm::vec4& color) {
    m.colors.assign(m.positions.size(), color);
}

// Keeps three arrays in step; colours are left to finish or to the caller.
std::uint32_t vertex(Mesh& m, glm::vec3 p, glm::vec3 n, glm::vec2 uv) {
    m.positions.push_back(p);
    m.normals.push_back(n);
    m.uvs.push_back(uv);
    return static_cast<std::uint32_t>(m.positions.size() - 1);
}

// A point of a profile revolved about Y: radius, height and the profile normal (r, y).
struct ProfilePoint {
    float r, y, nr, ny;
};

// Revolves a profile listed from top to bottom; zero radii make poles without slivers.
void revolve(Mesh& m, const std::vector<ProfilePoint>& profile, int segments) {
    const auto base = static_cast<std::uint32_t>(m.positions.size());
    const int rows = static_cast<int>(profile.size());
    for (int i = 0; i < rows; ++i) {
        const ProfilePoint& p = profile[static_cast<std::size_t>(i)];
        // One column more than there are segments: the last lands back on the first position but
        // with u = 1, so the texture does not run backwards across the final strip. With 16
        // segments each row has 17 vertices.
        for (int j = 0; j <= segments; ++j) {
            float phi = kTau * static_cast<float>(j) / static_cast<float>(segments);
            float c = std::cos(phi), s = std::sin(phi);
            vertex(m, {p.r * c, p.y, p.r * s}, glm::normalize(glm::vec3(p.nr * c, p.ny, p.nr * s)),
                   {static_cast<float>(j) / static_cast<float>(segments),
                    static_cast<float>(i) / static_cast<float>(std::max(1, rows - 1))});
        }
    }
    const std::uint32_t stride = static_cast<std::uint32_t>(segments + 1);
    for (int i = 0; i + 1 < rows; ++i) {
        for (int j = 0; j < segments; ++j) {
            std::uint32_t a =
                base + static_cast<std::uint32_t>(i) * stride + static_cast<std::uint32_t>(j);
            // a and b lie on the upper row, c and d below them. With 4 segments the stride is 5,
            // so the first quad is 0, 1, 5, 6.
            std::uint32_t b = a + 1, c = a + stride, d = c + 1;
            // On a pole row a and b coincide, so the triangle using both is dropped; the next test
            // does the same for c and d. A sphere of 16 segments and 10 rings therefore has 320 -
            // 32 = 288 triangles.
            if (profile[static_cast<std::size_t>(i)].r > 1e-7f)
                m.indices.insert(m.indices.end(), {a, b, c});
            if (profile[static_cast<std::size_t>(i + 1)].r > 1e-7f)
                m.indices.insert(m.indices.end(), {b, d, c});
        }
    }
}

// A flat disc at height y facing up (+1) or down (-1).
void cap(Mesh& m, float radius, float y, float facing, int segments) {
    glm::vec3 n(0.0f, facing, 0.0f);
    // The cap has its own centre and rim vertices, because sharing the side's would blend the two
    // normals and lose the hard edge.
    std::uint32_t centre = vertex(m, {0.0f, y, 0.0f}, n, {0.5f, 0.5f});
    const auto first = static_cast<std::uint32_t>(m.positions.size());
    for (int j = 0; j <= segments; ++j) {
        float phi = kTau * static_cast<float>(j) / static_cast<float>(segments);
        float c = std::cos(phi), s = std::sin(phi);
        vertex(m, {radius * c, y, radius * s}, n, {0.5f + 0.5f * c, 0.5f + 0.5f * s});
    }
    for (int j = 0; j < segments; ++j) {
        std::uint32_t a = first + static_cast<std::uint32_t>(j), b = a + 1;
        // Seen from above, increasing angle runs clockwise (+X towards +Z).
        if (facing > 0)
            m.indices.insert(m.indices.end(), {centre, b, a});
        else
            m.indices.insert(m.indices.end(), {centre, a, b});
    }
}

std::shared_ptr<Mesh> finish(std::shared_ptr<Mesh> m, const glm::vec4& color) {
    fill(*m, color);
    m->markChanged();
    return m;
}

}  // namespace

std::shared_ptr<Mesh> MeshBuilder::box(const glm::vec3& size, const glm::vec4& color) {
    auto m = Mesh::make("Box");
    glm::vec3 h = size * 0.5f;
    struct Face {
        glm::vec3 n, u, v;
    };
    // In each entry u × v = n, which makes the corner order below counter-clockwise from outside.
    // An edited axis must keep that, or its face turns inward.
    const Face faces[6] = {
        {{1, 0, 0}, {0, 0, -1}, {0, 1, 0}}, {{-1, 0, 0}, {0, 0, 1}, {0, 1, 0}},
        {{0, 1, 0}, {1, 0, 0}, {0, 0, -1}}, {{0, -1, 0}, {1, 0, 0}, {0, 0, 1}},
        {{0, 0, 1}, {1, 0, 0}, {0, 1, 0}},  {{0, 0, -1}, {-1, 0, 0}, {0, 1, 0}},
    };
    for (const Face& f : faces) {
        glm::vec3 c = f.n * h, u = f.u * h, v = f.v * h;
        // Four vertices per face, 24 in all, let each face keep a flat normal. The indices rely on
        // the four being added in a row from i0.
        auto i0 = vertex(*m, c - u - v, f.n, {0, 1});
        vertex(*m, c + u - v, f.n, {1, 1});
        vertex(*m, c + u + v, f.n, {1, 0});
        vertex(*m, c - u + v, f.n, {0, 0});
        m->indices.insert(m->indices.end(), {i0, i0 + 1, i0 + 2, i0, i0 + 2, i0 + 3});
    }
    return finish(m, color);
}

std::shared_ptr<Mesh> MeshBuilder::sphere(float radius, int segments, int rings,
                                          const glm::vec4& color) {
    segments = std::max(3, segments);
    rings = std::max(2, rings);
    auto m = Mesh::make("Sphere");
    std::vector<ProfilePoint> profile;
    for (int i = 0; i <= rings; ++i) {
        float theta = glm::pi<float>() * static_cast<float>(i) / static_cast<float>(rings);
        // Pole radii are set to exactly zero because the sine of a rounded pi may not be, and
        // revolve recognises a pole by its radius.
        float s = i == 0 || i == rings ? 0.0f : std::sin(theta);
        profile.push_back({radius * s, radius * std::cos(theta), s, std::cos(theta)});
    }
    revolve(*m, profile, segments);
    return finish(m, color);
}

std::shared_ptr<Mesh> MeshBuilder::capsule(float radius, float height, int segments, int capRings,
                                           const glm::vec4& color) {
    segments = std::max(3, segments);
    capRings = std::max(1, capRings);
    auto m = Mesh::make("Capsule");
    // Half the length of the straight part. Radius 0.5 and height 2 give 0.5, which puts the poles
    // at y = 1 and -1. A height below twice the radius clamps to 0 and yields a full sphere,
    // taller than the height given.
    float half = std::max(0.0f, height * 0.5f - radius);
    std::vector<ProfilePoint> profile;
    for (int i = 0; i <= capRings; ++i) {  // top cap, pole to equator
        float theta =
            0.5f * glm::pi<float>() * static_cast<float>(i) / static_cast<float>(capRings);
        float s = i == 0 ? 0.0f : std::sin(theta);
        profile.push_back({radius * s, half + radius * std::cos(theta), s, std::cos(theta)});
    }
    // The equator appears a second time, lowered to -half; the strip between the two equator rows
    // is the straight side. With 4 cap rings the profile has 10 rows.
    for (int i = 0; i <= capRings; ++i) {  // bottom cap, equator to pole
        float theta =
            0.5f * glm::pi<float>() * (1.0f + static_cast<float>(i) / static_cast<float>(capRings));
        float s = i == capRings ? 0.0f : std::sin(theta);
        profile.push_back({radius * s, -half + radius * std::cos(theta), s, std::cos(theta)});
    }
    revolve(*m, profile, segments);
    return finish(m, color);
}

std::shared_ptr<Mesh> MeshBuilder::cylinder(float radius, float height, int segments,
                                            const glm::vec4& color) {
    segments = std::max(3, segments);
    auto m = Mesh::make("Cylinder");
    float h = height * 0.5f;
    // The profile must run from top to bottom; reversed, revolve's triangles would face inward.
    revolve(*m, {{radius, h, 1, 0}, {radius, -h, 1, 0}}, segments);
    cap(*m, radius, h, 1.0f, segments);
    cap(*m, radius, -h, -1.0f, segments);
    return finish(m, color);
}

std::shared_ptr<Mesh> MeshBuilder::cone(float radius, float height, int segments,
                                        const glm::vec4& color) {
    segments = std::max(3, segments);
    auto m = Mesh::make("Cone");
    float h = height * 0.5f;
    // Perpendicular to the slope, which runs (radius, -height) from apex to base. Radius 3 and
    // height 4 give (0.8, 0.6).
    glm::vec2 n = glm::normalize(glm::vec2(height, radius));  // side normal in (r, y)
    // The apex ring has a tiny radius so each side face keeps its own normal direction.
    revolve(*m, {{radius * 1e-4f, h, n.x, n.y}, {radius, -h, n.x, n.y}}, segments);
    cap(*m, radius, -h, -1.0f, segments);
    return finish(m, color);
}

std::shared_ptr<Mesh> MeshBuilder::plane(float width, float depth, int cellsX, int cellsZ,
                                         const glm::vec4& color) {
    cellsX = std::max(1, cellsX);
    cellsZ = std::max(1, cellsZ);
    auto m = Mesh::make("Plane");
    for (int r = 0; r <= cellsZ; ++r)
        for (int c = 0; c <= cellsX; ++c) {
            float u = static_cast<float>(c) / static_cast<float>(cellsX);
            float v = static_cast<float>(r) / static_cast<float>(cellsZ);
            vertex(*m, {(u - 0.5f) * width, 0.0f, (v - 0.5f) * depth}, {0, 1, 0}, {u, v});
        }
    const auto stride = static_cast<std::uint32_t>(cellsX + 1);
    for (int r = 0; r < cellsZ; ++r)
        for (int c = 0; c < cellsX; ++c) {
            std::uint32_t a =
                static_cast<std::uint32_t>(r) * stride + static_cast<std::uint32_t>(c);
            // With cellsX = 2 the stride is 3, so the first cell has a = 0 and b = 3, and its
            // triangles are {0, 3, 1} and {1, 3, 4}, both facing +Y.
            std::uint32_t b = a + stride;  // next row (+Z)
            m->indices.insert(m->indices.end(), {a, b, a + 1, a + 1, b, b + 1});
        }
    return finish(m, color);
}

namespace {
// Grid lines from `first` to `last` every `stride`, `last` always included.
std::vector<int> gridLines(int first, int last, int stride) {
    std::vector<int> out;
    // Stopping short of `last` avoids listing it twice: 0 to 8 by 4 gives 0, 4, 8, while 0 to 10
    // by 4 gives 0, 4, 8, 10. The stride must be positive or the loop would not end, so the
    // callers clamp it first.
    for (int i = first; i < last; i += stride) out.push_back(i);
    out.push_back(last);
    return out;
}

bool fieldOk(const HeightField& field) {
    // A single row or column forms no cell, hence the minimum of two. The product is taken in
    // std::size_t so a large grid does not overflow int.
    if (field.columns < 2 || field.rows < 2 ||
        field.heights.size() !=
            static_cast<std::size_t>(field.columns) * static_cast<std::size_t>(field.rows)) {
        Log::error("MeshBuilder::terrain: the height field's grid and heights disagree");
        return false;
    }
    return true;
}

std::shared_ptr<Mesh> terrainPatch(const HeightField& field, const MeshBuilder::TerrainColor& color,
                                   const std::vector<int>& cols, const std::vector<int>& rows) {
    auto m = Mesh::make("Terrain");
    // The range comes from the field, not from this patch, so height01 agrees across tile borders.
    const float lo = field.minHeight(), hi = field.maxHeight();
    // A flat field has no range; dividing by 1 gives height01 = 0 instead of a division by zero.
    const float span = hi - lo > 1e-6f ? hi - lo : 1.0f;
    for (int r : rows)
        for (int c : cols) {
            float x = static_cast<float>(c) * field.cellX(),
                  z = static_cast<float>(r) * field.cellZ();
            float y = field.sample(c, r);
            // Asking the field gives neighbouring tiles the same normal at a shared sample;
            // normals built from each tile's own triangles would show a seam.
            glm::vec3 n = field.normalAt(x, z);
            glm::vec3 p{x, y, z};
            vertex(*m, p, n, {x / field.sizeX, z / field.sizeZ});
            m->colors.push_back(color ? color({y, (y - lo) / span, 1.0f - n.y, p})
                                      : glm::vec4(1.0f));
        }
    const auto w = static_cast<std::uint32_t>(cols.size());
    for (std::uint32_t r = 0; r + 1 < rows.size(); ++r)
        for (std::uint32_t c = 0; c + 1 < w; ++c) {
            std::uint32_t a = r * w + c, b = a + w;
            m->indices.insert(m->indices.end(), {a, b, a + 1, a + 1, b, b + 1});
        }
    m->markChanged();
    return m;
}
}  // namespace

std::shared_ptr<Mesh> MeshBuilder::terrain(const HeightField& field, const TerrainColor& color,
                                           int stride) {
    // A rejected field yields an empty mesh, not a null pointer.
    if (!fieldOk(field)) return Mesh::make("Terrain");
    stride = std::max(1, stride);
    return terrainPatch(field, color, gridLines(0, field.columns - 1, stride),
                        gridLines(0, field.rows - 1, stride));
}

// A tile size that is not a multiple of the stride is rounded down, but not below one stride: at
// stride 4, 10 cells become 8 and 3 become 4. A rejected field gives an empty list. Tiles are
// listed along +X first, then +Z.
std::vector<std::shared_ptr<Mesh>> MeshBuilder::terrainChunks(const HeightField& field,
                                                              const TerrainColor& color,
                                                              int chunkCells, int stride) {
    std::vector<std::shared_ptr<Mesh>> out;
    if (!fieldOk(field)) return out;
    stride = std::max(1, stride);
    // Whole strides per tile, so tiles and the full terrain pick the same samples.
    chunkCells = std::max(stride, chunkCells / stride * stride);
    for (int r0 = 0; r0 < field.rows - 1; r0 += chunkCells)
        for (int c0 = 0; c0 < field.columns - 1; c0 += chunkCells) {
            // Far tiles are cut short at the last sample: 20 cells in tiles of 8 give 0-8, 8-16
            // and 16-20. c1 is also the next tile's c0, so both tiles hold the border vertices.
            int c1 = std::min(c0 + chunkCells, field.columns - 1);
            int r1 = std::min(r0 + chunkCells, field.rows - 1);
            out.push_back(
                terrainPatch(field, color, gridLines(c0, c1, stride), gridLines(r0, r1, stride)));
        }
    return out;
}

std::shared_ptr<Mesh> MeshBuilder::merge(const std::vector<Part>& parts) {
    auto out = Mesh::make("Merged");
    std::map<int, std::vector<std::uint32_t>> bySlot;
    for (const Part& p : parts) {
        if (!p.mesh) continue;
        const Mesh& m = *p.mesh;
        if (!m.validate()) continue;
        const auto base = static_cast<std::uint32_t>(out->positions.size());
        // The inverse transpose keeps normals perpendicular to the surface under uneven scale:
        // doubling x turns the direction (1, 1, 0) into (0.5, 1, 0), which is then normalised.
        glm::mat3 nm = glm::inverseTranspose(glm::mat3(p.transform));
        for (std::size_t i = 0; i < m.positions.size(); ++i) {
            out->positions.push_back(glm::vec3(p.transform * glm::vec4(m.positions[i], 1.0f)));
            // Arrays a part lacks are filled with defaults, since the merged mesh needs one entry
            // per vertex even when just some parts carry the data.
            glm::vec3 n = m.normals.empty() ? glm::vec3(0, 1, 0) : m.normals[i];
            float len = glm::length(nm * n);
            out->normals.push_back(len > 1e-12f ? nm * n / len : glm::vec3(0, 1, 0));
            out->uvs.push_back(m.uvs.empty() ? glm::vec2(0.0f) : m.uvs[i]);
            out->colors.push_back((m.colors.empty() ? glm::vec4(1.0f) : m.colors[i]) * p.color);
        }
        // A negative determinant, as from scale (-1, 1, 1), reverses the winding; swapping two
        // corners restores it.
        const bool mirrored = glm::determinant(glm::mat3(p.transform)) < 0.0f;
        auto& idx = bySlot[p.submesh];
        for (std::size_t i = 0; i + 2 < m.indices.size(); i += 3) {
            std::uint32_t a = base + m.indices[i], b = base + m.indices[i + 1],
                          c = base + m.indices[i + 2];
            if (mirrored) std::swap(b, c);
            idx.insert(idx.end(), {a, b, c});
        }
    }
    // Submeshes are numbered by rank, not by slot value: slots 0 and 2 with 36 and 12 indices
    // become submesh 0 = {0, 36} and submesh 1 = {36, 12}, so the renderer's material list needs
    // two entries, not three.
    for (auto& [slot, idx] : bySlot) {
        out->submeshes.push_back({static_cast<std::uint32_t>(out->indices.size()),
                                  static_cast<std::uint32_t>(idx.size())});
        out->indices.insert(out->indices.end(), idx.begin(), idx.end());
    }
    // Mesh treats an empty list as one submesh of every index, so a lone entry adds nothing.
    if (out->submeshes.size() == 1) out->submeshes.clear();
    out->markChanged();
    return out;
}

// Works submesh by submesh, so triangles outside every range are not copied. An invalid source
// gives an empty mesh that keeps the name. The result has three vertices per triangle: a box goes
// from 24 to 36.
std::shared_ptr<Mesh> MeshBuilder::flatShaded(const Mesh& m) {
    auto out = Mesh::make(m.name);
    if (!m.validate()) return out;
    std::vector<Mesh::Submesh> subs;
    for (std::size_t s = 0; s < m.submeshCount(); ++s) {
        Mesh::Submesh range = m.submesh(s);
        Mesh::Submesh o{static_cast<std::uint32_t>(out->indices.size()), 0};
        for (std::uint32_t k = 0; k + 2 < range.indexCount; k += 3) {
            std::uint32_t tri[3] = {m.indices[range.firstIndex + k],
                                    m.indices[range.firstIndex + k + 1],
                                    m.indices[range.firstIndex + k + 2]};
            glm::vec3 n = glm::cross(m.positions[tri[1]] - m.positions[tri[0]],
                                     m.positions[tri[2]] - m.positions[tri[0]]);
            float len = glm::length(n);
            n = len > 1e-12f ? n / len : glm::vec3(0, 1, 0);
            for (std::uint32_t v : tri) {
                out->indices.push_back(
                    vertex(*out, m.positions[v], n, m.uvs.empty() ? glm::vec2(0.0f) : m.uvs[v]));
                out->colors.push_back(m.colors.empty() ? glm::vec4(1.0f) : m.colors[v]);
            }
            o.indexCount += 3;
        }
        subs.push_back(o);
    }
    if (!m.submeshes.empty()) out->submeshes = subs;
    out->markChanged();
    return out;
}

// The product applies right to left: a point is scaled, then rotated, then moved. Position (5, 0,
// 0) and scale 2 without rotation take (1, 0, 0) to (7, 0, 0).
glm::mat4 MeshBuilder::trs(const glm::vec3& position, const glm::vec3& eulerDegrees,
                           const glm::vec3& scale) {
    return glm::translate(glm::mat4(1.0f), position) *
           glm::mat4_cast(Transform::fromEuler(eulerDegrees)) * glm::scale(glm::mat4(1.0f), scale);
}

}  // namespace engine
