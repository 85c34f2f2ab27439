/*
 * Every enable cancels the pending hide and queues a fresh one by its bound name, so delays never
 * stack.
 */
#include "weapon/DestroyAfter.h"

#include "platform/engine/core/SceneObject.h"

void DestroyAfter::bindMethods(engine::MethodTable& t) {
    PRIMAL_BIND(t, DestroyAfter, Setfalse);
}

void DestroyAfter::onEnable() {
    // A re-used effect starts its delay again.
    cancelInvoke("Setfalse");
    invoke("Setfalse", destroyAfter);
}

void DestroyAfter::Setfalse() {
    object().setActive(false);
}
