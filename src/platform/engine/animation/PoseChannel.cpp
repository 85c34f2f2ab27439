#include "platform/engine/animation/PoseChannel.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine {

float PoseChannel::sample(float t, bool loop) const {
    // Only the fraction matters for loops; it also keeps the sine exact after hours of idling.
    float u = loop ? t - std::floor(t) : std::clamp(t, 0.0f, 1.0f);
    if (shape == Shape::Ramp) {
        float k = std::clamp((u - phase) * frequency, 0.0f, 1.0f);
        return offset + amplitude * k * k * (3.0f - 2.0f * k);
    }
    return offset +
           amplitude * std::sin(2.0f * std::numbers::pi_v<float> * (frequency * u + phase));
}

}  // namespace engine
