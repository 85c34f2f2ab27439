#include "platform/engine/core/Random.h"

#include <cmath>
#include <random>

namespace engine {
namespace {
std::mt19937& generator() {
    static std::mt19937 g(12345u);
    return g;
}
}  // namespace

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
