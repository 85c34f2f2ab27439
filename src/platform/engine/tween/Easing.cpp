/*
 * Turns the elapsed fraction of a tween into an eased fraction, one closed formula per curve. It
 * keeps no state, so the same input gives the same result in whatever order frames ask.
 */
#include "platform/engine/tween/Easing.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine {

float Easing::evaluate(EaseType type, float t) {
    constexpr float pi = std::numbers::pi_v<float>;
    t = std::clamp(t, 0.0f, 1.0f);
    switch (type) {
        case EaseType::Linear:
            return t;
        case EaseType::Spring:
            // The sine swing is damped by a power of 1 - t, which is 0 at t = 1, so the curve
            // lands on exactly 1.
            return (std::sin(t * pi * (0.2f + 2.5f * t * t * t)) * std::pow(1.0f - t, 2.2f) + t) *
                   (1.0f + 1.2f * (1.0f - t));
        case EaseType::EaseOutBack: {
            constexpr float s = 1.70158f;
            // u runs from -1 to 0, so the curve is anchored at its end: t = 0.5 gives about 1.088,
            // already past the target.
            float u = t - 1.0f;
            return u * u * ((s + 1.0f) * u + s) + 1.0f;
        }
        case EaseType::EaseOutBounce:
            // Four parabolas of equal steepness, each shifted to its own low point (0, 0.75,
            // 0.9375, 0.984375). They meet at height 1: at t = 1 / 2.75 the first gives 1 and the
            // second 0.25 + 0.75.
            if (t < 1.0f / 2.75f) return 7.5625f * t * t;
            if (t < 2.0f / 2.75f) {
                t -= 1.5f / 2.75f;
                return 7.5625f * t * t + 0.75f;
            }
            if (t < 2.5f / 2.75f) {
                t -= 2.25f / 2.75f;
                return 7.5625f * t * t + 0.9375f;
            }
            t -= 2.625f / 2.75f;
            return 7.5625f * t * t + 0.984375f;
        case EaseType::EaseInOutSine:
            return -0.5f * (std::cos(pi * t) - 1.0f);
        case EaseType::EaseOutQuad:
            return -t * (t - 2.0f);
        case EaseType::EaseOutExpo:
            // The power never reaches zero: at t = 1 it would leave 1 - 1/1024, about 0.999, hence
            // the separate case.
            return t >= 1.0f ? 1.0f : 1.0f - std::pow(2.0f, -10.0f * t);
    }
    return t;
}

}  // namespace engine
