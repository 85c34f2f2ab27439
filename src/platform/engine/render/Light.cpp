/*
 * Registers the light with the render system on attachment; the destructor removes it only if it
 * holds a slot and the engine and system still exist.
 */
#include "platform/engine/render/Light.h"

#include "platform/engine/core/Engine.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/engine/render/RenderSystem.h"

namespace engine {

Light::~Light() {
    if (slot.index >= 0 && Engine::exists())
        if (auto* rs = Engine::current().findSystem<RenderSystem>()) rs->remove(*this);
}

void Light::onAttach() {
    Engine::current().system<RenderSystem>().add(*this);
}

glm::vec3 Light::direction() const {
    return transform().forward();
}

}  // namespace engine
