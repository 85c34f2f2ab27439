#pragma once
#include <glm/vec3.hpp>
#include <memory>
#include <vector>

#include "content/theme/GameTables.h"
#include "platform/engine/core/HeightField.h"

namespace content {

/// The ground of a theme scene: a square of height samples centred on the world origin, where
/// the player's vantage point sits on a low mound, the hunting grounds spread out in front
/// (towards -Z) and hills close the view at the edges.
class ThemeTerrain {
  public:
    static constexpr float kSize = 240.0f;  // metres along X and Z
    static constexpr int kSamples = 73;     // per side

    explicit ThemeTerrain(const ThemeDef& theme);

    const std::shared_ptr<engine::HeightField>& field() const { return field_; }
    /// Where the height field's corner goes in the world.
    glm::vec3 origin() const { return {-kSize * 0.5f, 0.0f, -kSize * 0.5f}; }
    /// Ground height at a world point (metres).
    float heightAt(float x, float z) const;
    /// The point on the ground at world (x, z).
    glm::vec3 groundAt(float x, float z) const { return {x, heightAt(x, z), z}; }
    /// Centre of the hunting ground of the `slot`-th mission of the theme (0-based).
    glm::vec3 huntingGround(int slot) const;

    static constexpr int kMaxPonds = 3;
    struct Pond {
        glm::vec3 centre;  // at the water's surface
        float radius;      // metres of open water
    };
    /// The water's disc reaches this many pond radii, far enough to sink into the banks.
    static constexpr float kShoreFactor = 1.25f;
    /// The water holes carved into this terrain, beside the hunting grounds.
    const std::vector<Pond>& ponds() const { return ponds_; }

  private:
    std::shared_ptr<engine::HeightField> field_;
    std::vector<Pond> ponds_;
};

}  // namespace content
