/*
 * Copies this marker's pose to the intro camera once; Introcam::awake() must have run before, or
 * nothing moves.
 */
#include "player/Setintrocampos.h"

#include "platform/engine/core/SceneObject.h"
#include "platform/engine/core/Transform.h"
#include "player/Introcam.h"

void Setintrocampos::start() {
    if (!Introcam::Obj) return;
    engine::Transform& cam = Introcam::Obj->transform();
    cam.setPosition(transform().position());
    cam.setRotation(transform().rotation());
}
