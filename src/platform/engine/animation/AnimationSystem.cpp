/*
 * Advances the registered animators, then the clip players, once per call, and passes the
 * destruction of a bone on to the rigs that watch it. Components may register or leave while they
 * are being advanced: additions go to the end of a list, and removals only blank their slot until
 * the loops are over. The lists hold plain pointers and own nothing, so a component must be
 * removed before it dies.
 */
#include "platform/engine/animation/AnimationSystem.h"

#include <algorithm>

#include "platform/engine/animation/Animator.h"
#include "platform/engine/animation/BoneRig.h"
#include "platform/engine/animation/ClipPlayer.h"
#include "platform/engine/core/SceneObject.h"

namespace engine {

void AnimationSystem::animate(float deltaTime) {
    Engine& engine = Engine::current();
    float unscaled = engine.unscaledDeltaTime();
    iterating_ = true;
    // Players registered by events or pose code join next frame.
    std::size_t count = animators_.size();
    // Indexes are used because an addition during the loop may reallocate the vector and
    // invalidate iterators.
    for (std::size_t i = 0; i < count; ++i)
        if (Animator* a = animators_[i])
            a->advance(a->updateMode == AnimatorUpdateMode::UnscaledTime ? unscaled : deltaTime);
    // Counted only now, so a player registered while the animators advanced still moves this
    // frame.
    count = players_.size();
    for (std::size_t i = 0; i < count; ++i)
        if (ClipPlayer* p = players_[i])
            p->advance(p->updateMode == AnimatorUpdateMode::UnscaledTime ? unscaled : deltaTime);
    iterating_ = false;
    // Blanked slots are dropped once no loop depends on positions.
    std::erase(animators_, nullptr);
    std::erase(players_, nullptr);
}

void AnimationSystem::objectDestroyed(SceneObject& object) {
    // A bone may go before the model it belongs to, possibly after being moved out of it; its
    // posers must stop writing to it.
    auto [first, last] = bones_.equal_range(&object);
    // Several rigs may watch one bone. The callback must leave bones_ unchanged, as its iterators
    // are in use.
    for (auto it = first; it != last; ++it) it->second->forget(object);
    bones_.erase(first, last);
}

void AnimationSystem::watchBone(const SceneObject& bone, BoneRig& rig) {
    bones_.emplace(&bone, &rig);
}

void AnimationSystem::unwatch(const BoneRig& rig) {
    std::erase_if(bones_, [&](const auto& entry) { return entry.second == &rig; });
}

namespace {
template <class T>
void addTo(std::vector<T*>& list, T& item) {
    // A repeated registration is ignored; otherwise the item would advance twice per frame.
    if (std::find(list.begin(), list.end(), &item) == list.end()) list.push_back(&item);
}
template <class T>
void removeFrom(std::vector<T*>& list, T& item, bool iterating) {
    auto it = std::find(list.begin(), list.end(), &item);
    if (it == list.end()) return;
    // Erasing mid-loop would shift later items, skipping one and leaving the saved count too high.
    if (iterating)
        *it = nullptr;
    else
        list.erase(it);
}
}  // namespace

void AnimationSystem::add(Animator& animator) {
    addTo(animators_, animator);
}
void AnimationSystem::remove(Animator& animator) {
    removeFrom(animators_, animator, iterating_);
}
void AnimationSystem::add(ClipPlayer& player) {
    addTo(players_, player);
}
void AnimationSystem::remove(ClipPlayer& player) {
    removeFrom(players_, player, iterating_);
}

std::size_t AnimationSystem::animatorCount() const {
    // Blanked slots are not counted, so the number is right even during a frame.
    return static_cast<std::size_t>(
        std::count_if(animators_.begin(), animators_.end(), [](Animator* a) { return a; }));
}

}  // namespace engine
