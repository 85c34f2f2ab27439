/*
 * Runs the SDL mixer on a real SDL audio callback, first alone and then behind an AudioSource, and
 * checks the fallback when no device opens. The driver is chosen through an environment variable,
 * which has to be set before the device is opened. Where even the dummy driver is unavailable, the
 * device tests skip instead of failing.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <thread>

#include "platform/engine/audio/AudioSource.h"
#include "platform/engine/audio/AudioSynth.h"
#include "platform/engine/audio/AudioSystem.h"
#include "platform/engine/audio/SdlMixer.h"
#include "support/EngineWorld.h"

namespace {

// The machines that run the tests have no sound card; SDL's dummy driver still runs the mixer.
class SdlMixerTest : public ::testing::Test {
  protected:
    void SetUp() override { setenv("SDL_AUDIODRIVER", "dummy", 1); }
    // The environment belongs to the whole process, so the choice must not leak into later tests.
    void TearDown() override { unsetenv("SDL_AUDIODRIVER"); }
};

TEST_F(SdlMixerTest, CallbackMixesAStartedVoice) {
    std::string error;
    auto mixer = engine::SdlMixer::open(error);
    if (!mixer) GTEST_SKIP() << "no audio device: " << error;
    mixer->start(1, engine::AudioSynth::tone("beep", 440.0f, 1.0f, 0.5f), 0.0, {});
    // The callback runs on SDL's own thread, so the test polls for its result, giving up after 3
    // s.
    auto until = std::chrono::steady_clock::now() + std::chrono::seconds(3);
    while (mixer->peak() < 0.4f && std::chrono::steady_clock::now() < until)
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    EXPECT_GT(mixer->framesMixed(), 0u);
    // The tone was made with amplitude 0.5, so its peak shows it was mixed at full gain.
    EXPECT_NEAR(mixer->peak(), 0.5f, 0.02f);
}

TEST_F(SdlMixerTest, SourcePlaysThroughTheDeviceAndItsVoiceEnds) {
    testing_support::EngineWorld world;
    auto& system = world.engine().system<engine::AudioSystem>();
    if (!system.openDevice()) GTEST_SKIP() << "no audio device";
    EXPECT_TRUE(system.deviceOpen());
    engine::AudioSource* s = nullptr;
    world.build([&] {
        s = &world.create("Gun").addComponent<engine::AudioSource>();
        s->setClip(engine::AudioSynth::gunshot("shot"));
    });
    s->play();
    s->playOneShot(engine::AudioSynth::reloadClick("reload"));
    EXPECT_EQ(system.mixer().voiceCount(), 2);
    world.stepSeconds(1.0f);
    EXPECT_FALSE(s->isPlaying());
    EXPECT_EQ(system.mixer().voiceCount(), 0);
    system.closeDevice();
    EXPECT_FALSE(system.deviceOpen());
}

TEST_F(SdlMixerTest, UnopenableDeviceFallsBackToSilence) {
    // Replaces the "dummy" value from SetUp before the world and its audio system exist.
    setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
    testing_support::EngineWorld world;
    auto& system = world.engine().system<engine::AudioSystem>();
    EXPECT_FALSE(system.openDevice());
    EXPECT_FALSE(system.deviceOpen());
    EXPECT_TRUE(engine::Log::contains("no sound device"));
    engine::AudioSource* s = nullptr;
    world.build([&] {
        s = &world.create("Speaker").addComponent<engine::AudioSource>();
        s->setClip(engine::AudioSynth::uiClick("click"));
    });
    // With no device the source still runs for its clip's length, so game code need not handle
    // that case.
    s->play();
    EXPECT_TRUE(s->isPlaying());
    world.stepSeconds(0.1f);
    EXPECT_FALSE(s->isPlaying());
}

}  // namespace
