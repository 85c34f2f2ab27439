/*
 * Holds sampled sound that is filled in at construction or later, on the main thread. Deferred
 * clips wait as raw pointers in one process-wide queue; `makePending` works through it within a
 * time budget, `make` serves a clip needed at once, and both end in `makeNow`. There `made_` is
 * stored with release order after the samples are in place, so a thread that sees it set through
 * `made()` sees them too. WAV loading and synthesis are factories that return a clip, or nullptr
 * on bad input.
 */
#include "platform/engine/audio/AudioClip.h"

#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstring>
#include <deque>

#include "platform/engine/core/Log.h"

namespace engine {

namespace {
using Clock = std::chrono::steady_clock;
struct Registry {
    std::deque<AudioClip*> pending;  // deferred clips not made yet, oldest first
    std::size_t framesOnDemand = 0;
    std::string lastOnDemand;
    bool inPass = false;  // what a pending clip's maker makes in turn is not on demand
};
Registry& registry() {
    // Never destroyed: clips held by other statics may still be waiting when the process ends.
    static Registry& r = *new Registry;
    return r;
}
// Searches rather than popping the front, because a clip played or destroyed before its turn
// leaves from the middle of the queue.
void forget(const AudioClip* clip) {
    auto& q = registry().pending;
    if (auto it = std::find(q.begin(), q.end(), clip); it != q.end()) q.erase(it);
}
void countOnDemand(const std::string& name, std::size_t frames) {
    if (registry().inPass) return;
    registry().framesOnDemand += frames;
    registry().lastOnDemand = name;
}
}  // namespace

AudioClip::AudioClip(std::string name, int channels, std::vector<float> samples)
    : name_(std::move(name)), channels_(channels), samples_(std::move(samples)) {
    if (channels_ != 1 && channels_ != 2) {
        Log::error("AudioClip '" + name_ + "': " + std::to_string(channels_) +
                   " channels are not supported; treated as mono");
        channels_ = 1;
    }
    // Integer division drops a partial last frame and the resize cuts it off: 7 stereo samples
    // become 3 frames, 6 samples.
    frames_ = samples_.size() / static_cast<std::size_t>(channels_);
    samples_.resize(frames_ * static_cast<std::size_t>(channels_));
    countOnDemand(name_, frames_);
}

AudioClip::AudioClip(std::string name, std::size_t frames, Maker make)
    : name_(std::move(name)), channels_(1), frames_(frames), maker_(std::move(make)) {
    // An empty maker leaves nothing to wait for, so the clip counts as made and holds silence of
    // the asked length.
    made_.store(!maker_, std::memory_order_release);
    if (maker_) {
        registry().pending.push_back(this);
    } else {
        samples_.assign(frames_, 0.0f);
    }
}

AudioClip::~AudioClip() {
    // The queue does not own its clips, so one that dies unmade has to leave it or `makePending`
    // would use a dangling pointer.
    if (!made()) forget(this);
}

void AudioClip::make() const {
    if (!made()) makeNow(true);
}

void AudioClip::makeNow(bool onDemand) const {
    forget(this);
    // Moved to a local so that whatever the maker captured is released when this call returns.
    Maker maker = std::move(maker_);
    maker_ = nullptr;
    std::vector<float> out = maker ? maker() : std::vector<float>{};
    // `frames()` has already promised this length, and `sample` checks its index against `frames_`
    // alone.
    out.resize(frames_, 0.0f);
    samples_ = std::move(out);
    if (onDemand) countOnDemand(name_, frames_);
    made_.store(true, std::memory_order_release);
}

void AudioClip::makePending(double budgetSeconds) {
    auto& q = registry().pending;
    if (q.empty()) return;
    const auto start = Clock::now();
    registry().inPass = true;
    // Time is checked only after a clip is done: a budget of 0 still makes one, and a long clip
    // can overrun the budget.
    do {
        q.front()->makeNow(false);  // takes itself off the queue
    } while (!q.empty() &&
             std::chrono::duration<double>(Clock::now() - start).count() < budgetSeconds);
    registry().inPass = false;
}

std::size_t AudioClip::pendingCount() {
    return registry().pending.size();
}
std::size_t AudioClip::framesMadeOnDemand() {
    return registry().framesOnDemand;
}
const std::string& AudioClip::lastMadeOnDemand() {
    return registry().lastOnDemand;
}

float AudioClip::sample(std::size_t frame, int channel) const {
    if (frame >= frames_ || !made()) return 0.0f;
    // A stereo channel outside 0..1 takes the nearer one; frame 10, channel 1 reads index 21.
    int c = channels_ == 1 ? 0 : std::clamp(channel, 0, 1);
    return samples_[frame * static_cast<std::size_t>(channels_) + static_cast<std::size_t>(c)];
}

std::shared_ptr<AudioClip> AudioClip::loadWav(const std::string& path) {
    SDL_AudioSpec wav{};
    Uint8* buffer = nullptr;
    Uint32 bytes = 0;
    if (!SDL_LoadWAV(path.c_str(), &wav, &buffer, &bytes)) {
        Log::error("AudioClip::loadWav: cannot read '" + path + "': " + SDL_GetError());
        return nullptr;
    }
    int outChannels = wav.channels >= 2 ? 2 : 1;
    // A whole-buffer conversion: SDL 2.26's audio streams drop the resampler's tail on flush.
    SDL_AudioCVT cvt;
    int built = SDL_BuildAudioCVT(&cvt, wav.format, wav.channels, wav.freq, AUDIO_F32SYS,
                                  static_cast<Uint8>(outChannels), kSampleRate);
    if (built < 0) {
        Log::error("AudioClip::loadWav: cannot convert '" + path + "': " + SDL_GetError());
        SDL_FreeWAV(buffer);
        return nullptr;
    }
    // SDL converts in place, so the buffer must hold the input times `len_mult`, its largest size
    // on the way.
    std::vector<Uint8> work(static_cast<std::size_t>(bytes) *
                            static_cast<std::size_t>(cvt.len_mult));
    std::copy(buffer, buffer + bytes, work.begin());
    SDL_FreeWAV(buffer);
    cvt.buf = work.data();
    cvt.len = static_cast<int>(bytes);
    if (built > 0 && SDL_ConvertAudio(&cvt) != 0) {
        Log::error("AudioClip::loadWav: cannot convert '" + path + "': " + SDL_GetError());
        return nullptr;
    }
    // `built` is 0 when the file already has the target format; nothing was converted and the
    // input size stands.
    std::size_t outBytes = built > 0 ? static_cast<std::size_t>(cvt.len_cvt) : bytes;
    std::vector<float> samples(outBytes / sizeof(float));
    std::memcpy(samples.data(), work.data(), samples.size() * sizeof(float));
    // Without a slash, npos + 1 wraps to 0 and the whole path is kept; `sounds/door.wav` ends up
    // as `door`.
    std::string name = path.substr(path.find_last_of('/') + 1);
    if (auto dot = name.rfind('.'); dot != std::string::npos) name.resize(dot);
    return std::make_shared<AudioClip>(std::move(name), outChannels, std::move(samples));
}

namespace {
std::vector<float> runWave(std::size_t frames, const std::function<float(float t)>& wave) {
    std::vector<float> samples(frames);
    for (std::size_t i = 0; i < samples.size(); ++i) {
        float v = wave(static_cast<float>(static_cast<double>(i) / AudioClip::kSampleRate));
        // Clamping alone would let NaN through, so non-finite values become silence first.
        samples[i] = std::isfinite(v) ? std::clamp(v, -1.0f, 1.0f) : 0.0f;
    }
    return samples;
}
std::size_t framesOf(float seconds) {
    // At least one frame: 0.00001 s is 0.44 frames, which rounds to 0.
    return std::max<std::size_t>(
        static_cast<std::size_t>(std::lround(seconds * AudioClip::kSampleRate)), 1);
}
}  // namespace

std::shared_ptr<AudioClip> AudioClip::synthesize(std::string name, float seconds,
                                                 const std::function<float(float t)>& wave) {
    // The negated test also refuses NaN, which `seconds <= 0` would let pass.
    if (!(seconds > 0.0f) || !wave) {
        Log::error("AudioClip::synthesize: '" + name + "' needs a length above 0 and a wave");
        return nullptr;
    }
    return std::make_shared<AudioClip>(std::move(name), 1, runWave(framesOf(seconds), wave));
}

std::shared_ptr<AudioClip> AudioClip::synthesizeLater(std::string name, float seconds,
                                                      std::function<float(float t)> wave) {
    if (!(seconds > 0.0f) || !wave) {
        Log::error("AudioClip::synthesize: '" + name + "' needs a length above 0 and a wave");
        return nullptr;
    }
    const std::size_t frames = framesOf(seconds);
    return std::make_shared<AudioClip>(std::move(name), frames, [frames, wave = std::move(wave)] {
        return runWave(frames, wave);
    });
}

}  // namespace engine
