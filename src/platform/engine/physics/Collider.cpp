/*
 * Takes a collider into and out of the physics world as its own enabled flag and its object's
 * active state change; attaching needs both to be true. The destructor tells the world to forget
 * it.
 */
#include "platform/engine/physics/Collider.h"

#include "platform/engine/core/Engine.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/engine/physics/PhysicsInternal.h"

namespace engine {

using physics_detail::Access;

Collider::~Collider() {
    if (world_) world_->forget(*this);
}

// While the object is inactive the call stores the flag alone, and onActiveChanged acts on it
// later.
void Collider::setEnabled(bool enabled) {
    if (enabled_ == enabled) return;
    enabled_ = enabled;
    if (!active_ || !world_) return;
    if (enabled)
        world_->attach(*this);
    else
        world_->detach(*this);
}

void Collider::onActiveChanged(bool active) {
    // Stored before the enabled check, so a later setEnabled(true) knows it may attach.
    active_ = active;
    if (active) {
        if (!enabled_) {
            // Remember the world so a later setEnabled(true) can join it.
            if (!world_) Engine::current().system<PhysicsWorld>().remember(*this);
            return;
        }
        Engine::current().system<PhysicsWorld>().attach(*this);
    } else if (world_) {
        world_->detach(*this);
    }
}

Collider::Bounds Collider::bounds() const {
    glm::vec3 at = object().transform().position();
    if (!entry_ || !entry_->shape || !world_) return {at, at};
    btVector3 lo, hi;
    entry_->shape->getAabb(world_->impl().shapeTransform(*this), lo, hi);
    return {physics_detail::toGlm(lo), physics_detail::toGlm(hi)};
}

RigidBody* Collider::attachedRigidbody() const {
    return object().getComponent<RigidBody>();
}

}  // namespace engine
