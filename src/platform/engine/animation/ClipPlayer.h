#pragma once
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/animation/Animator.h"
#include "platform/engine/animation/BoneRig.h"
#include "platform/engine/animation/PoseChannel.h"
#include "platform/engine/core/Component.h"

namespace engine {

enum class ClipWrap {
    Once,          // stops at its end and rewinds to 0
    Loop,          // repeats; its time keeps growing
    ClampForever,  // holds the last pose and counts as playing until stopped
};

/// A clip of the legacy clip player: procedural channels and/or a pose function over its time.
struct AnimationClip {
    std::string name{};
    float length = 1.0f;  // seconds at speed 1
    ClipWrap wrap = ClipWrap::Once;
    float speed = 1.0f;                   // initial playback speed
    std::vector<PoseChannel> channels{};  // bones below the player's object
    /// Called after the channels with the clip's normalised time (clamped unless it loops).
    std::function<void(SceneObject& owner, float normalizedTime)> pose{};
};

/// Plays named clips one at a time, as guns do: play, stop, is playing, time, speed, length.
/// Like the common engines' legacy animation: play() continues from the clip's current time
/// (0 unless set, since stop() and a clip's end rewind it) and stops the others; while a clip
/// plays, every bone any clip of this player moves is rewritten from the playing one (bones
/// it does not move go back to rest); a stopped player leaves the bones where they are.
class ClipPlayer : public Behaviour {
    PRIMAL_COMPONENT(ClipPlayer)
  public:
    ClipPlayer() = default;
    /// A copy has the same clips, stopped at time 0.
    ClipPlayer(const ClipPlayer& other);
    ~ClipPlayer() override;

    /// Adds a clip, replacing one of the same name.
    void addClip(AnimationClip clip);
    bool hasClip(std::string_view name) const;

    std::string defaultClip;         // played by play(""); the first clip added when empty
    bool playAutomatically = false;  // plays the default clip whenever it becomes active
    AnimatorUpdateMode updateMode = AnimatorUpdateMode::Normal;

    /// Plays `name` (the default clip when empty) and stops the others. False if it is missing.
    bool play(std::string_view name = {});
    /// Stops and rewinds `name`, or every clip when empty.
    void stop(std::string_view name = {});
    /// Whether `name` plays, or any clip when empty.
    bool isPlaying(std::string_view name = {}) const;
    /// Seconds into `name` (scaled by its speed as it plays).
    float time(std::string_view name) const;
    void setTime(std::string_view name, float seconds);
    float normalizedTime(std::string_view name) const;
    void setNormalizedTime(std::string_view name, float normalizedTime);
    float speed(std::string_view name) const;
    void setSpeed(std::string_view name, float speed);
    /// Seconds at speed 1, or 0 for a missing clip.
    float length(std::string_view name) const;

    /// Advances the playing clip by `deltaTime` seconds and poses; called by the AnimationSystem.
    void advance(float deltaTime);
    /// Stops writing to `object`'s transform (the object is being destroyed).
    void forgetBone(const SceneObject& object) { rig_.forget(object); }

  protected:
    void onActiveChanged(bool active) override;

  private:
    struct ClipRun {
        AnimationClip clip;
        float time = 0.0f;
        float speed = 1.0f;
        bool playing = false;
        bool resolved = false;
        std::vector<int> bones;  // rig index per channel
    };
    ClipRun* find(std::string_view name, const char* use);
    const ClipRun* find(std::string_view name, const char* use) const;
    void pose(ClipRun& run, float normalizedTime);

    std::vector<ClipRun> clips_;
    BoneRig rig_;
    bool registered_ = false;
};

}  // namespace engine
