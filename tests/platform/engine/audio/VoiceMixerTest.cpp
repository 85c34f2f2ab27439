/*
 * Renders small buffers straight from VoiceMixer and compares single samples with values worked
 * out by hand. The clips are built so that a sample reveals either the scaling applied or the clip
 * frame that was read. Output is interleaved stereo, so frame n has its left sample at 2n and its
 * right at 2n + 1.
 */
#include <gtest/gtest.h>

#include <vector>

#include "platform/engine/audio/VoiceMixer.h"

using engine::AudioClip;
using engine::VoiceMixer;
using engine::VoiceParams;

namespace {

std::shared_ptr<AudioClip> constant(float value, std::size_t frames) {
    return std::make_shared<AudioClip>("dc", 1, std::vector<float>(frames, value));
}

std::shared_ptr<AudioClip> ramp(std::size_t frames) {
    std::vector<float> s(frames);
    // Sample i holds i / frames, so an output value names its source: 0.2 from a 1000-frame ramp
    // is frame 200.
    for (std::size_t i = 0; i < frames; ++i)
        s[i] = static_cast<float>(i) / static_cast<float>(frames);
    return std::make_shared<AudioClip>("ramp", 1, std::move(s));
}

std::vector<float> render(VoiceMixer& m, int frames) {
    // Filled with 99, far outside the mix range, so a sample that render() leaves unwritten stands
    // out.
    std::vector<float> out(2 * static_cast<std::size_t>(frames), 99.0f);
    m.render(out.data(), frames);
    return out;
}

TEST(VoiceMixerTest, GainAndMasterScaleTheMix) {
    struct Case {
        float gain, master, expect;
    };
    for (const Case c : {Case{1.0f, 1.0f, 0.5f}, Case{0.5f, 1.0f, 0.25f}, Case{1.0f, 0.5f, 0.25f},
                         Case{0.0f, 1.0f, 0.0f}, Case{1.0f, 0.0f, 0.0f}}) {
        VoiceMixer m;
        m.setMasterVolume(c.master);
        // The parameters are gain, pitch, loop and paused, in that order.
        m.start(1, constant(0.5f, 1000), 0.0, {c.gain, 1.0f, false, false});
        auto out = render(m, 64);
        EXPECT_FLOAT_EQ(out[10], c.expect) << c.gain << " " << c.master;
        EXPECT_FLOAT_EQ(out[11], c.expect);
    }
}

TEST(VoiceMixerTest, PitchSetsHowFastTheClipIsUsed) {
    VoiceMixer fast, normal;
    fast.start(1, ramp(1000), 0.0, {1.0f, 2.0f, false, false});
    normal.start(1, ramp(1000), 0.0, {1.0f, 1.0f, false, false});
    auto f = render(fast, 500);
    auto n = render(normal, 500);
    EXPECT_NEAR(f[2 * 100], 0.2f, 1e-4f);  // frame 100 reads clip frame 200
    EXPECT_NEAR(n[2 * 100], 0.1f, 1e-4f);
    // At pitch 2, 500 output frames use all 1000 clip frames; at pitch 1 half the clip remains.
    EXPECT_EQ(fast.voiceCount(), 0);  // used up: dropped
    EXPECT_EQ(normal.voiceCount(), 1);
}

TEST(VoiceMixerTest, LoopWrapsAndKeepsTheVoice) {
    VoiceMixer m;
    m.start(1, ramp(100), 0.0, {1.0f, 1.0f, true, false});
    auto out = render(m, 250);
    // Output frame 130 is 30 frames into the second pass of the 100-frame clip, and 230 into the
    // third.
    EXPECT_FLOAT_EQ(out[2 * 130], out[2 * 30]);
    EXPECT_FLOAT_EQ(out[2 * 230], out[2 * 30]);
    EXPECT_EQ(m.voiceCount(), 1);
}

TEST(VoiceMixerTest, PausedVoiceIsSilentAndHoldsItsPlace) {
    VoiceMixer m;
    m.start(1, ramp(1000), 0.0, {1.0f, 1.0f, false, true});
    // Index 200 is frame 100, which would read 0.1 if the voice were running.
    EXPECT_FLOAT_EQ(render(m, 300)[200], 0.0f);
    m.setParams(1, {1.0f, 1.0f, false, false});
    EXPECT_FLOAT_EQ(render(m, 10)[0], 0.0f);  // starts from the clip's first frame
    // seek() takes seconds, so the frame number is divided by the sample rate.
    m.seek(1, 500.0 / AudioClip::kSampleRate);
    EXPECT_NEAR(render(m, 1)[0], 0.5f, 1e-5f);
}

TEST(VoiceMixerTest, StereoSidesStayApartAndTheSumIsClamped) {
    VoiceMixer m;
    std::vector<float> lr;
    for (int i = 0; i < 100; ++i) lr.insert(lr.end(), {0.8f, -0.3f});
    m.start(1, std::make_shared<AudioClip>("lr", 2, lr), 0.0, {});
    m.start(2, constant(0.8f, 100), 0.0, {});
    auto out = render(m, 10);
    EXPECT_FLOAT_EQ(out[0], 1.0f);  // 0.8 + 0.8, clamped
    EXPECT_FLOAT_EQ(out[1], 0.5f);  // -0.3 + 0.8
    m.stop(1);
    EXPECT_EQ(m.voiceCount(), 1);
}

}  // namespace
