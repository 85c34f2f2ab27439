/*
 * Publishes the intro camera through Obj from awake() until it is destroyed or replaced.
 */
#include "player/Introcam.h"

#include "platform/engine/core/StaticState.h"

Introcam* Introcam::Obj = nullptr;

PRIMAL_STATIC_RESET(Introcam, { Introcam::Obj = nullptr; });

void Introcam::awake() {
    Obj = this;
}

void Introcam::onDestroy() {
    // A later camera may have taken Obj; it stays registered.
    if (Obj == this) Obj = nullptr;
}
