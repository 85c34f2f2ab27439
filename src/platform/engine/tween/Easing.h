#pragma once

namespace engine {

/// Easing curves as iTween and Robert Penner's equations define them.
enum class EaseType {
    Linear,
    Spring,         // iTween's spring: overshoots to about 1.05 and settles
    EaseOutBack,    // overshoot s = 1.70158 (about 10 %) before settling
    EaseOutBounce,  // four bounces
    EaseInOutSine,
    EaseOutQuad,
    EaseOutExpo,  // iTween's default
};

class Easing {
  public:
    /// The eased fraction (0 at t = 0, 1 at t = 1, may overshoot between) for `t` in 0..1;
    /// t is clamped to that range.
    static float evaluate(EaseType type, float t);
};

}  // namespace engine
