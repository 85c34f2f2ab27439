/*
 * Looks up the player and main camera once at start, then each frame projects the target to the
 * screen and turns it, doing nothing without a camera or target.
 */
#include "dinosaurs/Worldtoscreenpoint.h"

#include "dinosaurs/Facing.h"
#include "dinosaurs/Playerbody.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/engine/render/Camera.h"

void Worldtoscreenpoint::start() {
    if (engine::SceneObject* player = Playerbody::find()) {
        Playerobj = player;
        cam = engine::Camera::main();
    }
}

void Worldtoscreenpoint::update() {
    if (!cam || !target) return;
    screenPos = cam->worldToScreenPoint(target->position());
    if (Playerobj) healthbarpos = Facing::turnBar(*target, Playerobj->transform().position());
}
