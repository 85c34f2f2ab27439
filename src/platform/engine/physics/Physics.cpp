/*
 * Forwards static physics calls to the PhysicsWorld of the running engine. Each function first
 * asks world() for it; with no engine, that logs an error under the function's name and the call
 * ends with an empty result, a default or no effect.
 */
#include "platform/engine/physics/Physics.h"

#include "platform/engine/core/Engine.h"
#include "platform/engine/core/Log.h"
#include "platform/engine/physics/PhysicsWorld.h"

namespace engine {

namespace {
// The text in `what` names the caller in the log line. The pointer is looked up for each call and
// not kept, so it cannot outlast its engine.
PhysicsWorld* world(const char* what) {
    if (!Engine::exists()) {
        Log::error(std::string("Physics::") + what + ": no engine is running");
        return nullptr;
    }
    return &Engine::current().system<PhysicsWorld>();
}
}  // namespace

// Without an engine the answer is nullopt, the same as for a miss, so callers cannot tell the two
// apart from the result.
std::optional<RaycastHit> Physics::raycast(const glm::vec3& origin, const glm::vec3& direction,
                                           float maxDistance, std::uint32_t layerMask,
                                           bool includeTriggers) {
    PhysicsWorld* w = world("raycast");
    return w ? w->raycast(origin, direction, maxDistance, layerMask, includeTriggers)
             : std::nullopt;
}

std::vector<RaycastHit> Physics::raycastAll(const glm::vec3& origin, const glm::vec3& direction,
                                            float maxDistance, std::uint32_t layerMask,
                                            bool includeTriggers) {
    PhysicsWorld* w = world("raycastAll");
    return w ? w->raycastAll(origin, direction, maxDistance, layerMask, includeTriggers)
             : std::vector<RaycastHit>{};
}

std::optional<RaycastHit> Physics::sphereCast(const glm::vec3& origin, float radius,
                                              const glm::vec3& direction, float maxDistance,
                                              std::uint32_t layerMask, bool includeTriggers) {
    PhysicsWorld* w = world("sphereCast");
    return w ? w->sphereCast(origin, radius, direction, maxDistance, layerMask, includeTriggers)
             : std::nullopt;
}

std::vector<Collider*> Physics::overlapSphere(const glm::vec3& center, float radius,
                                              std::uint32_t layerMask, bool includeTriggers) {
    PhysicsWorld* w = world("overlapSphere");
    return w ? w->overlapSphere(center, radius, layerMask, includeTriggers)
             : std::vector<Collider*>{};
}

// With no engine this is a fixed value, whatever setGravity was given before.
glm::vec3 Physics::gravity() {
    PhysicsWorld* w = world("gravity");
    return w ? w->gravity() : glm::vec3(0.0f, -9.81f, 0.0f);
}

void Physics::setGravity(const glm::vec3& g) {
    if (PhysicsWorld* w = world("setGravity")) w->setGravity(g);
}

// The world takes whether the layers collide, so the flag is inverted: ignore true passes false.
void Physics::ignoreLayerCollision(int layerA, int layerB, bool ignore) {
    if (PhysicsWorld* w = world("ignoreLayerCollision"))
        w->setLayerCollision(layerA, layerB, !ignore);
}

void Physics::syncTransforms() {
    if (PhysicsWorld* w = world("syncTransforms")) w->syncTransforms();
}

}  // namespace engine
