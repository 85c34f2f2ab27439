#pragma once
#include <atomic>
#include <cstdint>
#include <memory>
#include <mutex>
#include <string>

#include "platform/engine/audio/AudioMixer.h"
#include "platform/engine/audio/VoiceMixer.h"

namespace engine {

/// The desktop mixer: the default SDL audio device at 44100 Hz, stereo float, whose callback
/// mixes the voices (on SDL's audio thread, under a mutex shared with the game side).
class SdlMixer final : public AudioMixer {
  public:
    /// Opens the default device; nullptr (with the reason in `error`) when it cannot.
    static std::unique_ptr<SdlMixer> open(std::string& error);
    ~SdlMixer() override;
    SdlMixer(const SdlMixer&) = delete;
    SdlMixer& operator=(const SdlMixer&) = delete;

    void start(std::uint32_t id, std::shared_ptr<const AudioClip> clip, double positionSeconds,
               const VoiceParams& params) override;
    void setParams(std::uint32_t id, const VoiceParams& params) override;
    void seek(std::uint32_t id, double positionSeconds) override;
    void stop(std::uint32_t id) override;
    void stopAll() override;
    void setMasterVolume(float volume) override;
    int voiceCount() const override;
    bool hasDevice() const override { return true; }

    /// Stereo frames the callback has produced since the device opened.
    std::uint64_t framesMixed() const { return framesMixed_.load(); }
    /// The loudest absolute sample the callback has produced since the device opened.
    float peak() const { return peak_.load(); }

  private:
    SdlMixer() = default;
    static void callback(void* self, std::uint8_t* stream, int bytes);

    mutable std::mutex mutex_;
    VoiceMixer voices_;
    std::uint32_t device_ = 0;
    std::atomic<std::uint64_t> framesMixed_{0};
    std::atomic<float> peak_{0.0f};
};

}  // namespace engine
