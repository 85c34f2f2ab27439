/*
 * Checks that placement turns positions into a gain and pan, and that a VoiceMixer given them
 * renders matching left and right levels.
 */
#include <gtest/gtest.h>

#include "platform/engine/audio/AudioClip.h"
#include "platform/engine/audio/AudioSource.h"
#include "platform/engine/audio/VoiceMixer.h"

namespace {

TEST(PositionalSound, ASoundToTheLeftIsLouderInTheLeftChannel) {
    engine::AudioSource source;
    source.spatialBlend = 1.0f;
    source.minDistance = 2.0f;
    glm::vec3 listener(0.0f), right(1.0f, 0.0f, 0.0f);
    auto left = source.placement({-10.0f, 0.0f, 0.0f}, listener, right);
    EXPECT_LT(left.pan, -0.9f);
    // The distance is 10 and minDistance 2, so the gain is 2 / 10 = 0.2.
    EXPECT_NEAR(left.gain, 0.2f, 1e-4f);  // 2 m of full volume, then falling off with distance

    auto clip = engine::AudioClip::synthesize("tone", 0.1f, [](float) { return 0.5f; });
    engine::VoiceMixer mixer;
    engine::VoiceParams p;
    p.gain = left.gain;
    p.pan = left.pan;
    mixer.start(1, clip, 0.0, p);
    float out[2 * 64];
    mixer.render(out, 64);
    // Output is interleaved: 20 and 21 are the left and right samples of frame 10.
    EXPECT_GT(out[20], 2.0f * out[21]);

    source.spatialBlend = 0.0f;  // an interface sound stays flat
    auto flat = source.placement({-10.0f, 0.0f, 0.0f}, listener, right);
    EXPECT_FLOAT_EQ(flat.gain, 1.0f);
    EXPECT_FLOAT_EQ(flat.pan, 0.0f);
    source.spatialBlend = 1.0f;
    // Plain falloff would leave 2 / 600, about 0.003; exactly 0 requires a cutoff.
    EXPECT_FLOAT_EQ(source.placement({0.0f, 0.0f, -600.0f}, listener, right).gain, 0.0f);
}

}  // namespace
