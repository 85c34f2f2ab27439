/*
 * Keeps the layout registered with the UI system while it is active and places the children at
 * once on activation; destruction also unregisters it, provided the engine still exists.
 */
#include "platform/engine/ui/LayoutGroup.h"

#include "platform/engine/core/Engine.h"
#include "platform/engine/ui/UiSystem.h"

namespace engine {

LayoutGroup::~LayoutGroup() {
    if (Engine::exists())
        if (auto* ui = Engine::current().findSystem<UiSystem>()) ui->removeLayout(*this);
}

void LayoutGroup::onActiveChanged(bool active) {
    if (!Engine::exists()) return;
    if (active) {
        UiSystem::current().addLayout(*this);
        apply();
    } else if (auto* ui = Engine::current().findSystem<UiSystem>()) {
        ui->removeLayout(*this);
    }
}

}  // namespace engine
