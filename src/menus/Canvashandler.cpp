#include "menus/Canvashandler.h"

#include "platform/engine/core/SceneObject.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/engine/ui/GraphicRaycaster.h"

// Our canvases scale themselves, so there is no separate scaler to switch.
void Canvashandler::Setcanvas(bool on) {
    if (auto* canvas = object().getComponent<engine::Canvas>()) canvas->setEnabled(on);
    if (auto* raycaster = object().getComponent<engine::GraphicRaycaster>())
        raycaster->setEnabled(on);
}

void Canvashandler::onEnable() {
    Setcanvas(true);
}

void Canvashandler::onDisable() {
    Setcanvas(false);
}
