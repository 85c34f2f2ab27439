#include "content/theme/ThemeTerrain.h"

#include <algorithm>
#include <cmath>
#include <glm/trigonometric.hpp>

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

float smoothstep(float lo, float hi, float v) {
    return smooth(std::clamp((v - lo) / (hi - lo), 0.0f, 1.0f));
}

// Water holes sit off the arc of hunting grounds (which spans 55 degrees either side of -Z).
struct PondSite {
    float x, z, radius;
};
constexpr PondSite kPondSites[ThemeTerrain::kMaxPonds] = {
    {62.0f, -12.0f, 15.0f}, {-64.0f, -4.0f, 13.0f}, {18.0f, 58.0f, 14.0f}};
constexpr float kPondDepth = 4.5f;

}  // namespace

ThemeTerrain::ThemeTerrain(const ThemeDef& theme)
    : field_(std::make_shared<engine::HeightField>()) {
    auto base = [&theme](float x, float z) {
        float n = 0.0f, amplitude = 1.0f, frequency = 1.0f / 70.0f, total = 0.0f;
        for (int octave = 0; octave < 4; ++octave) {
            n += amplitude * valueNoise(x * frequency, z * frequency,
                                        theme.seed + static_cast<std::uint32_t>(octave));
            total += amplitude;
            amplitude *= 0.25f + 0.5f * theme.roughness;
            frequency *= 2.1f;
        }
        n /= total;
        float r = std::sqrt(x * x + z * z);
        // Gentle hunting grounds in front, hills closing the view, a mound to shoot from.
        float rim = smoothstep(75.0f, 118.0f, r) * theme.hillHeight * 1.3f;
        float undulation = n * theme.hillHeight * (0.25f + 0.35f * smoothstep(20.0f, 90.0f, r));
        float mound = 4.0f * std::exp(-(r / 14.0f) * (r / 14.0f));
        return 12.0f + undulation + rim + mound;
    };
    std::vector<float> banks;
    for (int p = 0; p < theme.ponds; ++p) banks.push_back(base(kPondSites[p].x, kPondSites[p].z));

    auto& f = *field_;
    f.columns = f.rows = kSamples;
    f.sizeX = f.sizeZ = kSize;
    f.heights.resize(static_cast<std::size_t>(kSamples * kSamples));
    for (int row = 0; row < kSamples; ++row)
        for (int col = 0; col < kSamples; ++col) {
            float x = static_cast<float>(col) * f.cellX() - kSize * 0.5f;
            float z = static_cast<float>(row) * f.cellZ() - kSize * 0.5f;
            float h = base(x, z);
            for (int p = 0; p < theme.ponds; ++p) {
                // A level basin, then the bowl: the shore is a circle whatever the slope.
                const PondSite& site = kPondSites[p];
                float d = std::sqrt((x - site.x) * (x - site.x) + (z - site.z) * (z - site.z));
                float level = 1.0f - smoothstep(site.radius * 1.8f, site.radius * 2.8f, d);
                h += (banks[static_cast<std::size_t>(p)] - h) * level;
                float reach = site.radius * 1.5f;
                h -= kPondDepth * std::exp(-(d * d) / (reach * reach));
            }
            f.heights[static_cast<std::size_t>(row * kSamples + col)] = h;
        }
    for (int p = 0; p < theme.ponds; ++p) {
        const PondSite& site = kPondSites[p];
        // Water at four tenths of the bowl's depth, so its disc ends under the banks.
        float surface = banks[static_cast<std::size_t>(p)] - kPondDepth * 0.6f;
        ponds_.push_back({{site.x, surface, site.z}, site.radius});
    }
}

float ThemeTerrain::heightAt(float x, float z) const {
    glm::vec3 o = origin();
    return field_->heightAt(x - o.x, z - o.z);
}

glm::vec3 ThemeTerrain::huntingGround(int slot) const {
    float yaw = glm::radians(-55.0f + 22.0f * static_cast<float>(slot % 6));
    float distance = 42.0f + 13.0f * static_cast<float>(slot % 3);
    float x = distance * std::sin(yaw), z = -distance * std::cos(yaw);
    return groundAt(x, z);
}

}  // namespace content
