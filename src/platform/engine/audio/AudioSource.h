#pragma once
#include <cstdint>
#include <glm/vec3.hpp>
#include <memory>
#include <vector>

#include "platform/engine/audio/AudioClip.h"
#include "platform/engine/audio/VoiceParams.h"
#include "platform/engine/core/Component.h"

namespace engine {

class AudioMixer;
class AudioSystem;

/// Plays clips on its object: one main clip (play/stop/pause, loop, time) and any number of
/// one-shots layered over it. Play positions advance by real (unscaled) time, so pausing the
/// game does not pause sound. Deactivating the object stops everything it plays.
class AudioSource : public Component {
    PRIMAL_COMPONENT(AudioSource)

  public:
    AudioSource() = default;
    /// Copies the settings and the clip, not what is playing.
    AudioSource(const AudioSource& other);
    AudioSource& operator=(const AudioSource&) = delete;
    ~AudioSource() override;

    bool loop = false;
    float volume = 1.0f;  // 0..1; also scales one-shots
    float pitch =
        1.0f;           // playback rate, clamped to 0..3 when heard; 2 ends a clip in half the time
    bool mute = false;  // silences without stopping: isPlaying and time go on
    bool playOnAwake = false;  // play the clip whenever the object becomes active
    /// 0: heard flat wherever it is (interface sounds); 1: heard from where its object stands
    /// relative to the listener (the main camera): quieter with distance, panned to the side
    /// it is on. Values between blend the two.
    float spatialBlend = 0.0f;
    float minDistance = 1.0f;    ///< metres within which a positioned sound is at full volume
    float maxDistance = 500.0f;  ///< metres beyond which it is silent
    /// Gain (0..1 of the volume) and pan (-1..1) for a sound at `source` heard by a listener at
    /// `listener` whose right is `right` (unit), with this source's distance settings.
    struct Placement {
        float gain = 1.0f;
        float pan = 0.0f;
    };
    Placement placement(const glm::vec3& source, const glm::vec3& listener,
                        const glm::vec3& right) const;

    const std::shared_ptr<AudioClip>& clip() const { return clip_; }
    /// Replaces the main clip; a different clip stops what the source was playing.
    void setClip(std::shared_ptr<AudioClip> clip);

    /// Plays the main clip from its start (or from the time set while stopped), restarting it
    /// if it is playing. Logs and does nothing without a clip or on an inactive object.
    void play();
    /// Plays `clip` once over whatever plays, at volume × `volumeScale` (0..1). One-shots do not
    /// count for isPlaying and end with stop() or deactivation.
    void playOneShot(std::shared_ptr<AudioClip> clip, float volumeScale = 1.0f);
    /// Stops the main clip and the one-shots; time goes back to 0.
    void stop();
    /// Holds the main clip and the one-shots where they are; unPause or play goes on.
    void pause();
    void unPause();

    /// True while the main clip plays (not paused, not finished); one-shots do not count.
    bool isPlaying() const { return playing_ && !paused_; }
    bool isPaused() const { return playing_ && paused_; }
    /// Play position of the main clip in seconds (0 when stopped).
    float time() const { return static_cast<float>(position_); }
    /// Moves the main clip to `seconds` (clamped to its length); while stopped, the next play()
    /// starts there.
    void setTime(float seconds);
    /// One-shots still sounding.
    int oneShotCount() const { return static_cast<int>(oneShots_.size()); }

  protected:
    void onActiveChanged(bool active) override;

  private:
    friend class AudioSystem;
    struct OneShot {
        std::uint32_t voice;
        std::shared_ptr<AudioClip> clip;
        double position;
        float scale;
        VoiceParams pushed;
    };

    /// Advances positions by `seconds` of real time and keeps the mixer's voices in step.
    void advance(double seconds, AudioMixer& mixer);
    /// Starts every sounding voice again on a newly installed mixer.
    void restartVoices(AudioMixer& mixer);
    VoiceParams mainParams() const;
    VoiceParams oneShotParams(const OneShot& shot) const;
    void endMain();
    AudioMixer* mixer() const;

    std::shared_ptr<AudioClip> clip_;
    AudioSystem* system_ = nullptr;  // set while the source takes part
    std::uint32_t voice_ = 0;
    double position_ = 0.0;
    bool playing_ = false;
    bool paused_ = false;
    bool startAtPosition_ = false;  // setTime while stopped
    bool pendingPlay_ = false;      // play() before the source was woken
    VoiceParams pushed_;
    std::vector<OneShot> oneShots_;
};

}  // namespace engine
