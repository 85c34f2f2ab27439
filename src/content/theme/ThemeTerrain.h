#pragma once
#include <glm/vec3.hpp>
#include <memory>
#include <vector>

#include "content/theme/GameTables.h"
#include "platform/engine/core/HeightField.h"

namespace content {

/// The ground of a theme scene: a square kilometre of height samples centred on the world
/// origin, shaped after the theme (a river valley, mesas, a ring of peaks, a volcano, a marsh).
/// Each mission's site is worked into it: a mound for the player's stand, a gentle hunting
/// ground and a clear line of sight between them. Missions are played in the middle square of
/// kHuntedLandHalf; the rest frames the view.
class ThemeTerrain {
  public:
    static constexpr float kSize = 1000.0f;  // metres along X and Z
    static constexpr int kSamples = 201;     // per side: one sample every 5 m

    explicit ThemeTerrain(const ThemeDef& theme);

    const std::shared_ptr<engine::HeightField>& field() const { return field_; }
    /// Where the height field's corner goes in the world.
    glm::vec3 origin() const { return {-kSize * 0.5f, 0.0f, -kSize * 0.5f}; }
    /// The hunted land alone (the middle square), for the navigation mesh, and its corner.
    const engine::HeightField& huntedField() const { return hunted_; }
    glm::vec3 huntedOrigin() const { return {-kHuntedLandHalf, 0.0f, -kHuntedLandHalf}; }
    /// The samples of the world rectangle (x0, z0)..(x1, z1), widened to whole cells and kept
    /// within the hunted land; `corner` receives where the cut's corner lies in the world.
    engine::HeightField cut(float x0, float z0, float x1, float z1, glm::vec3& corner) const;
    /// Ground height at a world point (metres).
    float heightAt(float x, float z) const;
    /// The point on the ground at world (x, z).
    glm::vec3 groundAt(float x, float z) const { return {x, heightAt(x, z), z}; }
    /// Centre of the hunting ground of the `slot`-th mission of the theme (0-based).
    glm::vec3 huntingGround(int slot) const;
    /// Where the player stands for the `slot`-th mission, on the ground.
    glm::vec3 stand(int slot) const;
    int siteCount() const { return static_cast<int>(sites_.size()); }

    struct Pond {
        glm::vec3 centre;  // at the water's surface
        float radius;      // metres of open water
    };
    /// The water's disc reaches this many pond radii, far enough to sink into the banks.
    static constexpr float kShoreFactor = 1.25f;
    /// The water holes carved into this terrain, beside the hunting grounds.
    const std::vector<Pond>& ponds() const { return ponds_; }
    /// Metres of water a ground animal wades (about its knees); deeper water is not walked.
    static constexpr float kWadeDepth = 0.5f;

  private:
    std::shared_ptr<engine::HeightField> field_;
    engine::HeightField hunted_;
    std::vector<ThemeDef::Site> sites_;
    std::vector<Pond> ponds_;
};

}  // namespace content
