#include "content/theme/ThemeTerrain.h"

#include <algorithm>
#include <cmath>
#include <glm/common.hpp>

namespace content {
namespace {

float hash(int x, int z, std::uint32_t seed) {
    std::uint32_t h = static_cast<std::uint32_t>(x) * 374761393u +
                      static_cast<std::uint32_t>(z) * 668265263u + seed * 2246822519u;
    h = (h ^ (h >> 13)) * 1274126177u;
    h ^= h >> 16;
    return static_cast<float>(h & 0xFFFFFFu) / static_cast<float>(0xFFFFFF) * 2.0f - 1.0f;
}

float smooth(float t) {
    return t * t * (3.0f - 2.0f * t);
}

/// Value noise in -1..1 with one lattice point per unit.
float valueNoise(float x, float z, std::uint32_t seed) {
    int x0 = static_cast<int>(std::floor(x)), z0 = static_cast<int>(std::floor(z));
    float tx = smooth(x - static_cast<float>(x0)), tz = smooth(z - static_cast<float>(z0));
    float a = hash(x0, z0, seed), b = hash(x0 + 1, z0, seed);
    float c = hash(x0, z0 + 1, seed), d = hash(x0 + 1, z0 + 1, seed);
    return (a + (b - a) * tx) * (1 - tz) + (c + (d - c) * tx) * tz;
}

/// Fractal noise in about -1..1; `persistence` is how much each finer octave keeps.
float fbm(float x, float z, std::uint32_t seed, float frequency, float persistence) {
    float n = 0.0f, amplitude = 1.0f, total = 0.0f;
    for (int octave = 0; octave < 4; ++octave) {
        n += amplitude *
             valueNoise(x * frequency, z * frequency, seed + static_cast<std::uint32_t>(octave));
        total += amplitude;
        amplitude *= persistence;
        frequency *= 2.1f;
    }
    return n / total;
}

float smoothstep(float lo, float hi, float v) {
    return smooth(std::clamp((v - lo) / (hi - lo), 0.0f, 1.0f));
}

constexpr float kPondDepth = 4.5f;
constexpr float kFloor = 12.0f;  // metres: the lowest plains sit about here

/// The lie of the land before the sites are worked in.
float shapeHeight(const ThemeDef& t, float x, float z) {
    float r = std::sqrt(x * x + z * z);
    float n = fbm(x, z, t.seed, 1.0f / 80.0f, 0.25f + 0.5f * t.roughness);
    float hill = t.hillHeight;
    // Far hills everywhere close the square kilometre.
    float rim = smoothstep(360.0f, 500.0f, r);
    if (t.shape == "valley") {
        // A winding valley floor from the far north to the far south, wooded slopes rising on
        // either side.
        float line = 70.0f * std::sin(z / 170.0f + static_cast<float>(t.seed % 7u));
        float d = std::abs(x - line);
        return kFloor - 2.0f + hill * 2.2f * smoothstep(30.0f, 320.0f, d) +
               n * hill * (0.2f + 0.4f * smoothstep(0.0f, 200.0f, d)) + rim * hill * 1.6f;
    }
    if (t.shape == "canyon") {
        // Flat-topped mesas in steps, cliffs between the steps, a sandy floor below.
        float m = fbm(x, z, t.seed + 17u, 1.0f / 150.0f, 0.35f) * 0.5f + 0.5f;
        float layer = std::max(0.0f, m * 3.6f - 1.0f);
        float steps = std::floor(layer) + smoothstep(0.72f, 1.0f, layer - std::floor(layer));
        return kFloor + steps * hill * 0.75f + n * 1.5f + rim * hill * 1.4f;
    }
    if (t.shape == "peaks") {
        // A high snowy bowl ringed by jagged ridges.
        float ridge = 1.0f - std::abs(fbm(x, z, t.seed + 5u, 1.0f / 170.0f, 0.5f));
        float mountains =
            smoothstep(170.0f, 470.0f, r) * hill * 4.0f * (0.3f + 0.7f * ridge * ridge);
        return kFloor + 6.0f + n * hill * 0.35f + mountains;
    }
    if (t.shape == "volcano") {
        // A great cone with a crater to the north, a smaller one to the east, ash plains.
        auto cone = [&](float cx, float cz, float height, float radius, float crater) {
            float dc = std::hypot(x - cx, z - cz);
            float body = height * std::pow(std::max(0.0f, 1.0f - dc / radius), 1.5f);
            return body - crater * std::exp(-(dc / (radius * 0.15f)) * (dc / (radius * 0.15f)));
        };
        return kFloor + n * hill * 0.45f + cone(60.0f, -470.0f, hill * 7.0f, 320.0f, hill * 2.2f) +
               cone(470.0f, 80.0f, hill * 3.0f, 170.0f, hill * 0.9f) + rim * hill;
    }
    // marsh: low and wet, a few hummocks, low hills far off.
    return kFloor - 2.0f + n * hill * 0.5f + rim * hill * 2.6f;
}

/// Distance from p to the segment a..b and where along it (0..1) the nearest point lies.
float segmentDistance(float px, float pz, float ax, float az, float bx, float bz, float& along) {
    float dx = bx - ax, dz = bz - az;
    float len2 = std::max(dx * dx + dz * dz, 1e-4f);
    along = std::clamp(((px - ax) * dx + (pz - az) * dz) / len2, 0.0f, 1.0f);
    return std::hypot(px - (ax + dx * along), pz - (az + dz * along));
}

}  // namespace

ThemeTerrain::ThemeTerrain(const ThemeDef& theme)
    : field_(std::make_shared<engine::HeightField>()), sites_(theme.sites) {
    // Each site: the hunting ground's level, and the stand a little above it so the player
    // looks down onto the ground.
    struct Worked {
        float ground, stand;
    };
    std::vector<Worked> worked;
    for (const auto& s : sites_) {
        float g = shapeHeight(theme, s.groundX, s.groundZ);
        float st = std::max(shapeHeight(theme, s.standX, s.standZ), g + 3.5f);
        worked.push_back({g, st});
    }
    auto land = [&](float x, float z) {
        float h = shapeHeight(theme, x, z);
        // The middle stays gentle whatever the theme: the park's animals graze there.
        float r = std::sqrt(x * x + z * z);
        h = glm::mix(h, kFloor + 0.25f * (h - kFloor),
                     0.8f * (1.0f - smoothstep(50.0f, 100.0f, r)));
        for (std::size_t i = 0; i < sites_.size(); ++i) {
            const auto& s = sites_[i];
            const Worked& w = worked[i];
            float dg = std::hypot(x - s.groundX, z - s.groundZ);
            h = glm::mix(h, w.ground + 0.25f * (h - w.ground),
                         0.9f * (1.0f - smoothstep(30.0f, 75.0f, dg)));
            float along = 0.0f;
            float dl = segmentDistance(x, z, s.standX, s.standZ, s.groundX, s.groundZ, along);
            // Nothing between the stand and the ground rises into the line of sight.
            float sight = glm::mix(w.stand, w.ground, along) - 0.8f;
            h = glm::mix(h, std::min(h, sight), 1.0f - smoothstep(10.0f, 24.0f, dl));
            float ds = std::hypot(x - s.standX, z - s.standZ);
            h = glm::mix(h, w.stand, 1.0f - smoothstep(5.0f, 20.0f, ds));
        }
        return h;
    };
    std::vector<float> banks;
    for (const auto& p : theme.ponds) banks.push_back(land(p.x, p.z));

    auto& f = *field_;
    f.columns = f.rows = kSamples;
    f.sizeX = f.sizeZ = kSize;
    f.heights.resize(static_cast<std::size_t>(kSamples * kSamples));
    for (int row = 0; row < kSamples; ++row)
        for (int col = 0; col < kSamples; ++col) {
            float x = static_cast<float>(col) * f.cellX() - kSize * 0.5f;
            float z = static_cast<float>(row) * f.cellZ() - kSize * 0.5f;
            float h = land(x, z);
            for (std::size_t p = 0; p < theme.ponds.size(); ++p) {
                // A level basin, then the bowl: the shore is a circle whatever the slope.
                const ThemeDef::Pond& site = theme.ponds[p];
                float d = std::hypot(x - site.x, z - site.z);
                float level = 1.0f - smoothstep(site.radius * 1.8f, site.radius * 2.8f, d);
                h += (banks[p] - h) * level;
                float reach = site.radius * 1.5f;
                h -= kPondDepth * std::exp(-(d * d) / (reach * reach));
            }
            f.heights[static_cast<std::size_t>(row * kSamples + col)] = h;
        }
    for (std::size_t p = 0; p < theme.ponds.size(); ++p) {
        const ThemeDef::Pond& site = theme.ponds[p];
        // Water at four tenths of the bowl's depth, so its disc ends under the banks.
        float surface = banks[p] - kPondDepth * 0.6f;
        ponds_.push_back({{site.x, surface, site.z}, site.radius});
    }

    // The hunted square, cut out sample for sample.
    int first = static_cast<int>(std::lround((kSize * 0.5f - kHuntedLandHalf) / f.cellX()));
    int count = static_cast<int>(std::lround(2.0f * kHuntedLandHalf / f.cellX())) + 1;
    hunted_.columns = hunted_.rows = count;
    hunted_.sizeX = hunted_.sizeZ = 2.0f * kHuntedLandHalf;
    hunted_.heights.reserve(static_cast<std::size_t>(count * count));
    for (int row = 0; row < count; ++row)
        for (int col = 0; col < count; ++col)
            hunted_.heights.push_back(f.sample(first + col, first + row));
}

engine::HeightField ThemeTerrain::cut(float x0, float z0, float x1, float z1,
                                      glm::vec3& corner) const {
    const engine::HeightField& f = *field_;
    float cell = f.cellX(), half = kSize * 0.5f;
    auto index = [&](float v, bool up) {
        v = std::clamp(v, -kHuntedLandHalf, kHuntedLandHalf) + half;
        return static_cast<int>(up ? std::ceil(v / cell) : std::floor(v / cell));
    };
    int c0 = index(std::min(x0, x1), false), c1 = index(std::max(x0, x1), true);
    int r0 = index(std::min(z0, z1), false), r1 = index(std::max(z0, z1), true);
    c1 = std::max(c1, c0 + 1), r1 = std::max(r1, r0 + 1);
    engine::HeightField out;
    out.columns = c1 - c0 + 1;
    out.rows = r1 - r0 + 1;
    out.sizeX = cell * static_cast<float>(c1 - c0);
    out.sizeZ = cell * static_cast<float>(r1 - r0);
    for (int row = r0; row <= r1; ++row)
        for (int col = c0; col <= c1; ++col) out.heights.push_back(f.sample(col, row));
    corner = {static_cast<float>(c0) * cell - half, 0.0f, static_cast<float>(r0) * cell - half};
    return out;
}

float ThemeTerrain::heightAt(float x, float z) const {
    glm::vec3 o = origin();
    return field_->heightAt(x - o.x, z - o.z);
}

glm::vec3 ThemeTerrain::huntingGround(int slot) const {
    if (sites_.empty()) return groundAt(0.0f, -50.0f);
    const auto& s = sites_[static_cast<std::size_t>(slot) % sites_.size()];
    return groundAt(s.groundX, s.groundZ);
}

glm::vec3 ThemeTerrain::stand(int slot) const {
    if (sites_.empty()) return groundAt(0.0f, 0.0f);
    const auto& s = sites_[static_cast<std::size_t>(slot) % sites_.size()];
    return groundAt(s.standX, s.standZ);
}

}  // namespace content
