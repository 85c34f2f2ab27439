/*
 * Restarts a one-second timer on each enable, so an early re-enable cannot inherit an older hide.
 */
#include "weapon/DisableIt.h"

#include "platform/engine/core/SceneObject.h"

void DisableIt::bindMethods(engine::MethodTable& t) {
    PRIMAL_BIND(t, DisableIt, DisableMe);
}

void DisableIt::onEnable() {
    cancelInvoke("DisableMe");
    invoke("DisableMe", 1.0f);
}

void DisableIt::DisableMe() {
    object().setActive(false);
}
