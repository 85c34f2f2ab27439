/*
 * Keeps the play state of one object's sounds: a main clip and a list of one-shots, each with a
 * position in seconds and a mixer voice id. Activation joins the audio system and deactivation
 * stops the sounds and leaves it, so a null `system_` means the source takes no part. `advance`
 * moves the positions and decides when a sound ends; the mixer is only told the outcome. The
 * parameters last sent are remembered per voice, and `advance` sends new ones only when they
 * differ.
 */
#include "platform/engine/audio/AudioSource.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/audio/AudioMixer.h"
#include "platform/engine/audio/AudioSystem.h"
#include "platform/engine/core/Engine.h"
#include "platform/engine/core/Log.h"
#include "platform/engine/core/SceneObject.h"

namespace engine {
namespace {

// A clip counts as finished this close to its end, so float frame times do not leave a
// clip of exactly N frames playing for one extra frame.
constexpr double kEndSlack = 1e-6;

// A non-finite pitch falls back to normal speed, while a non-finite gain falls back to silence.
// Pitch 0 is allowed and holds the position still.
float heardPitch(float pitch) {
    return std::isfinite(pitch) ? std::clamp(pitch, 0.0f, 3.0f) : 1.0f;
}
float heardGain(float gain) {
    return std::isfinite(gain) ? std::clamp(gain, 0.0f, 1.0f) : 0.0f;
}

}  // namespace

namespace {
using Placement = AudioSource::Placement;
Placement placed(const AudioSource& s, const AudioSystem* system);
}  // namespace

// The play state keeps its defaults: a copied `voice_` would let two sources drive one voice, and
// `system_` stays null until the copy is activated.
AudioSource::AudioSource(const AudioSource& other)
    : Component(other),
      loop(other.loop),
      volume(other.volume),
      pitch(other.pitch),
      mute(other.mute),
      playOnAwake(other.playOnAwake),
      spatialBlend(other.spatialBlend),
      minDistance(other.minDistance),
      maxDistance(other.maxDistance),
      clip_(other.clip_) {}

AudioSource::~AudioSource() {
    if (system_) {
        stop();
        system_->remove(*this);
    }
}

AudioMixer* AudioSource::mixer() const {
    return system_ ? &system_->mixer() : nullptr;
}

AudioSource::Placement AudioSource::placement(const glm::vec3& source, const glm::vec3& listener,
                                              const glm::vec3& right) const {
    float blend = std::isfinite(spatialBlend) ? std::clamp(spatialBlend, 0.0f, 1.0f) : 0.0f;
    if (blend <= 0.0f) return {};
    glm::vec3 to = source - listener;
    float d = std::sqrt(to.x * to.x + to.y * to.y + to.z * to.z);
    // The floor of 0.01 keeps the division below away from zero, and `far` cannot end up below
    // `near`.
    float near = std::max(minDistance, 0.01f), far = std::max(maxDistance, near);
    // Inverse-distance roll-off from minDistance, faded out over the last fifth to maxDistance.
    float att = near / std::max(d, near);
    // With distances 1 and 500, a source 450 away gets 1/450 from the roll-off, then half of that,
    // as (500 - 450) / 100 is 0.5.
    if (d >= far)
        att = 0.0f;
    else if (d > far * 0.8f)
        att *= (far - d) / (far * 0.2f);
    float pan = 0.0f;
    // A source at the listener's own position has no direction, so it stays centred.
    if (d > 1e-4f)
        pan = std::clamp((to.x * right.x + to.y * right.y + to.z * right.z) / d, -1.0f, 1.0f);
    // Blends from flat to positioned: a roll-off of 0.2 at blend 0.5 gives gain 1 + (0.2 - 1) *
    // 0.5 = 0.6.
    return {1.0f + (att - 1.0f) * blend, pan * blend};
}

namespace {
Placement placed(const AudioSource& s, const AudioSystem* system) {
    if (!system || !system->hasListener() || s.spatialBlend <= 0.0f) return {};
    return s.placement(s.transform().position(), system->listenerPosition(),
                       system->listenerRight());
}
}  // namespace

VoiceParams AudioSource::mainParams() const {
    Placement at = placed(*this, system_);
    return {mute ? 0.0f : heardGain(volume) * at.gain, heardPitch(pitch), loop, paused_, at.pan};
}

VoiceParams AudioSource::oneShotParams(const OneShot& shot) const {
    Placement at = placed(*this, system_);
    return {mute ? 0.0f : heardGain(volume) * shot.scale * at.gain, heardPitch(pitch), false,
            paused_, at.pan};
}

void AudioSource::setClip(std::shared_ptr<AudioClip> clip) {
    if (clip == clip_) return;
    // Ends the main clip only; one-shots hold their own clips and play on.
    if (playing_) endMain();
    clip_ = std::move(clip);
    position_ = 0.0;
    startAtPosition_ = false;
}

void AudioSource::play() {
    if (!clip_) {
        Log::warning("AudioSource.play: '" + name() + "' has no clip");
        return;
    }
    if (!system_) {
        // Not woken yet (e.g. played while its scene is being built): play once it is.
        if (object().activeInHierarchy() && !object().destroyed() && !awoken()) {
            pendingPlay_ = true;
            return;
        }
        Log::warning("AudioSource.play: '" + name() + "' is inactive; nothing plays");
        return;
    }
    // A time set while stopped counts for one play; the next one starts from 0 again.
    double start = startAtPosition_ ? position_ : 0.0;
    startAtPosition_ = false;
    AudioMixer& m = system_->mixer();
    // Stopped before `voice_` is overwritten, since the old id would then be lost and its voice
    // could not be stopped.
    if (playing_) m.stop(voice_);
    voice_ = system_->newVoice();
    position_ = start;
    playing_ = true;
    // Cleared before `mainParams` reads it. One-shots share the flag, so held ones go on as well,
    // from the next `advance`.
    paused_ = false;
    pushed_ = mainParams();
    m.start(voice_, clip_, start, pushed_);  // a mixer with a device makes the clip first
}

void AudioSource::playOneShot(std::shared_ptr<AudioClip> clip, float volumeScale) {
    if (!clip) {
        Log::warning("AudioSource.playOneShot: '" + name() + "' was given no clip");
        return;
    }
    if (!system_) {
        Log::warning("AudioSource.playOneShot: '" + name() + "' is inactive; nothing plays");
        return;
    }
    OneShot shot{system_->newVoice(), std::move(clip), 0.0, heardGain(volumeScale), {}};
    // Reads the shared pause flag, so a one-shot added while the source is paused starts out
    // paused.
    shot.pushed = oneShotParams(shot);
    system_->mixer().start(shot.voice, shot.clip, 0.0, shot.pushed);
    oneShots_.push_back(std::move(shot));
}

void AudioSource::endMain() {
    if (AudioMixer* m = mixer(); m && playing_) m->stop(voice_);
    playing_ = false;
    paused_ = false;
    position_ = 0.0;
}

void AudioSource::stop() {
    pendingPlay_ = false;
    if (AudioMixer* m = mixer())
        for (const OneShot& s : oneShots_) m->stop(s.voice);
    oneShots_.clear();
    endMain();
    startAtPosition_ = false;
}

void AudioSource::pause() {
    // With nothing sounding the flag stays clear; otherwise it would hold back a one-shot started
    // later.
    if (!playing_ && oneShots_.empty()) return;
    paused_ = true;
    // Advancing by 0 moves no position but sends the new pause state to the mixer at once.
    if (AudioMixer* m = mixer()) advance(0.0, *m);
}

void AudioSource::unPause() {
    if (!paused_) return;
    paused_ = false;
    if (AudioMixer* m = mixer()) advance(0.0, *m);
}

void AudioSource::setTime(float seconds) {
    if (!clip_) return;
    double length = clip_->length();
    position_ =
        std::isfinite(seconds) ? std::clamp(static_cast<double>(seconds), 0.0, length) : 0.0;
    // A paused clip still has `playing_` set, so its voice is moved right away and stays paused.
    if (playing_) {
        if (AudioMixer* m = mixer()) m->seek(voice_, position_);
    } else {
        startAtPosition_ = true;
    }
}

void AudioSource::advance(double seconds, AudioMixer& mixer) {
    // Seconds of clip, not of real time: half a second at pitch 2 moves the positions by 1 s.
    const double rate = seconds * heardPitch(pitch);
    if (playing_) {
        if (!clip_) {
            endMain();
        } else if (!paused_) {
            position_ += rate;
            double length = clip_->length();
            // The remainder carries over, so a 2 s loop at 2.3 s goes on from 0.3 s. A looping
            // clip of zero length takes the other branch and ends.
            if (loop && length > 0.0) {
                if (position_ >= length) position_ = std::fmod(position_, length);
            } else if (position_ >= length - kEndSlack) {
                endMain();
            }
        }
        if (playing_) {
            VoiceParams p = mainParams();
            if (p != pushed_) mixer.setParams(voice_, pushed_ = p);
        }
    }
    // Erasing shifts the next one-shot into slot `i`, so the index moves on only when the entry
    // stays.
    for (std::size_t i = 0; i < oneShots_.size();) {
        OneShot& s = oneShots_[i];
        if (!paused_) s.position += rate;
        if (s.position >= s.clip->length() - kEndSlack) {
            mixer.stop(s.voice);
            oneShots_.erase(oneShots_.begin() + static_cast<std::ptrdiff_t>(i));
            continue;
        }
        VoiceParams p = oneShotParams(s);
        if (p != s.pushed) mixer.setParams(s.voice, s.pushed = p);
        ++i;
    }
}

void AudioSource::restartVoices(AudioMixer& mixer) {
    if (playing_) mixer.start(voice_, clip_, position_, pushed_ = mainParams());
    for (OneShot& s : oneShots_)
        mixer.start(s.voice, s.clip, s.position, s.pushed = oneShotParams(s));
}

void AudioSource::onActiveChanged(bool active) {
    if (active) {
        system_ = &Engine::current().system<AudioSystem>();
        system_->add(*this);
        // `play` runs once even if both reasons hold. Testing `clip_` keeps a `playOnAwake` source
        // without a clip from logging a warning at activation.
        bool wanted = pendingPlay_ || (playOnAwake && clip_);
        pendingPlay_ = false;
        if (wanted) play();
    } else if (system_) {
        // `stop` reaches the mixer through `system_`, so the pointer is cleared last.
        stop();
        system_->remove(*this);
        system_ = nullptr;
    }
}

}  // namespace engine
