/*
 * Keeps a body's settings in plain members and mirrors them into a Bullet body while `entry_` is
 * set, so setters work both in and out of the physics world. onActiveChanged joins or leaves the
 * world. Velocities that cannot go to Bullet at once, because there is no entry or the body is
 * kinematic, are stored in the pending fields. Changes that should move a resting body also
 * activate it, since Bullet does not simulate sleeping bodies.
 */
#include "platform/engine/physics/RigidBody.h"

#include <string>

#include "platform/engine/core/Engine.h"
#include "platform/engine/core/Log.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/engine/physics/PhysicsInternal.h"

namespace engine {

using physics_detail::dampingFromDrag;
using physics_detail::toBt;
using physics_detail::toGlm;

// Copies settings only. The world link, the entry and pending velocities stay behind, so two
// components never share one Bullet body.
RigidBody::RigidBody(const RigidBody& o)
    : Component(o),
      interpolate(o.interpolate),
      mass_(o.mass_),
      drag_(o.drag_),
      angularDrag_(o.angularDrag_),
      kinematic_(o.kinematic_),
      useGravity_(o.useGravity_),
      freezeRotation_(o.freezeRotation_) {}

RigidBody::~RigidBody() {
    if (world_) world_->forget(*this);
}

void RigidBody::onActiveChanged(bool active) {
    active_ = active;
    // Joining looks up the current engine's world, while leaving uses the stored `world_`, the one
    // the body is linked to.
    if (active)
        Engine::current().system<PhysicsWorld>().attach(*this);
    else if (world_)
        world_->detach(*this);
}

void RigidBody::setMass(float kilograms) {
    // Written as a negated comparison so that NaN is rejected along with zero and negatives.
    if (!(kilograms > 0.0f)) {
        Log::error("RigidBody::setMass: " + std::to_string(kilograms) + " kg on '" + object().name +
                   "' is not above 0");
        return;
    }
    mass_ = kilograms;
    if (!entry_ || kinematic_) return;
    btVector3 inertia(0, 0, 0);
    // Without child shapes there is no extent to compute from, so inertia stays zero, which Bullet
    // treats as unable to turn.
    if (entry_->compound->getNumChildShapes() > 0)
        entry_->compound->calculateLocalInertia(mass_, inertia);
    entry_->body->setMassProps(mass_, inertia);
    // setMassProps changes only the local inverse inertia; the world-space tensor derived from it
    // would stay stale without this call.
    entry_->body->updateInertiaTensor();
}

void RigidBody::setIsKinematic(bool kinematic) {
    if (kinematic_ == kinematic) return;
    kinematic_ = kinematic;
    // Switching changes how Bullet stores the body: re-make it in place.
    if (entry_) world_->impl().rebuildBody(*entry_);
}

void RigidBody::setUseGravity(bool use) {
    useGravity_ = use;
    if (entry_) world_->impl().applyBodySettings(*entry_), entry_->body->activate(true);
}

void RigidBody::setDrag(float drag) {
    // Negative drag becomes 0. Bullet sets both dampings in one call, so the angular one is passed
    // again unchanged.
    drag_ = std::max(0.0f, drag);
    if (entry_) entry_->body->setDamping(dampingFromDrag(drag_), dampingFromDrag(angularDrag_));
}

void RigidBody::setAngularDrag(float drag) {
    angularDrag_ = std::max(0.0f, drag);
    if (entry_) entry_->body->setDamping(dampingFromDrag(drag_), dampingFromDrag(angularDrag_));
}

void RigidBody::setFreezeRotation(bool freeze) {
    freezeRotation_ = freeze;
    if (!entry_) return;
    entry_->body->setAngularFactor(freeze ? 0.0f : 1.0f);
    // A zero angular factor blocks new torque but does not stop existing spin.
    if (freeze) entry_->body->setAngularVelocity(btVector3(0, 0, 0));
}

// For a kinematic body in the world this reads Bullet's velocity, not a value setVelocity has
// stored as pending.
glm::vec3 RigidBody::velocity() const {
    return entry_ ? toGlm(entry_->body->getLinearVelocity()) : pendingVelocity_;
}

void RigidBody::setVelocity(const glm::vec3& v) {
    if (!entry_ || kinematic_) {
        // The first pending write while in the world clears the other half, so no leftover spin
        // comes along. After setAngularVelocity(w) the flag is set, so a following setVelocity(v)
        // keeps w.
        if (entry_ && !pendingSet_) pendingAngularVelocity_ = glm::vec3(0.0f);
        pendingVelocity_ = v;
        pendingSet_ = true;
        return;
    }
    entry_->body->setLinearVelocity(toBt(v));
    entry_->body->activate(true);
}

glm::vec3 RigidBody::angularVelocity() const {
    return entry_ ? toGlm(entry_->body->getAngularVelocity()) : pendingAngularVelocity_;
}

void RigidBody::setAngularVelocity(const glm::vec3& w) {
    if (!entry_ || kinematic_) {
        if (entry_ && !pendingSet_) pendingVelocity_ = glm::vec3(0.0f);
        pendingAngularVelocity_ = w;
        pendingSet_ = true;
        return;
    }
    // Setting the velocity directly bypasses the angular factor, so a frozen body needs an
    // explicit zero.
    entry_->body->setAngularVelocity(toBt(freezeRotation_ ? glm::vec3(0.0f) : w));
    entry_->body->activate(true);
}

void RigidBody::addForce(const glm::vec3& force, ForceMode mode) {
    if (kinematic_) return;
    if (!entry_) {
        // Out of the world only the instant modes can be kept, as a velocity to start with.
        if (mode == ForceMode::Impulse)
            pendingVelocity_ += force / mass_;
        else if (mode == ForceMode::VelocityChange)
            pendingVelocity_ += force;
        else
            Log::warning("RigidBody::addForce: '" + object().name +
                         "' is not in the physics world");
        return;
    }
    btRigidBody& b = *entry_->body;
    btVector3 f = toBt(force);
    switch (mode) {
        case ForceMode::Force:
            b.applyCentralForce(f);
            break;
        case ForceMode::Acceleration:
            // Bullet divides force by mass, so multiplying first cancels it: 3 m/s² at 2 kg
            // applies 6 N.
            b.applyCentralForce(f * mass_);
            break;
        case ForceMode::Impulse:
            b.applyCentralImpulse(f);
            break;
        case ForceMode::VelocityChange:
            b.setLinearVelocity(b.getLinearVelocity() + f);
            break;
    }
    b.activate(true);
}

void RigidBody::addRelativeForce(const glm::vec3& force, ForceMode mode) {
    // Turns the force from the object's axes to world axes: with a 90° turn about Y, local +Z
    // pushes along world +X.
    addForce(transform().rotation() * force, mode);
}

void RigidBody::addTorque(const glm::vec3& torque, ForceMode mode) {
    if (kinematic_ || freezeRotation_) return;
    if (!entry_) {
        // Unlike addForce, an impulse cannot be kept here: turning it into spin needs the inertia
        // held by the Bullet body.
        if (mode == ForceMode::VelocityChange)
            pendingAngularVelocity_ += torque;
        else
            Log::warning("RigidBody::addTorque: '" + object().name +
                         "' is not in the physics world");
        return;
    }
    btRigidBody& b = *entry_->body;
    btVector3 t = toBt(torque);
    switch (mode) {
        case ForceMode::Force:
            b.applyTorque(t);
            break;
        case ForceMode::Acceleration: {
            // Angular acceleration regardless of the inertia: torque = I * alpha.
            btMatrix3x3 invI = b.getInvInertiaTensorWorld();
            // A zero determinant means some axis cannot turn, so the matrix has no inverse and the
            // torque is dropped.
            if (invI.determinant() != 0) b.applyTorque(invI.inverse() * t);
            break;
        }
        case ForceMode::Impulse:
            b.applyTorqueImpulse(t);
            break;
        case ForceMode::VelocityChange:
            b.setAngularVelocity(b.getAngularVelocity() + t);
            break;
    }
    b.activate(true);
}

void RigidBody::addRelativeTorque(const glm::vec3& torque, ForceMode mode) {
    addTorque(transform().rotation() * torque, mode);
}

bool RigidBody::isSleeping() const {
    return entry_ && entry_->body->getActivationState() == ISLAND_SLEEPING;
}

void RigidBody::sleep() {
    if (!entry_ || kinematic_) return;
    // Cleared first, so the body does not resume its old motion when woken.
    entry_->body->setLinearVelocity(btVector3(0, 0, 0));
    entry_->body->setAngularVelocity(btVector3(0, 0, 0));
    entry_->body->setActivationState(ISLAND_SLEEPING);
}

void RigidBody::wakeUp() {
    if (entry_) entry_->body->activate(true);
}

}  // namespace engine
