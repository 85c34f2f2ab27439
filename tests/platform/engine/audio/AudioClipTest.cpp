/*
 * Measures generated and loaded audio through its samples: loudness, length, loop seams,
 * repeatability and conversion to 44100 Hz floats. Clips are either rendered at once or deferred,
 * and a deferred one is made when its samples are first read or when its turn comes in a shared
 * pending queue. That queue and the on-demand frame counter are static and outlive a single test,
 * so the checks compare against values taken beforehand or drain the queue first.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <numbers>

#include "platform/engine/audio/AudioClip.h"
#include "platform/engine/audio/AudioSynth.h"
#include "support/EngineWorld.h"

using engine::AudioClip;
using engine::AudioSynth;

namespace {

// Sums in double to limit rounding over many samples. The clip must not be empty, or 0 / 0 yields
// NaN. Calling samples() also forces a deferred clip to be made.
float rms(const AudioClip& c) {
    double sum = 0.0;
    for (float v : c.samples()) sum += static_cast<double>(v) * v;
    return static_cast<float>(std::sqrt(sum / static_cast<double>(c.samples().size())));
}

float peak(const AudioClip& c) {
    float p = 0.0f;
    for (float v : c.samples()) p = std::max(p, std::fabs(v));
    return p;
}

// Average jump between neighbours, the yardstick for the loop seam. It needs at least two samples,
// and one channel for list neighbours to be neighbours in time.
float meanStep(const AudioClip& c) {
    double sum = 0.0;
    const auto& s = c.samples();
    for (std::size_t i = 1; i < s.size(); ++i) sum += std::fabs(s[i] - s[i - 1]);
    return static_cast<float>(sum / static_cast<double>(s.size() - 1));
}

struct SynthCase {
    const char* name;
    // A factory rather than a clip, so that creation happens inside the loop, under the trace
    // naming the case.
    std::function<std::shared_ptr<AudioClip>()> make;
    float seconds;
    bool loops;
};

TEST(AudioSynthTest, GeneratorsMakeAudibleClipsOfTheirLength) {
    const SynthCase cases[] = {
        {"tone", [] { return AudioSynth::tone("t", 440.0f, 0.5f); }, 0.5f, false},
        {"noise burst", [] { return AudioSynth::noiseBurst("n", 0.3f); }, 0.3f, false},
        {"gunshot", [] { return AudioSynth::gunshot("g"); }, 0.8f, false},
        {"reload", [] { return AudioSynth::reloadClick("r"); }, 0.4f, false},
        {"ui click", [] { return AudioSynth::uiClick("u"); }, 0.06f, false},
        {"roar", [] { return AudioSynth::roar("roar", 1.6f, 70.0f); }, 1.6f, false},
        {"footstep", [] { return AudioSynth::footstep("f"); }, 0.15f, false},
        {"wind", [] { return AudioSynth::wind("w", 4.0f); }, 4.0f, true},
        {"forest", [] { return AudioSynth::forestAmbience("a", 6.0f); }, 6.0f, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto clip = c.make();
        ASSERT_NE(clip, nullptr);
        EXPECT_EQ(clip->channels(), 1);
        // Allows one sample of error, as a length is rounded to whole frames.
        EXPECT_NEAR(clip->length(), c.seconds, 1.0f / AudioClip::kSampleRate);
        EXPECT_GT(rms(*clip), 0.01f);
        EXPECT_GT(peak(*clip), 0.05f);
        EXPECT_LE(peak(*clip), 1.0f);
        if (c.loops) {
            // The seam must be no bigger a step than the sound takes anywhere else.
            float seam = std::fabs(clip->samples().back() - clip->samples().front());
            EXPECT_LT(seam, 6.0f * meanStep(*clip));
        }
    }
}

TEST(AudioSynthTest, SameSeedSameSoundOtherSeedOther) {
    // Names differ while the first two seeds match, so equal samples show that the name does not
    // affect the sound.
    auto a = AudioSynth::gunshot("a", 4), b = AudioSynth::gunshot("b", 4),
         c = AudioSynth::gunshot("c", 5);
    EXPECT_EQ(a->samples(), b->samples());
    EXPECT_NE(a->samples(), c->samples());
}

TEST(AudioClipTest, SynthesizeSamplesTheWaveAndClamps) {
    // Rises from -1 and passes 1 at t = 2/300 s, about frame 294. Of the 0.01 * 44100 = 441
    // frames, the rest must be clamped; unclamped, frame 440 would be 1.99.
    auto clip = AudioClip::synthesize("ramp", 0.01f, [](float t) { return t * 300.0f - 1.0f; });
    ASSERT_NE(clip, nullptr);
    EXPECT_EQ(clip->frames(), 441u);
    EXPECT_FLOAT_EQ(clip->sample(0, 0), -1.0f);
    EXPECT_NEAR(clip->sample(100, 0), 100.0f / 44100.0f * 300.0f - 1.0f, 1e-5f);
    EXPECT_FLOAT_EQ(clip->sample(440, 1), 1.0f);  // clamped; mono answers either channel
    // One past the last frame reads as silence.
    EXPECT_EQ(clip->sample(441, 0), 0.0f);
}

TEST(AudioClipTest, DeferredClipKnowsItsLengthAndIsMadeOnceWhenRead) {
    int calls = 0;
    auto wave = [&calls](float t) {
        // Time zero occurs once per rendering, so this counts renderings, not samples.
        if (t == 0.0f) ++calls;
        return std::sin(2000.0f * t);
    };
    auto now = AudioClip::synthesize("now", 0.05f, wave);
    auto later = AudioClip::synthesizeLater("later", 0.05f, wave);
    ASSERT_NE(later, nullptr);
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(later->made());
    EXPECT_EQ(later->frames(), now->frames());
    EXPECT_FLOAT_EQ(later->length(), now->length());
    // Reading a single sample does not trigger the rendering; samples() below does.
    EXPECT_EQ(later->sample(10, 0), 0.0f);  // nothing to read yet, and nothing read out of bounds

    const std::size_t before = AudioClip::framesMadeOnDemand();
    EXPECT_EQ(later->samples(), now->samples());
    EXPECT_TRUE(later->made());
    EXPECT_EQ(AudioClip::framesMadeOnDemand() - before, later->frames());
    EXPECT_EQ(AudioClip::lastMadeOnDemand(), "later");
    // A second read must reuse the stored samples: the count stays at 2, one for each clip.
    later->samples();
    EXPECT_EQ(calls, 2);
}

TEST(AudioClipTest, PendingClipsAreMadeOldestFirstAndDroppedOnesLeaveTheQueue) {
    // Clips from other tests may still be queued, so the counts are relative to this.
    const std::size_t waiting = AudioClip::pendingCount();
    auto tone = [](const char* name) { return AudioSynth::tone(name, 440.0f, 0.05f); };
    auto first = tone("first");
    auto dropped = tone("dropped");
    auto last = tone("last");
    EXPECT_EQ(AudioClip::pendingCount(), waiting + 3);
    // The queue does not keep a clip alive; releasing the last owner removes its entry.
    dropped.reset();
    EXPECT_EQ(AudioClip::pendingCount(), waiting + 2);
    AudioClip::makePending(1.0);  // everything still waiting, this test's and any earlier
    EXPECT_TRUE(first->made());
    EXPECT_TRUE(last->made());
    EXPECT_EQ(AudioClip::pendingCount(), 0u);

    // Declarators initialize left to right, so a is queued before b and is the one a single turn
    // makes.
    auto a = tone("a"), b = tone("b");
    const std::size_t before = AudioClip::framesMadeOnDemand();
    AudioClip::makePending(0.0);  // a zero budget still makes one
    EXPECT_TRUE(a->made());
    EXPECT_FALSE(b->made());
    EXPECT_EQ(AudioClip::framesMadeOnDemand(), before) << "made in its turn, not on demand";
}

TEST(AudioClipTest, SynthesizeRefusesAnEmptyLength) {
    testing_support::EngineWorld world;
    EXPECT_EQ(AudioClip::synthesize("none", 0.0f, [](float) { return 0.0f; }), nullptr);
    EXPECT_TRUE(engine::Log::contains("'none'"));
}

// A minimal PCM WAV file, 16-bit little endian.
void writeWav(const std::filesystem::path& path, int rate, int channels,
              const std::vector<std::int16_t>& samples) {
    std::ofstream f(path, std::ios::binary);
    // Copies the value's bytes as they lie in memory, so the file is little endian only on a
    // little-endian host.
    auto u32 = [&](std::uint32_t v) { f.write(reinterpret_cast<const char*>(&v), 4); };
    auto u16 = [&](std::uint16_t v) { f.write(reinterpret_cast<const char*>(&v), 2); };
    // Size in bytes; samples holds the values of all channels interleaved.
    auto data = static_cast<std::uint32_t>(samples.size() * 2);
    f.write("RIFF", 4);
    // The RIFF size leaves out its own first 8 bytes: a 44-byte header less 8, plus the data.
    u32(36 + data);
    f.write("WAVEfmt ", 8);
    u32(16);
    u16(1);
    u16(static_cast<std::uint16_t>(channels));
    u32(static_cast<std::uint32_t>(rate));
    // Bytes per second, then bytes per frame below: stereo at 44100 Hz gives 176400 and 4.
    u32(static_cast<std::uint32_t>(rate * channels * 2));
    u16(static_cast<std::uint16_t>(channels * 2));
    u16(16);
    f.write("data", 4);
    u32(data);
    f.write(reinterpret_cast<const char*>(samples.data()), data);
}

TEST(AudioClipTest, LoadWavConvertsToFloatAt44100) {
    testing_support::EngineWorld world;
    auto dir = std::filesystem::temp_directory_path() / "primal_audio_test";
    std::filesystem::create_directories(dir);

    // Mono at 22050 Hz: a half-second sine at half scale.
    std::vector<std::int16_t> mono(11025);
    for (std::size_t i = 0; i < mono.size(); ++i)
        mono[i] = static_cast<std::int16_t>(
            16384.0 * std::sin(2.0 * std::numbers::pi * 441.0 * static_cast<double>(i) / 22050.0));
    writeWav(dir / "mono.wav", 22050, 1, mono);
    // writeWav's stream has closed on return, so the file is complete before it is read.
    auto a = AudioClip::loadWav((dir / "mono.wav").string());
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->name(), "mono");
    EXPECT_EQ(a->channels(), 1);
    EXPECT_NEAR(a->length(), 0.5f, 0.01f);
    // 16384 / 32768 = 0.5; the tolerance leaves room for resampling, which must keep the duration
    // while doubling the rate.
    EXPECT_NEAR(peak(*a), 0.5f, 0.03f);

    // Stereo keeps its sides apart.
    std::vector<std::int16_t> stereo;
    // Each pass appends one left and right pair, so 4410 frames last 0.1 s. The sides read 8192 /
    // 32768 = 0.25 and -0.5, while mixing them would give -0.125 on both.
    for (int i = 0; i < 4410; ++i) stereo.insert(stereo.end(), {8192, -16384});
    writeWav(dir / "stereo.wav", 44100, 2, stereo);
    auto b = AudioClip::loadWav((dir / "stereo.wav").string());
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(b->channels(), 2);
    EXPECT_NEAR(b->length(), 0.1f, 0.002f);
    EXPECT_NEAR(b->sample(1000, 0), 0.25f, 0.01f);
    EXPECT_NEAR(b->sample(1000, 1), -0.5f, 0.01f);
    std::filesystem::remove_all(dir);
}

TEST(AudioClipTest, MissingWavLogsAndGivesNothing) {
    testing_support::EngineWorld world;
    EXPECT_EQ(AudioClip::loadWav("/nonexistent/roar.wav"), nullptr);
    // The log must carry the path as it was passed, so the failed load can be traced.
    EXPECT_TRUE(engine::Log::contains("/nonexistent/roar.wav"));
}

}  // namespace
