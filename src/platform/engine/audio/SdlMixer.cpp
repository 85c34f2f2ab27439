/*
 * Plays the voices of a VoiceMixer through an SDL audio device. Game calls and SDL's callback
 * thread both reach voices_, so each access holds mutex_, while the frame counter and the peak are
 * atomics that can be read without it. An instance comes only from open(), which returns it with
 * the device already running.
 */
#include "platform/engine/audio/SdlMixer.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

namespace engine {

std::unique_ptr<SdlMixer> SdlMixer::open(std::string& error) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        error = std::string("SDL audio: ") + SDL_GetError();
        return nullptr;
    }
    std::unique_ptr<SdlMixer> mixer(new SdlMixer());
    SDL_AudioSpec want{};
    want.freq = AudioClip::kSampleRate;
    want.format = AUDIO_F32SYS;
    want.channels = 2;
    want.samples = 1024;  // about 23 ms: short enough for shots, long enough not to starve
    want.callback = &SdlMixer::callback;
    // SDL keeps this raw pointer for the device's lifetime, so the mixer must neither move nor die
    // before the device is closed.
    want.userdata = mixer.get();
    SDL_AudioSpec have{};
    // No allowed changes: SDL converts if the hardware wants another format.
    SDL_AudioDeviceID device = SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);
    if (device == 0) {
        error = std::string("SDL audio device: ") + SDL_GetError();
        // Balances the init above. The mixer dropped here still has device_ at 0, so its
        // destructor doesn't quit the subsystem a second time.
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    mixer->device_ = device;
    // SDL opens a device paused; the callback begins to run from here.
    SDL_PauseAudioDevice(device, 0);
    return mixer;
}

SdlMixer::~SdlMixer() {
    if (device_ != 0) {
        SDL_CloseAudioDevice(device_);  // waits for a running callback to return
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
}

void SdlMixer::callback(void* self, std::uint8_t* stream, int bytes) {
    auto& mixer = *static_cast<SdlMixer*>(self);
    auto* out = reinterpret_cast<float*>(stream);
    // One frame is two 4-byte floats, so 8192 bytes are 1024 frames.
    int frames = bytes / static_cast<int>(2 * sizeof(float));
    {
        std::lock_guard lock(mixer.mutex_);
        mixer.voices_.render(out, frames);
    }
    float loudest = 0.0f;
    for (int i = 0; i < 2 * frames; ++i) loudest = std::max(loudest, std::fabs(out[i]));
    // Load and store are two separate steps, which is enough because the callback is the only
    // writer.
    if (loudest > mixer.peak_.load()) mixer.peak_.store(loudest);
    mixer.framesMixed_ += static_cast<std::uint64_t>(frames);
}

void SdlMixer::start(std::uint32_t id, std::shared_ptr<const AudioClip> clip,
                     double positionSeconds, const VoiceParams& params) {
    if (clip) clip->make();  // here, on the main thread: the callback reads made clips only
    // Locked only after the clip is made, so the callback doesn't wait while samples are
    // generated.
    std::lock_guard lock(mutex_);
    voices_.start(id, std::move(clip), positionSeconds, params);
}

void SdlMixer::setParams(std::uint32_t id, const VoiceParams& params) {
    std::lock_guard lock(mutex_);
    voices_.setParams(id, params);
}

void SdlMixer::seek(std::uint32_t id, double positionSeconds) {
    std::lock_guard lock(mutex_);
    voices_.seek(id, positionSeconds);
}

void SdlMixer::stop(std::uint32_t id) {
    std::lock_guard lock(mutex_);
    voices_.stop(id);
}

void SdlMixer::stopAll() {
    std::lock_guard lock(mutex_);
    voices_.stopAll();
}

void SdlMixer::setMasterVolume(float volume) {
    std::lock_guard lock(mutex_);
    voices_.setMasterVolume(volume);
}

int SdlMixer::voiceCount() const {
    std::lock_guard lock(mutex_);
    return voices_.voiceCount();
}

}  // namespace engine
