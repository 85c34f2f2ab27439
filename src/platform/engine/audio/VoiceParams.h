#pragma once

namespace engine {

/// How a mixer voice sounds: what the game side of a source pushes to the mixer.
struct VoiceParams {
    float gain = 1.0f;   // 0..1, volume × one-shot scale, 0 when muted
    float pitch = 1.0f;  // playback rate, 0..3
    bool loop = false;
    bool paused = false;
    float pan = 0.0f;  // -1 all left .. 1 all right; 0 leaves both channels as they are

    bool operator==(const VoiceParams&) const = default;
};

}  // namespace engine
