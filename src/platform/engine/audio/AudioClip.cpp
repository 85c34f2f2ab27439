#include "platform/engine/audio/AudioClip.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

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
    SDL_AudioSpec spec{};
    Uint8* buffer = nullptr;
    Uint32 bytes = 0;
    if (!SDL_LoadWAV(path.c_str(), &spec, &buffer, &bytes)) {
        Log::error("AudioClip::loadWav: cannot read '" + path + "': " + SDL_GetError());
        return nullptr;
    }
    int outChannels = spec.channels >= 2 ? 2 : 1;
    SDL_AudioStream* stream =
        SDL_NewAudioStream(spec.format, spec.channels, spec.freq, AUDIO_F32SYS,
                           static_cast<Uint8>(outChannels), kSampleRate);
    if (!stream) {
        Log::error("AudioClip::loadWav: cannot convert '" + path + "': " + SDL_GetError());
        SDL_FreeWAV(buffer);
        return nullptr;
    }
    bool ok = SDL_AudioStreamPut(stream, buffer, static_cast<int>(bytes)) == 0 &&
              SDL_AudioStreamFlush(stream) == 0;
    SDL_FreeWAV(buffer);
    std::vector<float> samples;
    if (ok) {
        samples.resize(static_cast<std::size_t>(SDL_AudioStreamAvailable(stream)) / sizeof(float));
        int got = SDL_AudioStreamGet(stream, samples.data(),
                                     static_cast<int>(samples.size() * sizeof(float)));
        ok = got >= 0;
        if (ok) samples.resize(static_cast<std::size_t>(got) / sizeof(float));
    }
    SDL_FreeAudioStream(stream);
    if (!ok) {
        Log::error("AudioClip::loadWav: cannot convert '" + path + "': " + SDL_GetError());
        return nullptr;
    }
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
