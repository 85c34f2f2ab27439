/*
 * Generates sound effects from oscillators, seeded noise and one-pole filters, as clips whose
 * samples are computed later. Single effects hand a per-sample wave to
 * `AudioClip::synthesizeLater`; the loops go through `makeClip`, which builds a whole buffer so
 * that its end can be folded into its start. The lambdas hold their own copies of noise, filters
 * and phases and change them as they run, so samples must be produced once and in time order.
 * Adding or reordering a noise draw changes what a given seed sounds like.
 */
#include "platform/engine/audio/AudioSynth.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

namespace engine {
namespace {

constexpr float kPi = std::numbers::pi_v<float>;
constexpr float kRate = static_cast<float>(AudioClip::kSampleRate);

// Own generator rather than the engine's, so sounds never depend on (or disturb) game randomness.
class Noise {
  public:
    explicit Noise(std::uint32_t seed) : state_(seed * 2654435761u + 0x9E3779B9u) {
        // Xorshift maps 0 to 0, so from a zero state `next` would return -1 for ever.
        if (state_ == 0) state_ = 1;
    }
    float next() {  // uniform in [-1, 1]
        state_ ^= state_ << 13;
        state_ ^= state_ >> 17;
        state_ ^= state_ << 5;
        // Scales the 32-bit state to the range: 2^31 gives 0 and 3 * 2^30 gives 0.5.
        return static_cast<float>(state_) / 2147483648.0f - 1.0f;
    }
    float uniform(float lo, float hi) { return lo + (next() * 0.5f + 0.5f) * (hi - lo); }

  private:
    std::uint32_t state_;
};

class LowPass {
  public:
    explicit LowPass(float cutoffHz) { setCutoff(cutoffHz); }
    // `a_` is the share of the gap to the input closed per sample, about 0.055 at 400 Hz. The
    // output `y_` is left as it is, so the cutoff can be swept while sound runs without a jump.
    void setCutoff(float hz) { a_ = 1.0f - std::exp(-2.0f * kPi * hz / kRate); }
    float operator()(float x) { return y_ += a_ * (x - y_); }

  private:
    float a_ = 1.0f;
    float y_ = 0.0f;
};

class HighPass {
  public:
    explicit HighPass(float cutoffHz) : low_(cutoffHz) {}
    // Subtracts what the low-pass lets through, leaving what lies above the cutoff. Each call
    // advances the filter by one sample.
    float operator()(float x) { return x - low_(x); }

  private:
    LowPass low_;
};

// The division makes an input of 1 come out as 1; louder input levels off at 1 / tanh(drive),
// about 1.085 for a drive of 1.6. `drive` must not be 0.
float softClip(float x, float drive) {
    return std::tanh(drive * x) / std::tanh(drive);
}

// Makes a loop seamless: `raw` holds `frames` plus an overlap that is cross-faded into the start.
std::vector<float> foldLoop(const std::vector<float>& raw, std::size_t frames) {
    std::vector<float> out(raw.begin(), raw.begin() + static_cast<std::ptrdiff_t>(frames));
    // `raw` needs at least `frames` samples, or the copy above reads past its end and this
    // difference wraps. An overlap of 0 skips the loop and its division.
    std::size_t overlap = raw.size() - frames;
    for (std::size_t i = 0; i < overlap; ++i) {
        // At `i` = 0 the output is `raw[frames]`, the sample that follows the last one kept, so
        // the wrap is continuous. The original start then takes over step by step.
        float g = static_cast<float>(i) / static_cast<float>(overlap);
        out[i] = out[i] * g + raw[frames + i] * (1.0f - g);
    }
    return out;
}

/// A deferred clip of `frames` whose samples `make` returns, clamped to [-1, 1].
template <class Make>
std::shared_ptr<AudioClip> makeClip(std::string name, std::size_t frames, Make make) {
    return std::make_shared<AudioClip>(std::move(name), frames, [make]() mutable {
        std::vector<float> samples = make();
        // `AudioClip` corrects only the length of what a maker returns; the clamp that
        // `synthesizeLater` clips get has to happen here.
        for (float& v : samples) v = std::clamp(v, -1.0f, 1.0f);
        return samples;
    });
}

// Wind for `frames` samples plus `overlap`; gusts repeat exactly over `frames` for looping.
std::vector<float> windSamples(std::size_t frames, std::size_t overlap, float level, Noise& noise) {
    const float period = static_cast<float>(frames) / kRate;
    // Two poles: wind is a dark rush, one pole leaves too much hiss.
    LowPass body1(400.0f), body2(400.0f), hiss(2500.0f);
    HighPass rumbleCut(60.0f);
    std::vector<float> raw(frames + overlap);
    for (std::size_t i = 0; i < raw.size(); ++i) {
        float t = static_cast<float>(i) / kRate;
        float phase = 2.0f * kPi * t / period;
        // The multipliers 2 and 5 are whole, so both swells end the loop where they began; 2.5
        // would leave a step. The sum stays within 0.2..1.
        float gust = 0.6f + 0.25f * std::sin(2.0f * phase) + 0.15f * std::sin(5.0f * phase + 1.3f);
        // Stronger gusts are brighter too: the cutoff runs from 300 Hz at gust 0.2 to 700 Hz at 1,
        // replacing the constructor's 400 Hz before the first sample.
        body1.setCutoff(200.0f + 500.0f * gust);
        body2.setCutoff(200.0f + 500.0f * gust);
        float n = noise.next();
        float v = 6.0f * body2(body1(n)) + 0.03f * gust * hiss(n);
        raw[i] = level * gust * rumbleCut(v);
    }
    return raw;
}

}  // namespace

std::shared_ptr<AudioClip> AudioSynth::tone(std::string name, float hz, float seconds,
                                            float amplitude) {
    const float fade = 0.005f;
    return AudioClip::synthesizeLater(std::move(name), seconds, [=](float t) {
        // Ramps of 5 ms at both ends prevent clicks: 2 ms in, the edge is 0.4. A tone of 6 ms
        // peaks at only 0.6, where the two ramps meet.
        float edge = std::min({1.0f, t / fade, (seconds - t) / fade});
        return amplitude * std::max(edge, 0.0f) * std::sin(2.0f * kPi * hz * t);
    });
}

std::shared_ptr<AudioClip> AudioSynth::noiseBurst(std::string name, float seconds,
                                                  std::uint32_t seed) {
    Noise noise(seed);
    // With a fifth of the length as time constant, the burst has decayed to exp(-5), below 1%, at
    // its end and needs no fade-out.
    const float tau = std::max(seconds, 0.001f) / 5.0f;
    return AudioClip::synthesizeLater(std::move(name), seconds, [=](float t) mutable {
        float attack = std::min(1.0f, t / 0.002f);
        return 0.8f * attack * std::exp(-t / tau) * noise.next();
    });
}

std::shared_ptr<AudioClip> AudioSynth::gunshot(std::string name, std::uint32_t seed) {
    Noise noise(seed);
    HighPass crackFilter(1800.0f);
    LowPass bodyFilter(2200.0f), tailFilter(500.0f);
    float thumpPhase = 0.0f;
    return AudioClip::synthesizeLater(std::move(name), 0.8f, [=](float t) mutable {
        // One noise value feeds all three filters, so crack, body and tail are differently
        // coloured parts of the same noise, told apart by decays of 10, 80 and 300 ms.
        float n = noise.next();
        float attack = std::min(1.0f, t / 0.0008f);
        float crack = crackFilter(n) * std::exp(-t / 0.010f);
        float body = bodyFilter(n) * std::exp(-t / 0.080f);
        // The thump's pitch falls as the muzzle blast expands.
        float hz = 45.0f + 75.0f * std::exp(-t / 0.05f);
        // The phase is summed step by step because the pitch changes: sin(2 * pi * hz * t) would
        // apply each new pitch to the time already elapsed and bend the sweep.
        thumpPhase += 2.0f * kPi * hz / kRate;
        float thump = std::sin(thumpPhase) * std::exp(-t / 0.11f);
        float tail = tailFilter(n) * std::exp(-t / 0.30f);
        float v = 1.1f * crack + 1.4f * body + 0.9f * thump + 1.2f * tail;
        // The soft clip tops out near 1.085, so the result stays below 0.98 and the hard clamp in
        // `runWave` does not cut it.
        return 0.9f * softClip(attack * v, 1.6f);
    });
}

std::shared_ptr<AudioClip> AudioSynth::reloadClick(std::string name, std::uint32_t seed) {
    Noise noise(seed);
    HighPass clickFilter(3000.0f);
    LowPass slideFilter(1800.0f);
    HighPass slideCut(500.0f);
    const float clicks[] = {0.0f, 0.24f};
    return AudioClip::synthesizeLater(std::move(name), 0.4f, [=](float t) mutable {
        float n = noise.next();
        float v = 0.0f;
        for (float at : clicks) {
            float d = t - at;
            // Before its start a click must be skipped, as the decay would grow instead: `d` =
            // -0.24 gives exp(60).
            if (d < 0.0f) continue;
            v += 0.9f * clickFilter(n) * std::exp(-d / 0.004f);
            v += 0.35f * std::exp(-d / 0.025f) *
                 (std::sin(2.0f * kPi * 2400.0f * d) + 0.6f * std::sin(2.0f * kPi * 3700.0f * d));
        }
        // The bolt sliding between the clicks.
        if (t > 0.05f && t < 0.21f) {
            // A half sine over the 0.16 s window, 0 at both ends and 1 at 0.13 s; squared, it lets
            // the slide fade in and out without a step.
            float s = std::sin(kPi * (t - 0.05f) / 0.16f);
            v += 0.25f * s * s * slideCut(slideFilter(n));
        }
        return softClip(v, 1.2f) * 0.85f;
    });
}

std::shared_ptr<AudioClip> AudioSynth::uiClick(std::string name) {
    float phase = 0.0f;
    Noise noise(99);
    return AudioClip::synthesizeLater(std::move(name), 0.06f, [=](float t) mutable {
        // The pitch drops from 1600 Hz towards 900 Hz, most of the way within the first 20 ms.
        float hz = 900.0f + 700.0f * std::exp(-t / 0.01f);
        phase += 2.0f * kPi * hz / kRate;
        float attack = std::min(1.0f, t / 0.001f);
        float v =
            std::sin(phase) * std::exp(-t / 0.012f) + 0.3f * noise.next() * std::exp(-t / 0.002f);
        return 0.6f * attack * v;
    });
}

std::shared_ptr<AudioClip> AudioSynth::roar(std::string name, float seconds, float baseHz,
                                            std::uint32_t seed) {
    // `synthesize` logs the bad length and returns nullptr before it would call the empty wave.
    if (!(seconds > 0.0f)) return AudioClip::synthesize(std::move(name), seconds, {});
    Noise noise(seed);
    // For a 100 Hz base the three saws run at 100, 101.3 and 98.7 Hz and drift in and out of step,
    // which thickens the voice.
    const float detune[3] = {1.0f, 1.013f, 0.987f};
    float phase[3] = {0.0f, 0.31f, 0.67f};
    LowPass tone(600.0f), breathLow(900.0f), breathHigh(200.0f);
    // Drawn before the lambda copies `noise`, so the rate, between 5 and 6 Hz, is fixed for the
    // whole call.
    const float vibratoHz = 5.5f + noise.uniform(-0.5f, 0.5f);
    return AudioClip::synthesizeLater(std::move(name), seconds, [=](float t) mutable {
        float u = t / seconds;
        // Pitch swells in the middle of the call; vibrato and a growl ride on top.
        float hz = baseHz * (1.0f + 0.35f * std::sin(kPi * u)) *
                   (1.0f + 0.03f * std::sin(2.0f * kPi * vibratoHz * t));
        float saw = 0.0f;
        for (int k = 0; k < 3; ++k) {
            phase[k] += hz * detune[k] / kRate;
            // Phase is counted in cycles here, not radians; keeping the fraction alone gives the
            // saw its jump from 1 back to -1.
            phase[k] -= std::floor(phase[k]);
            saw += 2.0f * phase[k] - 1.0f;
        }
        saw /= 3.0f;
        float growl = 1.0f - 0.4f * (0.5f + 0.5f * std::sin(2.0f * kPi * 28.0f * t));
        float n = noise.next();
        // The difference of the two low-passes leaves a band of roughly 200 to 900 Hz.
        float breath = breathLow(n) - breathHigh(n);
        float attack = std::min(1.0f, t / 0.15f);
        float release = std::clamp((seconds - t) / 0.5f, 0.0f, 1.0f);
        // The release is a smoothstep over the last half second: 0.25 s before the end it is 0.5 *
        // 0.5 * (3 - 1) = 0.5, and it flattens out at both ends.
        float env = attack * release * release * (3.0f - 2.0f * release);
        // The mouth opens with the call: brighter as it gets louder.
        tone.setCutoff(350.0f + 1200.0f * env);
        float v = tone(saw * growl + 0.8f * breath);
        return 0.85f * softClip(2.2f * env * v, 2.0f);
    });
}

std::shared_ptr<AudioClip> AudioSynth::wind(std::string name, float seconds, std::uint32_t seed) {
    // `makeClip` does not check the length, and a negative one would turn into a huge frame count
    // in the cast below.
    if (!(seconds > 0.0f)) return AudioClip::synthesize(std::move(name), seconds, {});
    Noise noise(seed);
    auto frames = static_cast<std::size_t>(std::lround(seconds * kRate));
    // A quarter second, or a quarter of the loop if that is shorter: 10 s gives 11025 samples, 0.4
    // s gives 4410.
    auto overlap = std::min(frames / 4, static_cast<std::size_t>(0.25f * kRate));
    return makeClip(std::move(name), frames, [=]() mutable {
        return foldLoop(windSamples(frames, overlap, 0.4f, noise), frames);
    });
}

std::shared_ptr<AudioClip> AudioSynth::forestAmbience(std::string name, float seconds,
                                                      std::uint32_t seed) {
    if (!(seconds > 0.0f)) return AudioClip::synthesize(std::move(name), seconds, {});
    Noise noise(seed);
    auto frames = static_cast<std::size_t>(std::lround(seconds * kRate));
    auto overlap = std::min(frames / 4, static_cast<std::size_t>(0.25f * kRate));
    return makeClip(std::move(name), frames, [=]() mutable {
        std::vector<float> out = foldLoop(windSamples(frames, overlap, 0.25f, noise), frames);

        // Bird calls: a few chirps each, kept clear of the loop seam.
        float at = noise.uniform(0.3f, 1.5f);
        // `at` starts at 0.3 s or later, so a clip of 1.3 s or less gets no calls. They are added
        // after the fold and so take no part in the cross-fade.
        while (at < seconds - 1.0f) {
            // Truncation gives 2 to 5 chirps; an upper bound of 6 could yield a sixth, since
            // `uniform` can reach its upper end.
            int chirps = static_cast<int>(noise.uniform(2.0f, 5.99f));
            float base = noise.uniform(2400.0f, 4200.0f);
            float sweep = noise.uniform(-900.0f, 900.0f);
            float chirpLength = noise.uniform(0.05f, 0.11f);
            float gap = noise.uniform(0.03f, 0.09f);
            // About four calls in ten trill. The rate is drawn only for those, so this choice
            // shifts the draws that follow.
            float trill = noise.uniform(0.0f, 1.0f) < 0.4f ? noise.uniform(25.0f, 40.0f) : 0.0f;
            float level = noise.uniform(0.08f, 0.2f);
            for (int c = 0; c < chirps && at + chirpLength < seconds - 0.3f; ++c) {
                auto first = static_cast<std::size_t>(at * kRate);
                auto count = static_cast<std::size_t>(chirpLength * kRate);
                float phase = 0.0f;
                for (std::size_t i = 0; i < count && first + i < out.size(); ++i) {
                    float u = static_cast<float>(i) / static_cast<float>(count);
                    float hz = base + sweep * u;
                    if (trill > 0.0f) hz += 250.0f * std::sin(2.0f * kPi * trill * u * chirpLength);
                    phase += 2.0f * kPi * hz / kRate;
                    float env = std::sin(kPi * u);
                    // The squared half sine starts and ends a chirp at zero, so adding it to the
                    // wind makes no click.
                    out[first + i] += level * env * env * std::sin(phase);
                }
                at += chirpLength + gap;
            }
            at += noise.uniform(1.0f, 3.5f);
        }
        return out;
    });
}

std::shared_ptr<AudioClip> AudioSynth::footstep(std::string name, std::uint32_t seed) {
    Noise noise(seed);
    LowPass thud(450.0f);
    HighPass crunch(2500.0f);
    return AudioClip::synthesizeLater(std::move(name), 0.15f, [=](float t) mutable {
        float n = noise.next();
        float attack = std::min(1.0f, t / 0.004f);
        // The low thud decays over 35 ms and outlasts the brighter crunch, which is gone after a
        // few times 15 ms.
        float v =
            3.0f * thud(n) * std::exp(-t / 0.035f) + 0.25f * crunch(n) * std::exp(-t / 0.015f);
        return 0.8f * softClip(attack * v, 1.5f);
    });
}

std::shared_ptr<AudioClip> AudioSynth::whoosh(std::string name, float seconds, std::uint32_t seed) {
    if (!(seconds > 0.0f)) return AudioClip::synthesize(std::move(name), seconds, {});
    Noise noise(seed);
    auto frames = static_cast<std::size_t>(std::lround(seconds * kRate));
    auto overlap = std::min(frames / 4, static_cast<std::size_t>(0.2f * kRate));
    return makeClip(std::move(name), frames, [=]() mutable {
        // Taken from the rounded frame count rather than `seconds`, so the flutter's cycles fit
        // the buffer that really loops.
        const float period = static_cast<float>(frames) / kRate;
        // A band around 700 Hz: lower sounds like wind, higher like hiss.
        LowPass low1(1400.0f), low2(1400.0f);
        HighPass high(350.0f);
        std::vector<float> raw(frames + overlap);
        for (std::size_t i = 0; i < raw.size(); ++i) {
            float t = static_cast<float>(i) / kRate;
            // Whole cycles over the loop's length, so the flutter repeats when it wraps.
            float flutter = 0.75f + 0.15f * std::sin(2.0f * kPi * 3.0f * t / period) +
                            0.10f * std::sin(2.0f * kPi * 7.0f * t / period);
            // Two poles at 1400 Hz cut the hiss and the high-pass removes what lies below 350 Hz;
            // the flutter moves the level between 0.5 and 1.
            raw[i] = 1.6f * flutter * high(low2(low1(noise.next())));
        }
        return foldLoop(raw, frames);
    });
}

std::shared_ptr<AudioClip> AudioSynth::bulletImpact(std::string name, std::uint32_t seed) {
    Noise noise(seed);
    LowPass slapFilter(3000.0f), bodyFilter(260.0f);
    float phase = 0.0f;
    return AudioClip::synthesizeLater(std::move(name), 0.7f, [=](float t) mutable {
        float n = noise.next();
        float attack = std::min(1.0f, t / 0.0015f);
        float slap = slapFilter(n) * std::exp(-t / 0.025f);
        // The thud falls from 128 Hz towards 38 Hz, with its phase summed per sample as in
        // `gunshot`.
        float hz = 38.0f + 90.0f * std::exp(-t / 0.06f);
        phase += 2.0f * kPi * hz / kRate;
        float thud = std::sin(phase) * std::exp(-t / 0.16f);
        float rumble = bodyFilter(n) * std::exp(-t / 0.22f);
        return 0.9f * softClip(attack * (1.2f * slap + 1.3f * thud + 1.6f * rumble), 1.8f);
    });
}

}  // namespace engine
