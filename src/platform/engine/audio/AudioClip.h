#pragma once
#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine {

/// Sound data shared by every source that plays it: float PCM at 44100 Hz, mono or stereo,
/// interleaved. Immutable once made, so the mixer thread can read it without locks.
class AudioClip {
  public:
    static constexpr int kSampleRate = 44100;

    /// Takes `samples` interleaved by `channels` (1 or 2; anything else is logged and made mono).
    AudioClip(std::string name, int channels, std::vector<float> samples);

    const std::string& name() const { return name_; }
    int channels() const { return channels_; }
    int frequency() const { return kSampleRate; }
    /// Sample frames (one value per channel each).
    std::size_t frames() const { return frames_; }
    /// Duration in seconds at pitch 1.
    float length() const { return static_cast<float>(frames_) / kSampleRate; }
    const std::vector<float>& samples() const { return samples_; }
    /// The value of `channel` at `frame`; 0 outside the clip. A mono clip answers every channel.
    float sample(std::size_t frame, int channel) const;

    /// Reads a WAV file and converts it to float at 44100 Hz (more than two channels are mixed
    /// down to stereo). Logs and returns nullptr when the file is missing or unreadable.
    static std::shared_ptr<AudioClip> loadWav(const std::string& path);

    /// A mono clip of `seconds` whose sample at time t (seconds from the start) is `wave(t)`,
    /// clamped to [-1, 1]. `wave` is called once per sample in increasing t, so it may keep
    /// state (filters, envelopes). Logs and returns nullptr for a non-positive length.
    static std::shared_ptr<AudioClip> synthesize(std::string name, float seconds,
                                                 const std::function<float(float t)>& wave);

  private:
    std::string name_;
    int channels_;
    std::size_t frames_;
    std::vector<float> samples_;
};

}  // namespace engine
