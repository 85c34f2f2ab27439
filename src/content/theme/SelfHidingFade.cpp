/*
 * Each time its object is enabled, this clears every graphic below it and starts a routine that
 * raises their alpha, waits, lowers it and switches the object off.
 */
#include "content/theme/SelfHidingFade.h"

#include <algorithm>

#include "platform/engine/core/Engine.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/engine/ui/Graphic.h"

namespace content {

void SelfHidingFade::onEnable() {
    setAlpha(0.0f);
    startRoutine(run());
}

void SelfHidingFade::setAlpha(float a) {
    for (engine::Graphic* g : object().getComponentsInChildren<engine::Graphic>(true))
        g->setAlpha(a);
}

engine::Routine SelfHidingFade::run() {
    for (float t = 0.0f; t < fadeIn; t += engine::Time::deltaTime()) {
        setAlpha(std::clamp(t / fadeIn, 0.0f, 1.0f));
        co_await engine::nextFrame();
    }
    // The loop can end before drawing full alpha, since the frame that reaches `fadeIn` leaves it
    // first.
    setAlpha(1.0f);
    co_await engine::seconds(hold);
    for (float t = 0.0f; t < fadeOut; t += engine::Time::deltaTime()) {
        setAlpha(1.0f - std::clamp(t / fadeOut, 0.0f, 1.0f));
        co_await engine::nextFrame();
    }
    object().setActive(false);
}

}  // namespace content
