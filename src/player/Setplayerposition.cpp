/*
 * Copies its own transform onto the player found through playercontroller::Obj, which that class
 * sets in awake; with no player, nothing happens.
 */
#include "player/Setplayerposition.h"

#include "platform/engine/core/SceneObject.h"
#include "platform/engine/core/Transform.h"
#include "player/playercontroller.h"

void Setplayerposition::start() {
    if (!playercontroller::Obj) return;
    engine::Transform& p = playercontroller::Obj->transform();
    p.setPosition(transform().position());
    p.setRotation(transform().rotation());
}
