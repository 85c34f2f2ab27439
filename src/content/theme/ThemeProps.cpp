/*
 * Builds trees, rocks and bushes by stretching three shared unit meshes and appending them as
 * coloured parts to the caller's list. Many props can gather in one list before bake turns it into
 * a single mesh, which keeps the number of objects low. The random sequence moves on one step per
 * number, so callers must draw in a fixed order to get the same scene again.
 */
#include "content/theme/ThemeProps.h"

#include <cmath>
#include <glm/common.hpp>
#include <glm/trigonometric.hpp>

namespace content {
namespace {

using engine::MeshBuilder;

// Widens the pointer to const before it is stored. Without this the functions below would hold a
// different pointer type and return a reference to a temporary that is gone at once.
std::shared_ptr<const engine::Mesh> shared(std::shared_ptr<engine::Mesh> m) {
    return m;
}

// One metre across and one high, so the size given to part() is the finished extent in metres.
const std::shared_ptr<const engine::Mesh>& unitCylinder() {
    static const auto m = shared(MeshBuilder::cylinder(0.5f, 1.0f, 7));
    return m;
}
const std::shared_ptr<const engine::Mesh>& unitCone() {
    static const auto m = shared(MeshBuilder::cone(0.5f, 1.0f, 8));
    return m;
}
const std::shared_ptr<const engine::Mesh>& unitBlob() {
    static const auto m = shared(MeshBuilder::sphere(0.5f, 7, 5));
    return m;
}

void part(std::vector<MeshBuilder::Part>& parts, const std::shared_ptr<const engine::Mesh>& mesh,
          const glm::vec3& at, const glm::vec3& euler, const glm::vec3& size,
          const glm::vec4& colour) {
    parts.push_back({mesh, MeshBuilder::trs(at, euler, size), colour, 0});
}

}  // namespace

float PropRandom::range(float lo, float hi) {
    state_ = state_ * 747796405u + 2891336453u;
    std::uint32_t word = ((state_ >> ((state_ >> 28u) + 4u)) ^ state_) * 277803737u;
    word = (word >> 22u) ^ word;
    // The mask keeps 24 bits, which a float holds exactly, and dividing by the same largest value
    // makes both ends reachable: 0 gives lo, 0xFFFFFF gives hi.
    return lo + (hi - lo) * static_cast<float>(word & 0xFFFFFFu) / static_cast<float>(0xFFFFFF);
}

// Offsets and sizes are both multiplied by s, so a tree grows from its base. yaw turns parts about
// their own centres without swinging the offsets round the trunk, except for reeds, where it also
// shifts the ring of stems. An unknown kind ends up as a reed.
void ThemeProps::addTree(std::vector<MeshBuilder::Part>& parts, const std::string& kind,
                         const content::ThemePalette& p, const glm::vec3& base, float s,
                         float yaw) {
    const glm::vec3 up(0.0f, 1.0f, 0.0f);
    glm::vec3 turn(0.0f, yaw, 0.0f);
    if (kind == "broadleaf") {
        part(parts, unitCylinder(), base + up * (1.6f * s), turn, glm::vec3(0.45f, 3.2f, 0.45f) * s,
             p.trunk);
        part(parts, unitBlob(), base + up * (4.2f * s), turn, glm::vec3(4.2f, 3.2f, 4.0f) * s,
             p.foliage);
        part(parts, unitBlob(), base + glm::vec3(0.9f, 5.2f, 0.4f) * s, turn,
             glm::vec3(2.6f, 2.2f, 2.6f) * s, p.foliageDark);
    } else if (kind == "pine" || kind == "snowpine") {
        part(parts, unitCylinder(), base + up * (1.0f * s), turn, glm::vec3(0.4f, 2.0f, 0.4f) * s,
             p.trunk);
        glm::vec4 tip =
            kind == "snowpine" ? glm::mix(p.foliageDark, glm::vec4(1.0f), 0.75f) : p.foliage;
        for (int tier = 0; tier < 3; ++tier) {
            float t = static_cast<float>(tier);
            glm::vec4 c = tier == 2 ? tip : glm::mix(p.foliageDark, p.foliage, t * 0.5f);
            // Tiers sit 1.7 apart and are 2.6 high, so neighbours overlap by 0.9; the widths
            // shrink from 3.4 to 2.5 to 1.6.
            part(parts, unitCone(), base + up * ((2.4f + 1.7f * t) * s), turn,
                 glm::vec3(3.4f - 0.9f * t, 2.6f, 3.4f - 0.9f * t) * s, c);
        }
    } else if (kind == "dead") {
        part(parts, unitCylinder(), base + up * (2.0f * s), turn, glm::vec3(0.35f, 4.0f, 0.35f) * s,
             p.trunk);
        part(parts, unitCylinder(), base + glm::vec3(0.6f, 3.0f, 0.0f) * s,
             turn + glm::vec3(0, 0, -40.0f), glm::vec3(0.18f, 1.8f, 0.18f) * s, p.trunk);
        part(parts, unitCylinder(), base + glm::vec3(-0.5f, 3.6f, 0.2f) * s,
             turn + glm::vec3(10.0f, 0, 35.0f), glm::vec3(0.15f, 1.4f, 0.15f) * s, p.trunk);
        part(parts, unitBlob(), base + up * (0.3f * s), turn, glm::vec3(1.8f, 0.8f, 1.6f) * s,
             p.foliageDark);
    } else {  // reed: a clump of tall stems around a low bush
        part(parts, unitBlob(), base + up * (0.4f * s), turn, glm::vec3(2.2f, 1.1f, 2.0f) * s,
             p.foliageDark);
        for (int i = 0; i < 5; ++i) {
            // Five stems 72 degrees apart close the circle; i % 3 gives heights of 2.6, 2.8, 3.0,
            // 2.6 and 2.8 before scaling.
            float a = glm::radians(yaw + 72.0f * static_cast<float>(i));
            glm::vec3 at = base + glm::vec3(std::cos(a) * 0.7f, 1.3f, std::sin(a) * 0.7f) * s;
            part(parts, unitCone(), at, glm::vec3(6.0f * std::cos(a), 0.0f, 6.0f * std::sin(a)),
                 glm::vec3(0.25f, 2.6f + 0.2f * static_cast<float>(i % 3), 0.25f) * s, p.foliage);
        }
    }
}

void ThemeProps::addRock(std::vector<MeshBuilder::Part>& parts, const content::ThemePalette& p,
                         const glm::vec3& base, float s, float yaw) {
    // The centre is 0.25 up and the half height 0.65, so at scale 1 about 0.4 m lies below ground,
    // which hides gaps on uneven land.
    part(parts, unitBlob(), base + glm::vec3(0.0f, 0.25f * s, 0.0f), glm::vec3(8.0f, yaw, 5.0f),
         glm::vec3(2.2f, 1.3f, 1.7f) * s, p.rock);
    part(parts, unitBlob(), base + glm::vec3(0.9f, 0.1f, 0.5f) * s,
         glm::vec3(0.0f, yaw + 40.0f, 12.0f), glm::vec3(1.0f, 0.7f, 0.9f) * s,
         glm::mix(p.rock, glm::vec4(0, 0, 0, 1), 0.15f));
}

void ThemeProps::addBush(std::vector<MeshBuilder::Part>& parts, const content::ThemePalette& p,
                         const glm::vec3& base, float s, float yaw) {
    part(parts, unitBlob(), base + glm::vec3(0.0f, 0.3f, 0.0f) * s, glm::vec3(0.0f, yaw, 0.0f),
         glm::vec3(1.6f, 0.9f, 1.4f) * s, p.foliageDark);
    part(parts, unitBlob(), base + glm::vec3(0.6f, 0.45f, 0.3f) * s,
         glm::vec3(0.0f, yaw + 30.0f, 0.0f), glm::vec3(1.1f, 0.8f, 1.0f) * s,
         glm::mix(p.foliageDark, p.foliage, 0.6f));
}

std::shared_ptr<engine::Mesh> ThemeProps::bake(const std::vector<MeshBuilder::Part>& parts,
                                               const std::string& name) {
    // Placement and colour go into the vertices here, so one material can serve the whole mesh.
    auto merged = MeshBuilder::merge(parts);
    auto flat = MeshBuilder::flatShaded(*merged);
    flat->name = name;
    return flat;
}

}  // namespace content
