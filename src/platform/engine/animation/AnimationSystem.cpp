#include "platform/engine/animation/AnimationSystem.h"

#include <algorithm>

#include "platform/engine/animation/Animator.h"
#include "platform/engine/animation/ClipPlayer.h"
#include "platform/engine/animation/ProceduralPose.h"
#include "platform/engine/core/SceneObject.h"

namespace engine {

void AnimationSystem::animate(float deltaTime) {
    Engine& engine = Engine::current();
    float unscaled = engine.unscaledDeltaTime();
    iterating_ = true;
    // Players registered by events or pose code join next frame.
    std::size_t count = animators_.size();
    for (std::size_t i = 0; i < count; ++i)
        if (Animator* a = animators_[i])
            a->advance(a->updateMode == AnimatorUpdateMode::UnscaledTime ? unscaled : deltaTime);
    count = players_.size();
    for (std::size_t i = 0; i < count; ++i)
        if (ClipPlayer* p = players_[i])
            p->advance(p->updateMode == AnimatorUpdateMode::UnscaledTime ? unscaled : deltaTime);
    iterating_ = false;
    std::erase(animators_, nullptr);
    std::erase(players_, nullptr);
}

void AnimationSystem::objectDestroyed(SceneObject& object) {
    // A bone may go before the model it belongs to; its posers must stop writing to it.
    for (SceneObject* p = object.parent(); p; p = p->parent()) {
        for (ProceduralPose* pose : p->getComponents<ProceduralPose>()) pose->forgetBone(object);
        for (ClipPlayer* player : p->getComponents<ClipPlayer>()) player->forgetBone(object);
    }
}

namespace {
template <class T>
void addTo(std::vector<T*>& list, T& item) {
    if (std::find(list.begin(), list.end(), &item) == list.end()) list.push_back(&item);
}
template <class T>
void removeFrom(std::vector<T*>& list, T& item, bool iterating) {
    auto it = std::find(list.begin(), list.end(), &item);
    if (it == list.end()) return;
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
    return static_cast<std::size_t>(
        std::count_if(animators_.begin(), animators_.end(), [](Animator* a) { return a; }));
}

}  // namespace engine
