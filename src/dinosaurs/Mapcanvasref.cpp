/*
 * Switches the map camera on and off together with the panel, looking the camera up on enable if
 * none is set.
 */
#include "dinosaurs/Mapcanvasref.h"

#include "dinosaurs/Playerbody.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/engine/core/StaticState.h"
#include "platform/engine/render/Camera.h"

Mapcanvasref* Mapcanvasref::Obj = nullptr;

PRIMAL_STATIC_RESET(Mapcanvasref, { Mapcanvasref::Obj = nullptr; });

void Mapcanvasref::awake() {
    Obj = this;
}

void Mapcanvasref::onEnable() {
    if (!UIcamera)
        if (engine::SceneObject* o = Playerbody::mapCamera())
            UIcamera = o->getComponent<engine::Camera>();
    if (UIcamera) UIcamera->setEnabled(true);
}

void Mapcanvasref::onDisable() {
    if (UIcamera) UIcamera->setEnabled(false);
}

void Mapcanvasref::onDestroy() {
    // A newer panel may have taken over Obj, so the pointer is cleared only by its current holder.
    if (Obj == this) Obj = nullptr;
}
