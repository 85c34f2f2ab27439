#pragma once
#include <cstdint>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

namespace engine {

/// The engine's one random generator. Integer ranges exclude the upper bound; float ranges
/// include both ends. Seeded from the command line for repeatable runs; a new run
/// (StaticState::resetAll) goes back to the default seed.
class Random {
  public:
    static void seed(std::uint32_t value);
    /// A whole number in [minInclusive, maxExclusive); returns minInclusive when the range is
    /// empty.
    static int range(int minInclusive, int maxExclusive);
    /// A number in [min, max].
    static float range(float min, float max);
    /// A number in [0, 1].
    static float value();
    static glm::vec3 insideUnitSphere();
    static glm::vec2 insideUnitCircle();
};

}  // namespace engine
