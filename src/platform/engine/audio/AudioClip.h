#pragma once
#include <atomic>
#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine {

/// Sound data shared by every source that plays it: float PCM at 44100 Hz, mono or stereo,
/// interleaved. Immutable once made, so the mixer thread can read it without locks.
///
/// A clip may be deferred: its length is known at once and its samples are made on the main
/// thread when first needed (played, or `samples()` read), or earlier by `makePending` a few
/// milliseconds per frame. A scene can then ask for dozens of generated sounds in its build
/// without the build paying for them.
class AudioClip {
  public:
    static constexpr int kSampleRate = 44100;
    using Maker = std::function<std::vector<float>()>;

    /// Takes `samples` interleaved by `channels` (1 or 2; anything else is logged and made mono).
    AudioClip(std::string name, int channels, std::vector<float> samples);
    /// A deferred mono clip of `frames` sample frames; `make` returns them (it is called once,
    /// on the main thread; a result of another length is cut or padded with silence).
    AudioClip(std::string name, std::size_t frames, Maker make);
    ~AudioClip();
    AudioClip(const AudioClip&) = delete;
    AudioClip& operator=(const AudioClip&) = delete;

    const std::string& name() const { return name_; }
    int channels() const { return channels_; }
    int frequency() const { return kSampleRate; }
    /// Sample frames (one value per channel each).
    std::size_t frames() const { return frames_; }
    /// Duration in seconds at pitch 1.
    float length() const { return static_cast<float>(frames_) / kSampleRate; }
    /// The samples, made first if the clip is deferred (main thread).
    const std::vector<float>& samples() const {
        make();
        return samples_;
    }
    /// The value of `channel` at `frame`; 0 outside the clip. A mono clip answers every channel.
    /// Reads what is made: mixers get clips only through `make` first (see AudioSource).
    float sample(std::size_t frame, int channel) const;

    /// Makes a deferred clip's samples now; nothing for a made one. Main thread.
    void make() const;
    bool made() const { return made_.load(std::memory_order_acquire); }

    /// Reads a WAV file and converts it to float at 44100 Hz (more than two channels are mixed
    /// down to stereo). Logs and returns nullptr when the file is missing or unreadable.
    static std::shared_ptr<AudioClip> loadWav(const std::string& path);

    /// A mono clip of `seconds` whose sample at time t (seconds from the start) is `wave(t)`,
    /// clamped to [-1, 1]. `wave` is called once per sample in increasing t, so it may keep
    /// state (filters, envelopes). Logs and returns nullptr for a non-positive length.
    static std::shared_ptr<AudioClip> synthesize(std::string name, float seconds,
                                                 const std::function<float(float t)>& wave);
    /// As `synthesize`, deferred: the wave runs when the clip is first needed.
    static std::shared_ptr<AudioClip> synthesizeLater(std::string name, float seconds,
                                                      std::function<float(float t)> wave);

    /// Makes deferred clips that are still waiting, oldest first, until `budgetSeconds` of
    /// real time have gone (at least one). Main thread; the audio system calls it each frame.
    static void makePending(double budgetSeconds);
    /// Deferred clips alive and not made yet.
    static std::size_t pendingCount();

    /// Sample frames made so far in this process when they were needed at once (a clip built
    /// from samples, or a deferred one played or read before its turn), and the name of the
    /// last such clip: lets a test see that a scene's build and first frame made no sound.
    static std::size_t framesMadeOnDemand();
    static const std::string& lastMadeOnDemand();

  private:
    void makeNow(bool onDemand) const;

    std::string name_;
    int channels_;
    std::size_t frames_;
    mutable std::vector<float> samples_;
    mutable Maker maker_;
    mutable std::atomic<bool> made_{true};
};

}  // namespace engine
