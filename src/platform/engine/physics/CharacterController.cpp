/*
 * Moves an upright capsule through the physics world by sweeping it rather than simulating it.
 * CharacterController::move builds a Mover for a single call, pushes the capsule out of overlaps,
 * then tries the motion raised by the step height and, if that is not allowed or is refused,
 * without the raise. Each try splits the motion into up, across and down parts, and slide turns
 * blocked motion along the surface. The end position goes to the transform and then to the Bullet
 * object, and the recorded hits reach the behaviours last.
 */
#include "platform/engine/physics/CharacterController.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/core/Engine.h"
#include "platform/engine/core/Log.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/engine/physics/PhysicsInternal.h"

namespace engine {

using namespace physics_detail;

namespace {

// Distance kept between the capsule and what it slides along, so the next sweep does not
// start in contact (metres).
constexpr float kGap = 0.005f;
constexpr int kSlideIterations = 4;

struct SweepHit {
    bool hit = false;
    btScalar fraction = 1;
    btVector3 normal{0, 1, 0};
    btVector3 point{0, 0, 0};
    Collider* collider = nullptr;
};

/// One move of one controller: sweeps of its capsule against everything that blocks it.
class Mover {
  public:
    // The shape is cast without a check, so the entry must hold a convex shape. A slopeLimit of 45
    // gives a cosLimit_ of 0.707: a surface is walkable when its normal's y is at least that, so a
    // 50 degree slope, at 0.643, is not.
    Mover(PhysicsWorld::Impl& impl, ColliderEntry& self, CharacterController& cc,
          std::vector<ControllerHit>& hitList)
        : hits(hitList),
          impl_(impl),
          self_(self),
          cc_(cc),
          shape_(static_cast<const btConvexShape*>(self.shape.get())),
          object_(&cc.object()),
          cosLimit_(std::cos(glm::radians(std::clamp(cc.slopeLimit, 0.0f, 90.0f)))) {}

    std::vector<ControllerHit>& hits;

    // Filter shared by sweep and depenetrate, so both agree on what is solid. It drops the capsule
    // itself, triggers, bodies with no child shapes, objects on layers that do not collide and
    // those that `related` accepts.
    bool blocks(const btCollisionObject* o) const {
        if (o == self_.object.get() || impl_.isTriggerObject(o)) return false;
        if (o->getUserIndex() == kBodyEntry &&
            static_cast<const BodyEntry*>(o->getUserPointer())->compound->getNumChildShapes() == 0)
            return false;
        const SceneObject* other = impl_.objectOf(o);
        return other && impl_.layersCollide(object_->layer(), other->layer()) &&
               !related(object_, other);
    }

    SweepHit sweep(const btVector3& from, const btVector3& to) const {
        struct Callback : btCollisionWorld::ConvexResultCallback {
            const Mover* mover;
            btVector3 dir;
            SweepHit best;
            bool needsCollision(btBroadphaseProxy* proxy) const override {
                return mover->blocks(static_cast<const btCollisionObject*>(proxy->m_clientObject));
            }
            // Returning the closest fraction unchanged ignores a hit. Walking level over a flat
            // floor gives a dot of 0 and passes, while a wall met head-on gives -1 and counts.
            btScalar addSingleResult(btCollisionWorld::LocalConvexResult& r,
                                     bool worldSpace) override {
                btVector3 n = worldSpace ? r.m_hitNormalLocal
                                         : r.m_hitCollisionObject->getWorldTransform().getBasis() *
                                               r.m_hitNormalLocal;
                if (n.length2() < 1e-12f) return m_closestHitFraction;
                n.normalize();
                // Surfaces we are leaving or grazing do not stop us.
                if (n.dot(dir) > -1e-3f) return m_closestHitFraction;
                int child = r.m_localShapeInfo ? r.m_localShapeInfo->m_triangleIndex : -1;
                Collider* c = mover->impl_.colliderOf(r.m_hitCollisionObject, child);
                if (!c) return m_closestHitFraction;
                m_closestHitFraction = r.m_hitFraction;
                best = {true, r.m_hitFraction, n, r.m_hitPointLocal, c};
                return r.m_hitFraction;
            }
        } cb;
        btVector3 d = to - from;
        if (d.length2() < 1e-12f) return {};
        cb.mover = this;
        cb.dir = d.normalized();
        impl_.world.convexSweepTest(shape_, btTransform(btQuaternion::getIdentity(), from),
                                    btTransform(btQuaternion::getIdentity(), to), cb);
        return cb.best;
    }

    /// Pushes the capsule out of anything it overlaps (after a teleport or a body moved in).
    btVector3 depenetrate(btVector3 p) {
        struct Callback : btCollisionWorld::ContactResultCallback {
            const Mover* mover;
            const btCollisionObject* self;
            btVector3 push{0, 0, 0};
            bool needsCollision(btBroadphaseProxy* proxy) const override {
                return mover->blocks(static_cast<const btCollisionObject*>(proxy->m_clientObject));
            }
            btScalar addSingleResult(btManifoldPoint& cp, const btCollisionObjectWrapper* w0, int,
                                     int, const btCollisionObjectWrapper*, int, int) override {
                if (cp.getDistance() >= 0) return 0;
                // The normal points from the second object towards the first.
                btVector3 n =
                    w0->getCollisionObject() == self ? cp.m_normalWorldOnB : -cp.m_normalWorldOnB;
                btVector3 step = n * -cp.getDistance();
                // Keeps the largest push per axis instead of the sum: two contacts 0.02 and 0.03
                // deep on the same wall move the capsule 0.03, not 0.05.
                for (int axis = 0; axis < 3; ++axis)
                    if (std::abs(step[axis]) > std::abs(push[axis])) push[axis] = step[axis];
                return 0;
            }
        };
        // One push can lead into another collider, so the test repeats from the new place, at most
        // four times. contactTest reads the object's own transform, which is why it is set before
        // each round.
        for (int i = 0; i < 4; ++i) {
            self_.object->setWorldTransform(btTransform(btQuaternion::getIdentity(), p));
            Callback cb;
            cb.mover = this;
            cb.self = self_.object.get();
            impl_.world.contactTest(self_.object.get(), cb);
            if (cb.push.length2() < 1e-10f) break;
            p += cb.push;
        }
        return p;
    }

    // Keeps the first contact with each collider, so a wall met in several slide passes is
    // reported once, with the direction and length left at that first touch.
    void record(const SweepHit& h, const btVector3& dir, float remaining) {
        for (const ControllerHit& existing : hits)
            if (existing.collider == h.collider) return;
        ControllerHit hit;
        hit.controller = &cc_;
        hit.collider = h.collider;
        hit.object = &h.collider->object();
        hit.point = toGlm(h.point);
        hit.normal = toGlm(h.normal);
        hit.moveDirection = toGlm(dir);
        hit.moveLength = remaining;
        hits.push_back(hit);
    }

    // 0.3 is the cosine of about 72.5 degrees, so a 60 degree slope, with a y of 0.5, counts as
    // Below even where it is too steep to walk on.
    static CollisionFlags side(const btVector3& n) {
        if (n.y() > 0.3f) return CollisionFlags::Below;
        if (n.y() < -0.3f) return CollisionFlags::Above;
        return CollisionFlags::Sides;
    }

    /// Slides from `p` along `motion`. With `wallSteep`, surfaces steeper than the slope limit
    /// act as vertical walls, so walking never climbs them.
    btVector3 slide(btVector3 p, btVector3 motion, bool wallSteep, CollisionFlags& flags) {
        const btVector3 original = motion;
        for (int i = 0; i < kSlideIterations; ++i) {
            btScalar len = motion.length();
            if (len < 1e-6f) break;
            btVector3 dir = motion / len;
            SweepHit h = sweep(p, p + motion);
            if (!h.hit) {
                p += motion;
                break;
            }
            btScalar travel = std::max<btScalar>(0, h.fraction * len - kGap);
            p += dir * travel;
            flags = flags | side(h.normal);
            record(h, dir, len - travel);
            btVector3 n = h.normal;
            if (wallSteep && n.y() < cosLimit_) {
                n.setY(0);
                if (n.length2() < 1e-8f) break;
                n.normalize();
            }
            // Takes away the part of the rest that goes into the surface. A motion of (3, 0, 4)
            // stopped halfway by a wall facing -x travels 2.495 and leaves (1.503, 0, 2.004),
            // which becomes (0, 0, 2.004).
            btVector3 rest = dir * (len - travel);
            motion = rest - n * rest.dot(n);
            if (motion.dot(original) <= 0) break;  // no bouncing back out of corners
        }
        return p;
    }

    struct Result {
        btVector3 position;
        CollisionFlags flags = CollisionFlags::None;
        bool grounded = false;
    };

    /// One try at the whole move, raised by `step` first and lowered again after the
    /// horizontal part. Returns false when the step would leave us on a steep face.
    bool attempt(const btVector3& start, const btVector3& motion, float step, float skin,
                 Result& out) {
        hits.clear();
        Result r{start};
        btVector3 q = start;
        btScalar raised = 0;
        if (step > 0) {
            SweepHit h = sweep(q, q + btVector3(0, step, 0));
            raised = h.hit ? std::max<btScalar>(0, h.fraction * step - kGap) : step;
            q.setY(q.y() + raised);
        }
        btScalar up = std::max<btScalar>(0, motion.y());
        btScalar fall = std::max<btScalar>(0, -motion.y());
        if (up > 0) q = slide(q, btVector3(0, up, 0), false, r.flags);
        btVector3 across(motion.x(), 0, motion.z());
        if (across.length2() > 0) q = slide(q, across, true, r.flags);
        // The raise is given back together with the fall. With a 0.3 step onto a 0.2 kerb and the
        // capsule 0.005 above the ground, the drop of 0.3 meets the kerb after 0.105, travels 0.1
        // and leaves the capsule 0.2 higher, again 0.005 clear.
        btScalar drop = raised + fall;
        if (drop > 0) {
            SweepHit h = sweep(q, q - btVector3(0, drop, 0));
            if (h.hit) {
                bool walkable = h.normal.y() >= cosLimit_;
                // On refusal `out` is untouched, and the hits gathered so far are cleared by the
                // next attempt. Without a raise this cannot trigger.
                if (!walkable && raised > 0) return false;
                btScalar travel = std::max<btScalar>(0, h.fraction * drop - kGap);
                q.setY(q.y() - travel);
                r.flags = r.flags | CollisionFlags::Below;
                record(h, btVector3(0, -1, 0), drop - travel);
                if (walkable)
                    r.grounded = true;
                else
                    q = slide(q, btVector3(0, -(drop - travel), 0), false, r.flags);  // slide off
            } else {
                q.setY(q.y() - drop);
            }
        }
        // Rising motion skips this probe, so a jump is not grounded from its first move. The probe
        // reaches 0.085 with the default skin and does not lower the capsule.
        if (!r.grounded && motion.y() <= 0) {
            // Standing still on the ground still counts as grounded.
            SweepHit h = sweep(q, q - btVector3(0, skin + kGap, 0));
            if (h.hit && h.normal.y() >= cosLimit_) {
                r.grounded = true;
                r.flags = r.flags | CollisionFlags::Below;
                record(h, btVector3(0, -1, 0), 0);
            }
        }
        r.position = q;
        out = r;
        return true;
    }

  private:
    PhysicsWorld::Impl& impl_;
    ColliderEntry& self_;
    CharacterController& cc_;
    const btConvexShape* shape_;
    const SceneObject* object_;
    float cosLimit_;
};

}  // namespace

CollisionFlags CharacterController::move(const glm::vec3& motion) {
    ColliderEntry* e = Access::entry(*this);
    PhysicsWorld* world = Access::world(*this);
    if (!e || !world || !e->object) {
        Log::warning("CharacterController::move: the controller on '" + object().name +
                     "' is disabled or inactive");
        return CollisionFlags::None;
    }
    if (!std::isfinite(motion.x) || !std::isfinite(motion.y) || !std::isfinite(motion.z)) {
        Log::error("CharacterController::move: motion on '" + object().name + "' is not finite");
        return CollisionFlags::None;
    }
    // A skipped move leaves the grounded state, flags and velocity of the last one. With the
    // default of 0 even a zero motion runs on, which refreshes them.
    if (glm::length(motion) < minMoveDistance) return flags_;

    PhysicsWorld::Impl& impl = world->impl();
    Transform& t = transform();
    glm::vec3 before = t.position();
    // The hit list is kept from move to move so a steady walk allocates nothing; a handler
    // that moves us again works on a list of its own.
    std::vector<ControllerHit> hits = std::move(hitBuffer_);
    Mover mover(impl, *e, *this, hits);
    btVector3 start = mover.depenetrate(toBt(before + center));
    btVector3 m = toBt(motion);

    Mover::Result result;
    bool across = motion.x * motion.x + motion.z * motion.z > 1e-12f;
    // Stepping needs ground from the last move, horizontal motion and no rise. The second attempt
    // has no raise and so cannot refuse, which means result is set either way.
    bool stepped = stepOffset > 0 && grounded_ && motion.y <= 0 && across &&
                   mover.attempt(start, m, stepOffset, skinWidth, result);
    if (!stepped) mover.attempt(start, m, 0.0f, skinWidth, result);

    // The centre is taken off unrotated, just as it was added. The transform comes first because
    // worldPose reads it for the Bullet object, and the box refresh lets the broadphase find the
    // capsule at its new place.
    glm::vec3 after = toGlm(result.position) - center;
    t.setPosition(after);
    Pose pose = worldPose(object());
    impl.placeStandalone(*e, pose);
    impl.world.updateSingleAabb(e->object.get());

    grounded_ = result.grounded;
    flags_ = result.flags;
    float dt = Engine::current().deltaTime();
    // Measured from where the object really went, pushes included: 0.1 m in 0.02 s is 5 m/s. A
    // zero delta time gives zero instead of a division by zero.
    velocity_ = dt > 0.0f ? (after - before) / dt : glm::vec3(0.0f);

    // Handlers run after the move is complete, so they may move or disable us safely.
    SceneObject& self = object();
    for (const ControllerHit& hit : hits) {
        if (!self.activeInHierarchy() || self.destroyed()) break;
        // The size is read again on each pass, so a handler may add components while the loop
        // runs.
        for (std::size_t i = 0; i < self.components().size(); ++i) {
            Component* c = self.components()[i].get();
            if (c->isBehaviour() && c->awoken())
                static_cast<Behaviour*>(c)->onControllerColliderHit(hit);
        }
    }
    hits.clear();  // no pointers left to go stale
    hitBuffer_ = std::move(hits);
    return flags_;
}

}  // namespace engine
