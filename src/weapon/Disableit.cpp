/*
 * Queues the hide with the Timedelay held at enable; a later change counts from the next
 * activation.
 */
#include "weapon/Disableit.h"

#include "platform/engine/core/SceneObject.h"

void Disableit::bindMethods(engine::MethodTable& t) {
    PRIMAL_BIND(t, Disableit, Disableobjnow);
}

void Disableit::onEnable() {
    cancelInvoke("Disableobjnow");
    invoke("Disableobjnow", Timedelay);
}

void Disableit::Disableobjnow() {
    object().setActive(false);
}
