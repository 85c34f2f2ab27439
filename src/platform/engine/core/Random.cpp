#include "platform/engine/core/Random.h"

#include <cmath>
#include <random>

#include "platform/engine/core/StaticState.h"

namespace engine {
namespace {
constexpr std::uint32_t kDefaultSeed = 12345u;
std::mt19937& generator() {
    static std::mt19937 g(kDefaultSeed);
    return g;
}
}  // namespace

// A new run draws the same numbers as the first one did, unless it is seeded.
PRIMAL_STATIC_RESET(Random, Random::seed(kDefaultSeed));

void Random::seed(std::uint32_t value) {
    generator().seed(value);
}

int Random::range(int minInclusive, int maxExclusive) {
    if (maxExclusive <= minInclusive) return minInclusive;
    std::uniform_int_distribution<int> d(minInclusive, maxExclusive - 1);
    return d(generator());
}

float Random::range(float min, float max) {
    if (max < min) std::swap(min, max);
    // Dividing by the largest raw value makes both ends reachable.
    double t = static_cast<double>(generator()()) / static_cast<double>(std::mt19937::max());
    return static_cast<float>(min + (max - min) * t);
}

float Random::value() {
    return range(0.0f, 1.0f);
}

glm::vec3 Random::insideUnitSphere() {
    for (;;) {
        glm::vec3 p(range(-1.0f, 1.0f), range(-1.0f, 1.0f), range(-1.0f, 1.0f));
        if (p.x * p.x + p.y * p.y + p.z * p.z <= 1.0f) return p;
    }
}

glm::vec2 Random::insideUnitCircle() {
    for (;;) {
        glm::vec2 p(range(-1.0f, 1.0f), range(-1.0f, 1.0f));
        if (p.x * p.x + p.y * p.y <= 1.0f) return p;
    }
}

}  // namespace engine
