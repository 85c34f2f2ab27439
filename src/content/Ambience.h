#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include "platform/engine/audio/AudioClip.h"

namespace content {

/// The looping ambience beds of the menu and the themes, synthesised once per kind, length
/// and seed (a return to the menu or a replayed theme reuses them).
class Ambience {
  public:
    enum class Kind { Wind, Forest };
    static std::shared_ptr<engine::AudioClip> clip(Kind kind, const std::string& name,
                                                   float seconds, std::uint32_t seed);
    /// While set (a headless run, which has no sound device), the beds are silent clips of
    /// the same length: sources still play, loop and report their time as with sound.
    static void setUnheard(bool unheard);
};

}  // namespace content
