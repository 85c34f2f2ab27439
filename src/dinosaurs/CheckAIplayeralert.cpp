/*
 * Filters trigger entries by layer, so contacts on other layers end without an alert being sent.
 */
#include "dinosaurs/CheckAIplayeralert.h"

#include "platform/engine/core/SceneObject.h"
#include "platform/engine/physics/Collider.h"

void CheckAIplayeralert::onTriggerEnter(engine::Collider& other) {
    if (other.object().layer() != 10) return;
    engine::sendMessageUpwards(other.transform().root().object(), "Alertplayernow");
}
