#pragma once
#include <cstdint>
#include <functional>

#include "platform/engine/tween/Easing.h"

namespace engine {

/// Identifies one tween; 0 is none.
using TweenId = std::uint64_t;

enum class TweenLoop {
    None,
    Loop,      // starts over from its start value
    PingPong,  // runs back and forth
};

/// How a tween runs. The defaults are iTween's, except `isLocal`: our interface code moves
/// local positions, so local space is the default here.
struct TweenOptions {
    float time = 1.0f;    // seconds of one run (scaled time unless ignoreTimeScale)
    float delay = 0.0f;   // seconds before it starts, counted on the same clock
    bool isLocal = true;  // move tweens: local position (true) or world position (false)
    EaseType easing = EaseType::EaseOutExpo;
    bool ignoreTimeScale = false;  // real time: runs on while the game is paused
    TweenLoop loop = TweenLoop::None;
    bool includeChildren = false;  // alpha tweens: also fade the descendants' alpha targets
    /// Called when the tween ends (every run when it loops); not when it is cancelled.
    std::function<void()> onComplete{};
};

}  // namespace engine
