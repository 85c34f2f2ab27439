/*
 * Runs named clips on one object and turns the playing one into bone transforms. While active, the
 * player is registered with the animation system, whose `advance` call moves the clip's time and
 * hands it to `pose`. That samples the channels into the shared `rig_` and then runs the clip's
 * own pose function. Lookups go through `find`, which also settles what an empty name means.
 */
#include "platform/engine/animation/ClipPlayer.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/quaternion.hpp>
#include <unordered_set>

#include "platform/engine/animation/AnimationSystem.h"
#include "platform/engine/core/Engine.h"
#include "platform/engine/core/Log.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/engine/core/StaticState.h"

namespace engine {

namespace {
// Guns sample a clip's time every frame; a missing clip is reported once.
std::unordered_set<std::string>& warned() {
    static std::unordered_set<std::string> names;
    return names;
}
PRIMAL_STATIC_RESET(ClipPlayer, warned().clear());

// `angleAxis` needs a unit axis. One too short to normalise falls back to X instead of dividing by
// almost zero.
glm::vec3 unitAxis(const glm::vec3& axis) {
    float len = glm::length(axis);
    return len > 1e-6f ? axis / len : glm::vec3(1.0f, 0.0f, 0.0f);
}
}  // namespace

ClipPlayer::ClipPlayer(const ClipPlayer& other)
    : Behaviour(other),
      defaultClip(other.defaultClip),
      playAutomatically(other.playAutomatically),
      updateMode(other.updateMode) {
    // Going through `addClip` gives stopped runs at the clip's initial speed, with no bone
    // indices. Those index the other player's rig, while this one starts empty.
    for (const ClipRun& run : other.clips_) addClip(run.clip);
}

ClipPlayer::~ClipPlayer() {
    if (registered_ && Engine::exists())
        if (auto* system = Engine::current().findSystem<AnimationSystem>()) system->remove(*this);
}

// `registered_` keeps add and remove paired if the same state is reported twice. A clip that was
// playing at deactivation keeps its time and carries on, since autoplay starts only when nothing
// plays.
void ClipPlayer::onActiveChanged(bool active) {
    AnimationSystem& system = Engine::current().system<AnimationSystem>();
    if (active && !registered_) system.add(*this);
    if (!active && registered_) system.remove(*this);
    registered_ = active;
    if (active && playAutomatically && !isPlaying()) play();
}

void ClipPlayer::addClip(AnimationClip clip) {
    // Written as a negation so NaN is caught as well. Later code divides by the length, so it must
    // stay above 0.
    if (!(clip.length > 0.0f)) {
        Log::error("ClipPlayer: clip '" + clip.name + "' needs a length above 0 s; using 1 s");
        clip.length = 1.0f;
    }
    ClipRun run;
    run.speed = clip.speed;
    run.clip = std::move(clip);
    for (ClipRun& existing : clips_)
        if (existing.clip.name == run.clip.name) {
            // Replacing resets the whole run: stopped, time 0, the new clip's speed, and bones to
            // be resolved again.
            existing = std::move(run);
            return;
        }
    clips_.push_back(std::move(run));
}

bool ClipPlayer::hasClip(std::string_view name) const {
    return std::any_of(clips_.begin(), clips_.end(),
                       [&](const ClipRun& r) { return r.clip.name == name; });
}

// The pointer goes into `clips_`, so don't keep it across `addClip`, which may reallocate.
ClipPlayer::ClipRun* ClipPlayer::find(std::string_view name, const char* use) {
    if (name.empty() && !clips_.empty()) {
        if (defaultClip.empty()) return &clips_.front();
        name = defaultClip;
    }
    for (ClipRun& r : clips_)
        if (r.clip.name == name) return &r;
    std::string owner = awoken() ? object().name : std::string("?");
    // The key is owner and clip name without the use, so a missing clip logs for the first call
    // that hits it and not for later kinds of call.
    if (warned().insert(owner + "/" + std::string(name)).second)
        Log::error("ClipPlayer on '" + owner + "': " + use + " of missing clip '" +
                   std::string(name) + "'");
    return nullptr;
}

const ClipPlayer::ClipRun* ClipPlayer::find(std::string_view name, const char* use) const {
    return const_cast<ClipPlayer*>(this)->find(name, use);
}

bool ClipPlayer::play(std::string_view name) {
    ClipRun* run = find(name, "play");
    if (!run) return false;
    // Only the others rewind. The chosen clip keeps its time, so calling `play` on a running clip
    // does not restart it.
    for (ClipRun& other : clips_)
        if (&other != run && other.playing) {
            other.playing = false;
            other.time = 0.0f;
        }
    run->playing = true;
    return true;
}

void ClipPlayer::stop(std::string_view name) {
    // Handled before `find`, which would turn an empty name into the default clip and leave the
    // others playing.
    if (name.empty()) {
        for (ClipRun& r : clips_) r.playing = false, r.time = 0.0f;
        return;
    }
    if (ClipRun* run = find(name, "stop")) run->playing = false, run->time = 0.0f;
}

bool ClipPlayer::isPlaying(std::string_view name) const {
    if (name.empty())
        return std::any_of(clips_.begin(), clips_.end(),
                           [](const ClipRun& r) { return r.playing; });
    const ClipRun* run = find(name, "isPlaying");
    return run && run->playing;
}

float ClipPlayer::time(std::string_view name) const {
    const ClipRun* run = find(name, "time");
    return run ? run->time : 0.0f;
}

void ClipPlayer::setTime(std::string_view name, float seconds) {
    if (ClipRun* run = find(name, "setTime")) run->time = seconds;
}

float ClipPlayer::normalizedTime(std::string_view name) const {
    const ClipRun* run = find(name, "normalizedTime");
    return run ? run->time / run->clip.length : 0.0f;
}

void ClipPlayer::setNormalizedTime(std::string_view name, float normalizedTime) {
    if (ClipRun* run = find(name, "setNormalizedTime"))
        run->time = normalizedTime * run->clip.length;
}

float ClipPlayer::speed(std::string_view name) const {
    const ClipRun* run = find(name, "speed");
    return run ? run->speed : 0.0f;
}

void ClipPlayer::setSpeed(std::string_view name, float speed) {
    if (ClipRun* run = find(name, "setSpeed")) run->speed = speed;
}

float ClipPlayer::length(std::string_view name) const {
    const ClipRun* run = find(name, "length");
    return run ? run->clip.length : 0.0f;
}

void ClipPlayer::pose(ClipRun& run, float normalizedTime) {
    // Bones are bound on the first pose, and a bone new to the rig has its rest captured then. A
    // missing bone stays in the list as -1, which the rig ignores, so `bones` keeps matching
    // `channels` by index.
    if (!run.resolved) {
        run.resolved = true;
        run.bones.clear();
        for (const PoseChannel& c : run.clip.channels)
            run.bones.push_back(rig_.resolve(object(), c.bone));
    }
    bool loop = run.clip.wrap == ClipWrap::Loop;
    // Tests the rig, not this clip's channels: a clip without channels still returns bones moved
    // by earlier clips to rest.
    if (!rig_.empty()) {
        rig_.beginPose();
        for (std::size_t i = 0; i < run.clip.channels.size(); ++i) {
            const PoseChannel& c = run.clip.channels[i];
            float v = c.sample(normalizedTime, loop);
            if (c.kind == PoseChannel::Kind::Rotate)
                rig_.rotate(run.bones[i], glm::angleAxis(glm::radians(v), unitAxis(c.axis)));
            else
                rig_.move(run.bones[i], unitAxis(c.axis) * v);
        }
        rig_.apply();
    }
    if (run.clip.pose) {
        // At 2.3 a looping clip passes 0.3, and any other passes 1. The channels above get the raw
        // time because `sample` does this reduction itself.
        float t = loop ? normalizedTime - std::floor(normalizedTime)
                       : std::clamp(normalizedTime, 0.0f, 1.0f);
        run.clip.pose(object(), t);
    }
}

void ClipPlayer::advance(float deltaTime) {
    for (ClipRun& run : clips_) {
        if (!run.playing) continue;
        run.time += deltaTime * run.speed;
        float length = run.clip.length;
        // Only Once clips end, on the side they run towards. With length 2, speed 1 ends at 2 or
        // later and speed -1 at 0 or earlier, so a reversed clip needs its time set above 0 first
        // or it ends on its first advance.
        bool ended = run.clip.wrap == ClipWrap::Once &&
                     (run.speed >= 0.0f ? run.time >= length : run.time <= 0.0f);
        if (!ended) {
            pose(run, run.time / length);
            continue;
        }
        // The last pose shows, then the clip rewinds as the common engines do.
        pose(run, run.speed >= 0.0f ? 1.0f : 0.0f);
        run.playing = false;
        run.time = 0.0f;
    }
}

}  // namespace engine
