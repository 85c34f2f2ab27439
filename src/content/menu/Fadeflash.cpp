/*
 * Raises the alpha of the graphics under the object to a peak, lowers it again and switches the
 * object off.
 */
#include "content/menu/Fadeflash.h"

#include <algorithm>

#include "platform/engine/core/Engine.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/engine/ui/Graphic.h"

namespace content {

void Fadeflash::onEnable() {
    setAlpha(0.0f);
    startRoutine(run());
}

void Fadeflash::setAlpha(float a) {
    for (engine::Graphic* g : object().getComponentsInChildren<engine::Graphic>(true))
        g->setAlpha(a);
}

engine::Routine Fadeflash::run() {
    // Unscaled time keeps the fade moving while game time is stopped.
    for (float t = 0.0f; t < rise; t += engine::Time::unscaledDeltaTime()) {
        setAlpha(peak * std::clamp(t / rise, 0.0f, 1.0f));
        co_await engine::nextFrame();
    }
    for (float t = 0.0f; t < fall; t += engine::Time::unscaledDeltaTime()) {
        setAlpha(peak * (1.0f - std::clamp(t / fall, 0.0f, 1.0f)));
        co_await engine::nextFrame();
    }
    // Switching off here lets the next activation run onEnable and replay the fade.
    object().setActive(false);
}

}  // namespace content
