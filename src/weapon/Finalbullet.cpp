#include "weapon/Finalbullet.h"

#include "platform/engine/core/StaticState.h"

glm::vec3 Finalbullet::Finalcharacterpos{0.0f};
engine::SceneObject* Finalbullet::Hitobj = nullptr;

PRIMAL_STATIC_RESET(Finalbullet, {
    Finalbullet::Finalcharacterpos = glm::vec3(0.0f);
    Finalbullet::Hitobj = nullptr;
});
