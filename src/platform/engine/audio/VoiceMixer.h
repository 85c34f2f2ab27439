#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/engine/audio/AudioClip.h"
#include "platform/engine/audio/VoiceParams.h"

namespace engine {

/// The arithmetic of mixing, free of any device: voices with their own read cursors, rendered
/// into interleaved stereo float frames at 44100 Hz. Not thread-safe; SdlMixer guards it.
class VoiceMixer {
  public:
    void start(std::uint32_t id, std::shared_ptr<const AudioClip> clip, double positionSeconds,
               const VoiceParams& params);
    void setParams(std::uint32_t id, const VoiceParams& params);
    void seek(std::uint32_t id, double positionSeconds);
    void stop(std::uint32_t id);
    void stopAll() { voices_.clear(); }
    void setMasterVolume(float volume);
    float masterVolume() const { return master_; }
    int voiceCount() const { return static_cast<int>(voices_.size()); }

    /// Overwrites `out` (2 × `frames` floats, left then right) with the mix of every voice,
    /// clamped to [-1, 1]. Non-looping voices that reach their clip's end are dropped.
    void render(float* out, int frames);

  private:
    struct Voice {
        std::uint32_t id;
        std::shared_ptr<const AudioClip> clip;
        double cursor;  // in clip frames
        VoiceParams params;
    };
    Voice* find(std::uint32_t id);

    std::vector<Voice> voices_;
    float master_ = 1.0f;
};

}  // namespace engine
