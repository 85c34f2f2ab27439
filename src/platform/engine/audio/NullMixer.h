#pragma once
#include "platform/engine/audio/AudioMixer.h"

namespace engine {

/// The mixer of runs without sound: renders nothing. Play positions still advance on the game
/// side, so every "is it playing" question gets the answer it would get with sound.
class NullMixer final : public AudioMixer {
  public:
    void start(std::uint32_t, std::shared_ptr<const AudioClip>, double,
               const VoiceParams&) override {}
    void setParams(std::uint32_t, const VoiceParams&) override {}
    void seek(std::uint32_t, double) override {}
    void stop(std::uint32_t) override {}
    void stopAll() override {}
    void setMasterVolume(float) override {}
    int voiceCount() const override { return 0; }
    bool hasDevice() const override { return false; }
};

}  // namespace engine
