#include "weapon/Finalbullet.h"

#include "platform/engine/core/StaticState.h"

glm::vec3 Finalbullet::Finalcharacterpos{0.0f};
engine::Ref<engine::SceneObject> Finalbullet::Hitobj;

PRIMAL_STATIC_RESET(Finalbullet, {
    Finalbullet::Finalcharacterpos = glm::vec3(0.0f);
    Finalbullet::Hitobj = nullptr;
});
