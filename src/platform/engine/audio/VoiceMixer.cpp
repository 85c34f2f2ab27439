/*
 * Keeps a list of voices and sums them into a stereo buffer. Control calls only change a voice's
 * cursor or parameters; render then reads the clips, moves the cursors on and drops what has
 * finished. Cursors count clip frames and may be fractional, which is how pitch works.
 */
#include "platform/engine/audio/VoiceMixer.h"

#include <algorithm>
#include <cmath>

namespace engine {

void VoiceMixer::start(std::uint32_t id, std::shared_ptr<const AudioClip> clip,
                       double positionSeconds, const VoiceParams& params) {
    // Keeps empty clips out of the list, so the length used by fmod in render is not zero.
    if (!clip || clip->frames() == 0) return;
    // An id names at most one voice: starting it again replaces the old one.
    stop(id);
    // Seconds become frames: 0.5 s gives cursor 22050.
    double cursor = std::clamp(positionSeconds, 0.0, static_cast<double>(clip->length())) *
                    AudioClip::kSampleRate;
    voices_.push_back({id, std::move(clip), cursor, params});
}

// The pointer holds only until voices_ next changes.
VoiceMixer::Voice* VoiceMixer::find(std::uint32_t id) {
    for (auto& v : voices_)
        if (v.id == id) return &v;
    return nullptr;
}

void VoiceMixer::setParams(std::uint32_t id, const VoiceParams& params) {
    if (Voice* v = find(id)) v->params = params;
}

void VoiceMixer::seek(std::uint32_t id, double positionSeconds) {
    if (Voice* v = find(id))
        v->cursor = std::clamp(positionSeconds, 0.0, static_cast<double>(v->clip->length())) *
                    AudioClip::kSampleRate;
}

void VoiceMixer::stop(std::uint32_t id) {
    std::erase_if(voices_, [id](const Voice& v) { return v.id == id; });
}

void VoiceMixer::setMasterVolume(float volume) {
    master_ = std::clamp(volume, 0.0f, 1.0f);
}

void VoiceMixer::render(float* out, int frames) {
    std::fill(out, out + 2 * std::max(frames, 0), 0.0f);
    for (auto& v : voices_) {
        if (v.params.paused) continue;
        const AudioClip& clip = *v.clip;
        const auto length = static_cast<double>(clip.frames());
        const double step = std::clamp(v.params.pitch, 0.0f, 3.0f);
        const float gain = std::clamp(v.params.gain, 0.0f, 1.0f) * master_;
        // Equal-power panning, normalised so the centre keeps both channels whole.
        float side[2] = {1.0f, 1.0f};
        if (v.params.pan != 0.0f) {
            // Maps pan -1..1 to an angle of 0..π/2. Pan 0.5 gives about 1.178, so left is 1.41421
            // × 0.383 ≈ 0.54 and right, about 1.31, is capped at 1.
            const float angle = (std::clamp(v.params.pan, -1.0f, 1.0f) + 1.0f) * 0.785398f;
            side[0] = std::min(1.0f, 1.41421f * std::cos(angle));
            side[1] = std::min(1.0f, 1.41421f * std::sin(angle));
        }
        for (int i = 0; i < frames; ++i) {
            if (v.cursor >= length) {
                if (!v.params.loop) break;
                // Wraps without losing the fraction: with length 100, cursor 101.5 becomes 1.5, so
                // the loop keeps its pitch.
                v.cursor = std::fmod(v.cursor, length);
            }
            // Linear interpolation between neighbours; a loop reads its start as the next one.
            auto index = static_cast<std::size_t>(v.cursor);
            auto frac = static_cast<float>(v.cursor - static_cast<double>(index));
            std::size_t next = index + 1;
            if (next >= clip.frames() && v.params.loop) next = 0;
            for (int c = 0; c < 2; ++c) {
                float a = clip.sample(index, c), b = clip.sample(next, c);
                // With a = 0.2, b = 0.6 and frac = 0.25 the sample is 0.3 before gain and pan.
                out[2 * i + c] += gain * side[c] * (a + (b - a) * frac);
            }
            v.cursor += step;
        }
    }
    // Clamped after the whole sum: two voices at 0.7 give 1.0, not 1.4.
    for (int i = 0; i < 2 * frames; ++i) out[i] = std::clamp(out[i], -1.0f, 1.0f);
    // Done after the mixing loop, since erasing inside it would invalidate its iterator.
    std::erase_if(voices_, [](const Voice& v) {
        return !v.params.loop && v.cursor >= static_cast<double>(v.clip->frames());
    });
}

}  // namespace engine
