/*
 * Passes a hit on this volume to the animal it refers to, hides its own mesh when enabled, and
 * drops the hit if no animal is set.
 */
#include "dinosaurs/Rescueanimalhitbox.h"

#include "dinosaurs/Rescueanimal.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/engine/render/MeshRenderer.h"

void Rescueanimalhitbox::onEnable() {
    if (auto* r = object().getComponent<engine::MeshRenderer>()) r->setEnabled(false);
}

void Rescueanimalhitbox::CheckHealth(int Damagevalue) {
    if (_Rescueanimalref) _Rescueanimalref->CheckHealth(Damagevalue);
}

void Rescueanimalhitbox::remapReferences(const engine::CloneMap& map) {
    _Rescueanimalref = map.remap(_Rescueanimalref.get());
}
