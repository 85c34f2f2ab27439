/*
 * Static front door to the running engine's TweenSystem, which holds all the state. Calls that
 * start a tween go through system(), which logs and yields null without an engine, and so return
 * id 0. Cancels and queries look the system up with findSystem() and stay silent when there is no
 * engine or no such system, so they can be called during shutdown.
 */
#include "platform/engine/tween/Tween.h"

#include "platform/engine/core/Engine.h"
#include "platform/engine/core/Log.h"
#include "platform/engine/tween/TweenSystem.h"

namespace engine {

namespace {
// `use` is the name of the calling method and serves only the log line.
TweenSystem* system(const char* use) {
    if (!Engine::exists()) {
        Log::error(std::string("Tween::") + use + ": no engine is running");
        return nullptr;
    }
    return &Engine::current().system<TweenSystem>();
}
using P = TweenSystem::Property;
}  // namespace

// The bool passed on is the from mode: false here, true in the *From calls, where the vector is
// the start value instead of the end.
TweenId Tween::moveTo(SceneObject& object, const glm::vec3& target, const TweenOptions& options) {
    auto* s = system("moveTo");
    return s ? s->startVector(object, P::Position, target, false, options) : 0;
}

// The jump to `from` happens during this call even when options.delay is set, so the object waits
// out its delay there.
TweenId Tween::moveFrom(SceneObject& object, const glm::vec3& from, const TweenOptions& options) {
    auto* s = system("moveFrom");
    return s ? s->startVector(object, P::Position, from, true, options) : 0;
}

TweenId Tween::scaleTo(SceneObject& object, const glm::vec3& target, const TweenOptions& options) {
    auto* s = system("scaleTo");
    return s ? s->startVector(object, P::Scale, target, false, options) : 0;
}

TweenId Tween::scaleFrom(SceneObject& object, const glm::vec3& from, const TweenOptions& options) {
    auto* s = system("scaleFrom");
    return s ? s->startVector(object, P::Scale, from, true, options) : 0;
}

// With a delay, the targets to fade are looked up when the delay ends; alphaFrom looks them up at
// once.
TweenId Tween::alphaTo(SceneObject& object, float alpha, const TweenOptions& options) {
    auto* s = system("alphaTo");
    return s ? s->startAlpha(object, alpha, false, options) : 0;
}

TweenId Tween::alphaFrom(SceneObject& object, float alpha, const TweenOptions& options) {
    auto* s = system("alphaFrom");
    return s ? s->startAlpha(object, alpha, true, options) : 0;
}

// Without an owner no object's end or deactivation stops this tween. A looping one runs until
// cancel(id), so whatever `apply` captures must live that long.
TweenId Tween::value(float from, float to, const TweenOptions& options,
                     std::function<void(float)> apply) {
    auto* s = system("value");
    return s ? s->startValue(nullptr, from, to, options, std::move(apply)) : 0;
}

// Value tweens do not replace one another: several of one owner run side by side, and
// cancel(owner) stops them all.
TweenId Tween::value(SceneObject& owner, float from, float to, const TweenOptions& options,
                     std::function<void(float)> apply) {
    auto* s = system("value");
    return s ? s->startValue(&owner, from, to, options, std::move(apply)) : 0;
}

void Tween::cancel(SceneObject& object) {
    if (auto* s = Engine::exists() ? Engine::current().findSystem<TweenSystem>() : nullptr)
        s->cancel(object);
}

// Ids count upwards and are not handed out again, so a stale id matches nothing and cannot hit a
// newer tween.
void Tween::cancel(TweenId id) {
    if (auto* s = Engine::exists() ? Engine::current().findSystem<TweenSystem>() : nullptr)
        s->cancel(id);
}

bool Tween::isTweening(SceneObject& object) {
    auto* s = Engine::exists() ? Engine::current().findSystem<TweenSystem>() : nullptr;
    return s && s->isTweening(object);
}

bool Tween::isRunning(TweenId id) {
    auto* s = Engine::exists() ? Engine::current().findSystem<TweenSystem>() : nullptr;
    return s && s->isRunning(id);
}

bool Tween::anyRunning() {
    auto* s = Engine::exists() ? Engine::current().findSystem<TweenSystem>() : nullptr;
    return s && s->anyRunning();
}

}  // namespace engine
