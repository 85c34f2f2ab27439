#include "platform/engine/audio/AudioClip.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstring>

#include "platform/engine/core/Log.h"

namespace engine {

AudioClip::AudioClip(std::string name, int channels, std::vector<float> samples)
    : name_(std::move(name)), channels_(channels), samples_(std::move(samples)) {
    if (channels_ != 1 && channels_ != 2) {
        Log::error("AudioClip '" + name_ + "': " + std::to_string(channels_) +
                   " channels are not supported; treated as mono");
        channels_ = 1;
    }
    frames_ = samples_.size() / static_cast<std::size_t>(channels_);
    samples_.resize(frames_ * static_cast<std::size_t>(channels_));
}

float AudioClip::sample(std::size_t frame, int channel) const {
    if (frame >= frames_) return 0.0f;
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
    std::size_t outBytes = built > 0 ? static_cast<std::size_t>(cvt.len_cvt) : bytes;
    std::vector<float> samples(outBytes / sizeof(float));
    std::memcpy(samples.data(), work.data(), samples.size() * sizeof(float));
    std::string name = path.substr(path.find_last_of('/') + 1);
    if (auto dot = name.rfind('.'); dot != std::string::npos) name.resize(dot);
    return std::make_shared<AudioClip>(std::move(name), outChannels, std::move(samples));
}

std::shared_ptr<AudioClip> AudioClip::synthesize(std::string name, float seconds,
                                                 const std::function<float(float t)>& wave) {
    if (!(seconds > 0.0f) || !wave) {
        Log::error("AudioClip::synthesize: '" + name + "' needs a length above 0 and a wave");
        return nullptr;
    }
    auto frames = static_cast<std::size_t>(std::lround(seconds * kSampleRate));
    std::vector<float> samples(std::max<std::size_t>(frames, 1));
    for (std::size_t i = 0; i < samples.size(); ++i) {
        float v = wave(static_cast<float>(static_cast<double>(i) / kSampleRate));
        samples[i] = std::isfinite(v) ? std::clamp(v, -1.0f, 1.0f) : 0.0f;
    }
    return std::make_shared<AudioClip>(std::move(name), 1, std::move(samples));
}

}  // namespace engine
