/*
 * Keeps one process-wide master volume in an atomic, starting at 1; the setter turns non-finite
 * input into 1 and clamps the rest to 0..1.
 */
#include "platform/engine/audio/AudioListener.h"

#include <algorithm>
#include <atomic>
#include <cmath>

#include "platform/engine/core/StaticState.h"

namespace engine {
namespace {
std::atomic<float> masterVolume{1.0f};
}

PRIMAL_STATIC_RESET(AudioListener, masterVolume = 1.0f);

float AudioListener::volume() {
    return masterVolume.load();
}

void AudioListener::setVolume(float volume) {
    masterVolume = std::isfinite(volume) ? std::clamp(volume, 0.0f, 1.0f) : 1.0f;
}

}  // namespace engine
