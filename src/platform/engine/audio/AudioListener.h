#pragma once

namespace engine {

/// The listener's master volume: scales every source, without changing what is playing.
class AudioListener {
  public:
    /// Master volume, 0..1 (1 at the start of a run).
    static float volume();
    /// Sets the master volume; values outside 0..1 are clamped. Heard from the next frame.
    static void setVolume(float volume);
};

}  // namespace engine
