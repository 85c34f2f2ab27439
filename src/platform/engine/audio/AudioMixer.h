#pragma once
#include <cstdint>
#include <memory>

#include "platform/engine/audio/AudioClip.h"
#include "platform/engine/audio/VoiceParams.h"

namespace engine {

/// Where voices become sound. The game side (AudioSystem) owns play positions and decides when a
/// voice ends; a mixer only renders what it is told, so the playing state is the same with or
/// without a sound device. Voice ids are chosen by the caller; unknown ids are ignored.
class AudioMixer {
  public:
    virtual ~AudioMixer() = default;
    /// Starts voice `id` on `clip` at `positionSeconds` into it (the mixer shares the clip). A
    /// mixer that renders makes a deferred clip here, on the main thread; the game side never
    /// does, so runs without a device synthesise nothing.
    virtual void start(std::uint32_t id, std::shared_ptr<const AudioClip> clip,
                       double positionSeconds, const VoiceParams& params) = 0;
    virtual void setParams(std::uint32_t id, const VoiceParams& params) = 0;
    /// Moves voice `id` to `positionSeconds` into its clip.
    virtual void seek(std::uint32_t id, double positionSeconds) = 0;
    virtual void stop(std::uint32_t id) = 0;
    virtual void stopAll() = 0;
    /// The listener's master volume, 0..1, applied on top of every voice.
    virtual void setMasterVolume(float volume) = 0;
    /// Voices the mixer is still rendering.
    virtual int voiceCount() const = 0;
    /// True when the mixer feeds a sound device.
    virtual bool hasDevice() const = 0;
};

}  // namespace engine
