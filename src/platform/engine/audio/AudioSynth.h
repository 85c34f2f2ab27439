#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include "platform/engine/audio/AudioClip.h"

namespace engine {

/// Ready-made sounds generated from code, so the game has real sounds without asset files.
/// Every generator is deterministic for a given seed; all return mono clips at 44100 Hz with
/// peaks below 1. The loops (wind, forest) join their end to their start without a click.
/// The clips are deferred (see AudioClip): asking for one costs nothing until it is needed.
class AudioSynth {
  public:
    /// A sine of `hz` for `seconds`, with 5 ms fades so it starts and stops without a click.
    static std::shared_ptr<AudioClip> tone(std::string name, float hz, float seconds,
                                           float amplitude = 0.5f);
    /// White noise decaying to silence over `seconds`.
    static std::shared_ptr<AudioClip> noiseBurst(std::string name, float seconds,
                                                 std::uint32_t seed = 1);
    /// A rifle shot: a sharp crack, a low thump and a short rolling tail (0.8 s).
    static std::shared_ptr<AudioClip> gunshot(std::string name, std::uint32_t seed = 1);
    /// Bolt work: two metallic clicks with a slide between them (0.4 s).
    static std::shared_ptr<AudioClip> reloadClick(std::string name, std::uint32_t seed = 1);
    /// A short bright tick for buttons (0.06 s).
    static std::shared_ptr<AudioClip> uiClick(std::string name);
    /// A beast's roar: low detuned saws with vibrato and growl, rising then falling in pitch.
    static std::shared_ptr<AudioClip> roar(std::string name, float seconds = 1.6f,
                                           float baseHz = 70.0f, std::uint32_t seed = 1);
    /// A seamless loop of gusting wind (filtered noise).
    static std::shared_ptr<AudioClip> wind(std::string name, float seconds = 8.0f,
                                           std::uint32_t seed = 1);
    /// A seamless loop of soft wind with bird-like chirps scattered over it.
    static std::shared_ptr<AudioClip> forestAmbience(std::string name, float seconds = 12.0f,
                                                     std::uint32_t seed = 1);
    /// A footfall on earth: a dull thud with a little crunch (0.15 s).
    static std::shared_ptr<AudioClip> footstep(std::string name, std::uint32_t seed = 1);
    /// A seamless loop of air rushing past something small and fast: band-passed noise with a
    /// slow flutter. Raise its pitch to make it faster.
    static std::shared_ptr<AudioClip> whoosh(std::string name, float seconds = 1.5f,
                                             std::uint32_t seed = 1);
    /// A bullet striking flesh: a wet slap over a deep falling thud (0.7 s).
    static std::shared_ptr<AudioClip> bulletImpact(std::string name, std::uint32_t seed = 1);
};

}  // namespace engine
