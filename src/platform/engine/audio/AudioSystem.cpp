/*
 * Runs the game side of sound once per frame: beginFrame pushes the master volume, samples the
 * main camera, then lets the registered sources advance against the current mixer. The mixer
 * pointer is never null: it starts as a NullMixer and is replaced only through setMixer, which
 * openDevice and closeDevice both use. Sources are held as raw pointers, so one must be removed
 * before it dies.
 */
#include "platform/engine/audio/AudioSystem.h"

#include <algorithm>

#include "platform/engine/audio/AudioListener.h"
#include "platform/engine/audio/AudioSource.h"
#include "platform/engine/audio/NullMixer.h"
#include "platform/engine/audio/SdlMixer.h"
#include "platform/engine/core/Log.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/render/Camera.h"

namespace engine {

AudioSystem::AudioSystem() : mixer_(std::make_unique<NullMixer>()) {}

AudioSystem::~AudioSystem() {
    // Sources normally leave with their objects first; any left must not point back here.
    for (AudioSource* s : sources_) s->system_ = nullptr;
}

void AudioSystem::update(float) {
    // Without a device nobody hears them: play positions need only the clips' lengths.
    if (mixer_->hasDevice()) AudioClip::makePending(kPendingBudgetSeconds);
}

void AudioSystem::beginFrame(float unscaledDelta) {
    float master = AudioListener::volume();
    // Compared with the last pushed value, so a steady volume makes no call on the mixer.
    if (master != pushedMaster_) {
        mixer_->setMasterVolume(master);
        pushedMaster_ = master;
    }
    Camera* listener = Camera::main();
    hasListener_ = listener != nullptr;
    if (listener) {
        // Taken before the sources advance, so they all work with the same listener this frame.
        // Without a camera the old values stay, and only hasListener_ tells that they no longer
        // count.
        listenerPosition_ = listener->transform().position();
        listenerRight_ = listener->transform().right();
    }
    for (AudioSource* s : sources_) s->advance(unscaledDelta, *mixer_);
}

bool AudioSystem::openDevice() {
    if (mixer_->hasDevice()) return true;
    std::string error;
    auto device = SdlMixer::open(error);
    if (!device) {
        Log::warning("AudioSystem: no sound device (" + error + "); playing silently");
        return false;
    }
    setMixer(std::move(device));
    return true;
}

void AudioSystem::closeDevice() {
    if (mixer_->hasDevice()) setMixer(std::make_unique<NullMixer>());
}

void AudioSystem::setMixer(std::unique_ptr<AudioMixer> mixer) {
    if (!mixer) mixer = std::make_unique<NullMixer>();
    mixer_->stopAll();
    mixer_ = std::move(mixer);
    // A new mixer knows neither the volume nor the voices. The volume goes first, so restarted
    // voices don't sound briefly at the mixer's default.
    pushedMaster_ = AudioListener::volume();
    mixer_->setMasterVolume(pushedMaster_);
    for (AudioSource* s : sources_) s->restartVoices(*mixer_);
}

int AudioSystem::playingVoices() const {
    int count = 0;
    for (const AudioSource* s : sources_) count += (s->isPlaying() ? 1 : 0) + s->oneShotCount();
    return count;
}

void AudioSystem::add(AudioSource& source) {
    // A source listed twice would advance twice per frame.
    if (std::find(sources_.begin(), sources_.end(), &source) == sources_.end())
        sources_.push_back(&source);
}

void AudioSystem::remove(AudioSource& source) {
    std::erase(sources_, &source);
}

}  // namespace engine
