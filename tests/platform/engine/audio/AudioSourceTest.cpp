/*
 * Exercises AudioSource inside a stepped EngineWorld: a source is built with a generated clip,
 * told to play, then checked frame by frame through isPlaying, time and the voice counts. Voices
 * end by stepped time rather than by what a device reports, so the lengths can be asserted without
 * a sound card. Later tests swap in a RecordingMixer to see what the audio system passes on.
 * Because setMixer takes ownership, they keep a plain reference or finish their setup before the
 * move.
 */
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <vector>

#include "platform/engine/audio/AudioListener.h"
#include "platform/engine/audio/AudioSource.h"
#include "platform/engine/audio/AudioSynth.h"
#include "platform/engine/audio/AudioSystem.h"
#include "support/EngineWorld.h"

using engine::AudioClip;
using engine::AudioSource;
using engine::AudioSynth;

namespace {

constexpr float kFrame = testing_support::EngineWorld::kFrameTime;

class AudioSourceTest : public ::testing::Test {
  protected:
    // The component is created inside build, so by the time the reference is returned it has been
    // woken and can play. The world owns it; the reference lasts until its object is destroyed.
    AudioSource& makeSource(float clipSeconds, const std::string& name = "Speaker") {
        AudioSource* made = nullptr;
        world.build([&] {
            made = &world.create(name).addComponent<AudioSource>();
            made->setClip(AudioSynth::tone("beep", 440.0f, clipSeconds));
        });
        return *made;
    }
    // Frames stepped until the source stops playing, at most `limit`.
    int framesUntilSilent(AudioSource& s, int limit = 600) {
        int frames = 0;
        // The limit keeps a source that never ends from hanging the run; the result is then
        // `limit`, which fails the duration checks.
        while (s.isPlaying() && frames < limit) {
            world.step();
            ++frames;
        }
        return frames;
    }

    testing_support::EngineWorld world;
};

// One row of the duration table. expectSeconds is clipSeconds / pitch, for example 0.5 / 2 = 0.25;
// mute and master must not alter it.
struct PlayCase {
    const char* name;
    float clipSeconds;
    float pitch;
    bool mute;
    float master;
    float expectSeconds;
};

TEST_F(AudioSourceTest, MainClipPlaysForItsLengthOverPitch) {
    const PlayCase cases[] = {
        {"plain", 0.5f, 1.0f, false, 1.0f, 0.5f},
        {"double pitch halves it", 0.5f, 2.0f, false, 1.0f, 0.25f},
        {"half pitch doubles it", 0.5f, 0.5f, false, 1.0f, 1.0f},
        {"muted still runs", 0.5f, 1.0f, true, 1.0f, 0.5f},
        {"master volume 0 still runs", 0.5f, 1.0f, false, 0.0f, 0.5f},
    };
    // The rows share one world, so finished sources from earlier rows are still present while
    // later ones play.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        engine::AudioListener::setVolume(c.master);
        AudioSource& s = makeSource(c.clipSeconds, c.name);
        s.pitch = c.pitch;
        s.mute = c.mute;
        s.play();
        EXPECT_TRUE(s.isPlaying());
        float seconds = static_cast<float>(framesUntilSilent(s)) * kFrame;
        // An ending is noticed only on a frame boundary, hence one frame of tolerance, plus a
        // little for float rounding.
        EXPECT_NEAR(seconds, c.expectSeconds, kFrame + 1e-4f);
        EXPECT_FALSE(s.isPlaying());
        // Running out rewinds the source, so the position is exactly zero and not the clip's
        // length.
        EXPECT_EQ(s.time(), 0.0f);
    }
}

TEST_F(AudioSourceTest, LoopingNeverStopsAndWrapsTime) {
    AudioSource& s = makeSource(0.5f);
    s.loop = true;
    s.play();
    // 3.25 s is six passes of 0.5 s and 0.25 s of the seventh, which is where time() must stand.
    world.stepSeconds(3.25f);
    EXPECT_TRUE(s.isPlaying());
    EXPECT_NEAR(s.time(), 0.25f, 0.01f);
    // Turning the loop off lets the current pass finish.
    s.loop = false;
    EXPECT_NEAR(framesUntilSilent(s) * kFrame, 0.25f, kFrame + 1e-4f);
}

TEST_F(AudioSourceTest, StopEndsMainClipAndOneShots) {
    AudioSource& s = makeSource(2.0f);
    s.play();
    s.playOneShot(AudioSynth::uiClick("click"));
    // Without some progress first, the zero position checked after stop() would prove nothing.
    world.step(3);
    EXPECT_GT(s.time(), 0.0f);
    s.stop();
    EXPECT_FALSE(s.isPlaying());
    EXPECT_EQ(s.time(), 0.0f);
    EXPECT_EQ(s.oneShotCount(), 0);
    // One more frame shows that nothing held over in the system starts the source again.
    world.step();
    EXPECT_FALSE(s.isPlaying());
}

TEST_F(AudioSourceTest, OneShotsDoNotCountAsPlaying) {
    AudioSource& s = makeSource(1.0f);
    auto shot = AudioSynth::tone("shot", 200.0f, 0.2f);
    s.playOneShot(shot);
    // The same clip played twice gives two overlapping voices; the second call does not replace
    // the first.
    s.playOneShot(shot, 0.5f);
    EXPECT_FALSE(s.isPlaying());
    EXPECT_EQ(s.oneShotCount(), 2);
    // The system counts one-shot voices even though isPlaying() speaks for the main clip alone.
    EXPECT_EQ(world.engine().system<engine::AudioSystem>().playingVoices(), 2);
    world.stepSeconds(0.2f);
    EXPECT_EQ(s.oneShotCount(), 0);
}

TEST_F(AudioSourceTest, PlaysOnRealTimeWhileTheGameIsPaused) {
    AudioSource& s = makeSource(0.5f);
    // Scale 0 freezes game time, so the clip can only finish in 0.5 s if voices advance by
    // unscaled frame time.
    world.engine().setTimeScale(0.0f);
    s.play();
    EXPECT_NEAR(framesUntilSilent(s) * kFrame, 0.5f, kFrame + 1e-4f);
}

TEST_F(AudioSourceTest, SetTimeWhileStoppedIsWherePlayStarts) {
    // The gun resumes a cut-off reload sound from where it was.
    AudioSource& s = makeSource(1.0f);
    s.setTime(0.6f);
    s.play();
    EXPECT_FLOAT_EQ(s.time(), 0.6f);
    // Starting at 0.6 s of a 1 s clip leaves 0.4 s to run.
    EXPECT_NEAR(framesUntilSilent(s) * kFrame, 0.4f, kFrame + 1e-4f);
    // A later play starts from the beginning again.
    s.play();
    EXPECT_EQ(s.time(), 0.0f);
}

TEST_F(AudioSourceTest, PlayRestartsAndANewClipStops) {
    AudioSource& s = makeSource(1.0f);
    s.play();
    world.stepSeconds(0.5f);
    // Calling play() on a playing source rewinds it to the start instead of being ignored.
    s.play();
    EXPECT_EQ(s.time(), 0.0f);
    EXPECT_TRUE(s.isPlaying());
    s.setClip(AudioSynth::tone("other", 300.0f, 1.0f));
    EXPECT_FALSE(s.isPlaying());
}

TEST_F(AudioSourceTest, PauseHoldsThePosition) {
    AudioSource& s = makeSource(1.0f);
    s.play();
    world.stepSeconds(0.25f);
    s.pause();
    // The pause is longer than the 0.75 s left, so a position that kept moving would have reached
    // the end.
    world.stepSeconds(1.0f);
    EXPECT_FALSE(s.isPlaying());
    EXPECT_TRUE(s.isPaused());
    EXPECT_NEAR(s.time(), 0.25f, 0.01f);
    s.unPause();
    EXPECT_NEAR(framesUntilSilent(s) * kFrame, 0.75f, kFrame + 1e-4f);
}

TEST_F(AudioSourceTest, ActivationDrivesPlayOnAwake) {
    AudioSource* s = nullptr;
    world.build([&] {
        s = &world.create("Ambience").addComponent<AudioSource>();
        s->setClip(AudioSynth::wind("wind", 2.0f));
        s->loop = true;
        // Set inside build, before the component wakes, because waking is when this flag is acted
        // on.
        s->playOnAwake = true;
    });
    EXPECT_TRUE(s->isPlaying());
    world.step(10);
    // Deactivation drops the ten frames of progress: the source starts over at 0 when reactivated,
    // unlike after pause().
    s->object().setActive(false);
    EXPECT_FALSE(s->isPlaying());
    s->object().setActive(true);
    EXPECT_TRUE(s->isPlaying());
    EXPECT_EQ(s->time(), 0.0f);
}

TEST_F(AudioSourceTest, PlayDuringBuildStartsOnceWoken) {
    AudioSource* s = nullptr;
    world.build([&] {
        s = &world.create("Menu music").addComponent<AudioSource>();
        s->setClip(AudioSynth::tone("music", 220.0f, 1.0f));
        // The component is not awake yet, so the request has to be remembered until build
        // finishes.
        s->play();
    });
    EXPECT_TRUE(s->isPlaying());
}

TEST_F(AudioSourceTest, RefusedPlaysLogAndChangeNothing) {
    AudioSource* empty = nullptr;
    AudioSource* hidden = nullptr;
    world.build([&] {
        empty = &world.create("No clip").addComponent<AudioSource>();
        auto& off = world.create("Hidden");
        hidden = &off.addComponent<AudioSource>();
        hidden->setClip(AudioSynth::uiClick("click"));
        // Deactivated within build. The source does have a clip, so inactivity is the one reason
        // left for refusing it.
        off.setActive(false);
    });
    empty->play();
    empty->playOneShot(nullptr);
    hidden->play();
    hidden->playOneShot(hidden->clip());
    EXPECT_FALSE(empty->isPlaying());
    EXPECT_FALSE(hidden->isPlaying());
    EXPECT_EQ(hidden->oneShotCount(), 0);
    EXPECT_TRUE(engine::Log::contains("'No clip' has no clip"));
    EXPECT_TRUE(engine::Log::contains("'Hidden' is inactive"));
}

TEST_F(AudioSourceTest, DestroyedSourceLeavesTheSystem) {
    AudioSource& s = makeSource(1.0f);
    s.play();
    auto& system = world.engine().system<engine::AudioSystem>();
    EXPECT_EQ(system.playingVoices(), 1);
    // The voice goes once the following step has carried out the destroy.
    world.engine().destroy(s.object());
    world.step();
    EXPECT_EQ(system.playingVoices(), 0);
}

TEST_F(AudioSourceTest, HeadlessRunsStayOnTheSilentMixer) {
    auto& system = world.engine().system<engine::AudioSystem>();
    EXPECT_FALSE(system.deviceOpen());
    EXPECT_FALSE(system.mixer().hasDevice());
}

TEST_F(AudioSourceTest, ClonesCopySettingsNotPlayback) {
    AudioSource& s = makeSource(1.0f, "Original");
    s.volume = 0.3f;
    s.pitch = 1.5f;
    s.loop = true;
    s.play();
    auto& copy = world.engine().instantiate(s.object());
    auto* c = copy.getComponent<AudioSource>();
    ASSERT_NE(c, nullptr);
    // This compares pointers: the clone shares the clip and does not get its own samples.
    EXPECT_EQ(c->clip(), s.clip());
    EXPECT_FLOAT_EQ(c->volume, 0.3f);
    EXPECT_FLOAT_EQ(c->pitch, 1.5f);
    EXPECT_TRUE(c->loop);
    EXPECT_FALSE(c->isPlaying());
}

// Records what the game side tells the mixer.
class RecordingMixer : public engine::AudioMixer {
  public:
    // startedAt is the position within the clip, in seconds, that start() was given, not a clock
    // time.
    struct Voice {
        double startedAt;
        engine::VoiceParams params;
    };
    void start(std::uint32_t id, std::shared_ptr<const AudioClip>, double position,
               const engine::VoiceParams& p) override {
        voices[id] = {position, p};
    }
    void setParams(std::uint32_t id, const engine::VoiceParams& p) override {
        // The check matters because operator[] would insert a voice for an unknown id and inflate
        // voiceCount().
        if (voices.count(id)) voices[id].params = p;
    }
    void seek(std::uint32_t, double) override {}
    void stop(std::uint32_t id) override { voices.erase(id); }
    void stopAll() override { voices.clear(); }
    void setMasterVolume(float v) override { master = v; }
    int voiceCount() const override { return static_cast<int>(voices.size()); }
    bool hasDevice() const override { return device; }

    // Ordered by id, so begin() is the lowest id and rbegin() the highest.
    std::map<std::uint32_t, Voice> voices;
    bool device = false;
    // Negative, so a test can tell that the system has passed a master volume on.
    float master = -1.0f;
};

TEST_F(AudioSourceTest, MixerHearsVolumePitchMuteAndMaster) {
    auto owned = std::make_unique<RecordingMixer>();
    // Taken before the move, and valid for as long as the system keeps this mixer.
    RecordingMixer& mixer = *owned;
    world.engine().system<engine::AudioSystem>().setMixer(std::move(owned));
    AudioSource& s = makeSource(1.0f);
    s.volume = 0.8f;
    s.play();
    ASSERT_EQ(mixer.voiceCount(), 1);
    auto params = [&] { return mixer.voices.begin()->second.params; };
    // No frame has run yet, so play() itself must hand over the current volume.
    EXPECT_FLOAT_EQ(params().gain, 0.8f);

    s.pitch = 1.25f;
    s.mute = true;
    engine::AudioListener::setVolume(0.3f);
    // Changed fields reach the mixer during a step. Mute arrives as gain 0, while the listener
    // volume travels separately as the master.
    world.step();
    EXPECT_FLOAT_EQ(params().gain, 0.0f);
    EXPECT_FLOAT_EQ(params().pitch, 1.25f);
    EXPECT_FLOAT_EQ(mixer.master, 0.3f);

    s.mute = false;
    s.playOneShot(AudioSynth::uiClick("click"), 0.5f);
    world.step();
    ASSERT_EQ(mixer.voiceCount(), 2);
    // The highest id is the one-shot: source volume 0.8 times its own scale 0.5 gives 0.4.
    EXPECT_FLOAT_EQ(mixer.voices.rbegin()->second.params.gain, 0.4f);

    // The game clock ends voices on the mixer too.
    world.stepSeconds(1.0f);
    // At pitch 1.25 the one-second clip lasts 0.8 s, so the second just stepped covers it.
    EXPECT_EQ(mixer.voiceCount(), 0);
}

TEST_F(AudioSourceTest, NewMixerPicksUpWhatPlaysWhereItIs) {
    AudioSource& s = makeSource(1.0f);
    s.play();
    world.stepSeconds(0.25f);
    auto owned = std::make_unique<RecordingMixer>();
    RecordingMixer& mixer = *owned;
    world.engine().system<engine::AudioSystem>().setMixer(std::move(owned));
    // No step lies between, so setMixer itself restarts the playing voice on the new mixer.
    ASSERT_EQ(mixer.voiceCount(), 1);
    EXPECT_NEAR(mixer.voices.begin()->second.startedAt, 0.25, 0.01);
    EXPECT_FLOAT_EQ(mixer.master, 1.0f);
}

// Nobody hears a run without a device, so it synthesises nothing; the lengths alone keep the
// play positions. With a device the waiting clips are made over the next frames.
TEST_F(AudioSourceTest, GeneratedClipsAreMadeOnlyWhenADeviceCanPlayThem) {
    AudioSource& s = makeSource(0.5f);
    auto shot = AudioSynth::gunshot("shot");
    s.play();
    s.playOneShot(shot);
    world.stepSeconds(0.25f);
    EXPECT_TRUE(s.isPlaying());
    EXPECT_FALSE(s.clip()->made());
    EXPECT_FALSE(shot->made());
    world.stepSeconds(0.5f);
    EXPECT_FALSE(s.isPlaying());  // ended on time all the same

    auto owned = std::make_unique<RecordingMixer>();
    // Set before ownership moves, so the system finds a device from the moment it receives this
    // mixer.
    owned->device = true;
    world.engine().system<engine::AudioSystem>().setMixer(std::move(owned));
    std::vector<std::shared_ptr<AudioClip>> unplayed;
    for (int i = 0; i < 5; ++i) unplayed.push_back(AudioSynth::footstep("step", i));
    // Clips are made over several frames; the bound of 30 ends the loop even if some stay pending.
    for (int i = 0; i < 30 && AudioClip::pendingCount() > 0; ++i) world.step();
    for (const auto& c : unplayed) EXPECT_TRUE(c->made());
    EXPECT_TRUE(shot->made());
}

}  // namespace
