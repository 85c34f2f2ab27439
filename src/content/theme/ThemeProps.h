#pragma once
#include <cstdint>
#include <glm/vec3.hpp>
#include <memory>
#include <string>
#include <vector>

#include "content/art/ThemePalette.h"
#include "platform/engine/render/MeshBuilder.h"

namespace content {

/// A small repeatable random sequence, so every build of a scene places its props alike.
class PropRandom {
  public:
    explicit PropRandom(std::uint32_t seed) : state_(seed * 747796405u + 2891336453u) {}
    /// A number in [lo, hi].
    float range(float lo, float hi);

  private:
    std::uint32_t state_;
};

/// Low-poly scenery built from primitives, in metres, standing on its local origin.
class ThemeProps {
  public:
    /// Adds a tree of `kind` (pine, broadleaf, dead, snowpine, reed) at `base`.
    static void addTree(std::vector<engine::MeshBuilder::Part>& parts, const std::string& kind,
                        const content::ThemePalette& palette, const glm::vec3& base, float scale,
                        float yaw);
    /// Adds a boulder half sunk into the ground at `base`.
    static void addRock(std::vector<engine::MeshBuilder::Part>& parts,
                        const content::ThemePalette& palette, const glm::vec3& base, float scale,
                        float yaw);
    /// Adds a low clump of undergrowth (ferns, scrub) at `base`.
    static void addBush(std::vector<engine::MeshBuilder::Part>& parts,
                        const content::ThemePalette& palette, const glm::vec3& base, float scale,
                        float yaw);
    /// Bakes parts into one flat-shaded mesh.
    static std::shared_ptr<engine::Mesh> bake(const std::vector<engine::MeshBuilder::Part>& parts,
                                              const std::string& name);
};

}  // namespace content
