#pragma once
#include <cstdint>
#include <glm/vec3.hpp>
#include <memory>
#include <vector>

#include "platform/engine/audio/AudioMixer.h"
#include "platform/engine/core/Engine.h"
#include "platform/engine/core/SystemOrder.h"

namespace engine {

class AudioSource;

/// Drives every active AudioSource: at the start of each frame it advances play positions by
/// the frame's real delta, ends finished clips and passes volume, pitch, mute and the master
/// volume to the mixer. The mixer is a NullMixer until openDevice() succeeds, so headless runs
/// (which never open a device) and the desktop agree on what is playing.
class AudioSystem : public EngineSystem {
  public:
    AudioSystem();
    ~AudioSystem() override;

    int order() const override { return SystemOrder::Audio; }
    void beginFrame(float unscaledDelta) override;
    /// Makes deferred clips, a little each frame (`kPendingBudgetSeconds` of real time), while
    /// a device is open; without one no clip is ever made.
    void update(float deltaTime) override;
    static constexpr double kPendingBudgetSeconds = 0.0015;

    /// Opens the default sound device and mixes through it from now on; on failure logs one
    /// line and stays silent. True when a device is open afterwards.
    bool openDevice();
    /// Goes back to the silent mixer; what plays keeps its positions.
    void closeDevice();
    bool deviceOpen() const { return mixer_->hasDevice(); }
    /// Mixes through `mixer` from now on (tests, tools); sounding voices restart on it.
    void setMixer(std::unique_ptr<AudioMixer> mixer);
    AudioMixer& mixer() { return *mixer_; }

    /// Main clips and one-shots of all active sources that are sounding (game-side count).
    int playingVoices() const;

    /// Where positioned sounds are heard from: the main camera, taken at the start of each
    /// frame. Without one every sound is heard flat.
    bool hasListener() const { return hasListener_; }
    glm::vec3 listenerPosition() const { return listenerPosition_; }
    glm::vec3 listenerRight() const { return listenerRight_; }

    // For AudioSource.
    void add(AudioSource& source);
    void remove(AudioSource& source);
    std::uint32_t newVoice() { return ++lastVoice_; }

  private:
    std::unique_ptr<AudioMixer> mixer_;
    std::vector<AudioSource*> sources_;
    std::uint32_t lastVoice_ = 0;
    float pushedMaster_ = -1.0f;
    bool hasListener_ = false;
    glm::vec3 listenerPosition_{0.0f}, listenerRight_{1.0f, 0.0f, 0.0f};
};

}  // namespace engine
