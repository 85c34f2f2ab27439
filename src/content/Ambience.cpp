/*
 * Hands out the ambience clips from a map that keeps each one made, and synthesises a clip on the
 * first request for its key. The unheard flag is part of that key, so silent and sounding versions
 * live side by side and switching the flag needs no clearing.
 */
#include "content/Ambience.h"

#include <cmath>
#include <map>
#include <tuple>
#include <vector>

#include "platform/engine/audio/AudioSynth.h"
#include "platform/engine/core/StaticState.h"

namespace content {

namespace {
struct State {
    std::map<std::tuple<int, float, std::uint32_t, bool>, std::shared_ptr<engine::AudioClip>> clips;
    bool unheard = false;
};
State& state() {
    static State s;
    return s;
}
}  // namespace

// Kept clips depend only on their key, so they survive a reset.
PRIMAL_STATIC_RESET(Ambience, state().unheard = false);

std::shared_ptr<engine::AudioClip> Ambience::clip(Kind kind, const std::string& name, float seconds,
                                                  std::uint32_t seed) {
    State& s = state();
    // The name is not in the key: a repeated request gets the clip under its first name.
    auto& clip = s.clips[{static_cast<int>(kind), seconds, seed, s.unheard}];
    if (clip) return clip;
    if (s.unheard && seconds > 0.0f) {
        auto frames = static_cast<std::size_t>(
            std::lround(seconds * static_cast<float>(engine::AudioClip::kSampleRate)));
        clip = std::make_shared<engine::AudioClip>(name, 1, std::vector<float>(frames, 0.0f));
    } else {
        clip = kind == Kind::Forest ? engine::AudioSynth::forestAmbience(name, seconds, seed)
                                    : engine::AudioSynth::wind(name, seconds, seed);
    }
    return clip;
}

void Ambience::setUnheard(bool unheard) {
    state().unheard = unheard;
}

}  // namespace content
