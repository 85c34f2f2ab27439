/*
 * Turns one fire message into projectilecount scattered rays, each of which deals no damage and
 * leaves a pooled mark only where it strikes an untagged object.
 */
#include "weapon/RayCastFire_Assault.h"

#include <glm/gtc/quaternion.hpp>

#include "platform/engine/core/Random.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/physics/Physics.h"
#include "weapon/Poolmanager.h"

void RayCastFire_Assault::bindMethods(engine::MethodTable& t) {
    PRIMAL_BIND(t, RayCastFire_Assault, fire);
}

void RayCastFire_Assault::fire() {
    const engine::Transform& t = transform();
    for (int i = 0; i < projectilecount; ++i) {
        // With inaccuracy 0.1 each axis shifts the ray by at most a tenth of its forward length,
        // about 5.7 degrees.
        float r1 = engine::Random::range(-inaccuracy, inaccuracy);
        float r2 = engine::Random::range(-inaccuracy, inaccuracy);
        glm::vec3 direction = t.forward() + t.up() * r1 + t.right() * r2;
        auto hit = engine::Physics::raycast(t.position(), direction, kRange);
        if (!hit || !hit->object || !hit->object->compareTag("Untagged") || !Poolmanager::Obj)
            continue;
        // Every copy still showing: this mark is skipped, as with the other effects.
        engine::SceneObject* mark = Poolmanager::Obj->GetPoolobject(kMarkEntry);
        if (!mark) continue;
        mark->name = "BulletShot";
        mark->transform().setPosition(hit->point);
        // The glm constructor builds the turn from the first axis to the second and expects both
        // to have unit length.
        mark->transform().setRotation(
            glm::quat(glm::vec3(0.0f, 1.0f, 0.0f), glm::normalize(hit->normal)));
    }
}
