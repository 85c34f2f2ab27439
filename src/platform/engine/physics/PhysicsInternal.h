#pragma once
// Bullet-side state of the physics components. Included by the physics sources only.
#include <BulletCollision/CollisionShapes/btHeightfieldTerrainShape.h>
#include <BulletCollision/CollisionShapes/btScaledBvhTriangleMeshShape.h>
#include <btBulletCollisionCommon.h>
#include <btBulletDynamicsCommon.h>

#include <array>
#include <cmath>
#include <cstdint>
#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>
#include <memory>
#include <unordered_set>
#include <vector>

#include "platform/engine/core/SceneObject.h"
#include "platform/engine/physics/BulletMemory.h"
#include "platform/engine/physics/CharacterController.h"
#include "platform/engine/physics/Collider.h"
#include "platform/engine/physics/PhysicsWorld.h"
#include "platform/engine/physics/RigidBody.h"

namespace engine {
class SceneObject;

namespace physics_detail {

inline btVector3 toBt(const glm::vec3& v) {
    return {v.x, v.y, v.z};
}
inline glm::vec3 toGlm(const btVector3& v) {
    return {v.x(), v.y(), v.z()};
}
inline btQuaternion toBt(const glm::quat& q) {
    return {q.x, q.y, q.z, q.w};
}
inline glm::quat toGlm(const btQuaternion& q) {
    return {q.w(), q.x(), q.y(), q.z()};
}

/// Whether one object is the other or one of its ancestors: such pairs never collide.
inline bool related(const SceneObject* a, const SceneObject* b) {
    for (const SceneObject* p = a; p; p = p->parent())
        if (p == b) return true;
    for (const SceneObject* p = b; p; p = p->parent())
        if (p == a) return true;
    return false;
}

/// Bullet's damping is the fraction of velocity lost per second; drag is a rate (1/s).
inline btScalar dampingFromDrag(float drag) {
    return drag <= 0.0f ? 0.0f : 1.0f - std::exp(-drag);
}

/// World pose of an object, composed down its parent chain in one walk.
struct Pose {
    glm::vec3 position{0.0f};
    glm::quat rotation{1.0f, 0.0f, 0.0f, 0.0f};
    glm::vec3 scale{1.0f};
};
Pose worldPose(const SceneObject& object);

/// World poses for many objects in one pass, reusing the ancestors the previous object
/// shared (colliders are kept in tree order, so the bones of one creature share most of
/// their chain). Valid only while no transform changes.
class PoseCache {
  public:
    /// An object's ancestors, root first and the object last, kept by the caller between
    /// passes and walked again only after some object changed parent.
    struct Chain {
        std::vector<const SceneObject*> objects;
        std::uint64_t hierarchy = ~std::uint64_t(0);
    };
    Pose get(const SceneObject& object);
    Pose get(const SceneObject& object, Chain& chain);
    /// Walks `object`'s ancestors into `chain` when the tree changed since it was last walked.
    static void refresh(const SceneObject& object, Chain& chain);

  private:
    struct Node {
        const SceneObject* object;
        Pose pose;
    };
    Node chain_[64];
    int depth_ = 0;
};

// Broadphase group bits of our collision objects, so the pair filter decides without
// touching the objects themselves.
enum PairGroup : int { kGroupStatic = 1, kGroupMover = 2, kGroupDynamic = 4, kGroupTrigger = 8 };

// Which of our records a Bullet object's user pointer holds.
enum UserKind : int { kNone = 0, kColliderEntry = 1, kBodyEntry = 2 };

struct BodyEntry;

struct ColliderEntry {
    Collider* collider = nullptr;
    Collider::ShapeParams params;  // what the shape was built from
    glm::vec3 scale{1.0f};
    bool trigger = false;
    std::unique_ptr<btCollisionShape> shape;  // null when the collider has nothing to collide
    // Storage a mesh or terrain shape points into.
    std::vector<btScalar> meshVertices;
    std::vector<int> meshIndices;
    std::unique_ptr<btTriangleIndexVertexArray> meshArray;
    std::unique_ptr<btBvhTriangleMeshShape> meshShape;
    std::vector<float> heights;
    btTransform offset = btTransform::getIdentity();  // shape pose relative to the object pose

    // Standalone: its own collision object. Otherwise a child of a rigid body's compound.
    std::unique_ptr<btCollisionObject> object;
    BodyEntry* body = nullptr;
    int child = -1;
    bool mover = false;    // moves on its own (controller, or rides a rigid body's object)
    std::size_t slot = 0;  // index in Impl::standalone while standalone
    std::uint64_t serial = 0;
    glm::vec3 lastPosition{0.0f};
    glm::quat lastRotation{1.0f, 0.0f, 0.0f, 0.0f};
    bool placed = false;
    // Static colliders that animation moves (hit boxes) keep a loose broadphase box and leave
    // it only when they move out of it; queries and contacts still test the exact shape.
    btVector3 looseMin{0, 0, 0}, looseMax{0, 0, 0};
    bool loose = false;
    PoseCache::Chain chain;
    Pose pose;  // this step's world pose, computed in tree order before the sync pass
};

/// Reports a kinematic body's pose to Bullet, which derives its velocity from the motion.
struct KinematicMotionState : btMotionState {
    btTransform pose = btTransform::getIdentity();
    void getWorldTransform(btTransform& t) const override { t = pose; }
    void setWorldTransform(const btTransform&) override {}
};

struct BodyEntry {
    RigidBody* rigidBody = nullptr;
    std::unique_ptr<btRigidBody> body;
    std::unique_ptr<btCompoundShape> compound;
    std::unique_ptr<KinematicMotionState> motion;
    std::vector<ColliderEntry*> children;  // in compound child order
    std::size_t slot = 0;
    // The local pose written into the object after the last step; anything else is a teleport.
    glm::vec3 writtenLocalPosition{0.0f};
    glm::quat writtenLocalRotation{1.0f, 0.0f, 0.0f, 0.0f};
    bool written = false;
    glm::vec3 builtScale{1.0f};
    // World poses the last two steps simulated, between which an interpolated body is shown.
    glm::vec3 previousPosition{0.0f}, currentPosition{0.0f};
    glm::quat previousRotation{1.0f, 0.0f, 0.0f, 0.0f}, currentRotation{1.0f, 0.0f, 0.0f, 0.0f};
    bool hasPoses = false;  // false until a step after it was placed, teleported or released
};

/// Private state of the components, for the physics sources.
struct Access {
    static ColliderEntry*& entry(Collider& c) { return c.entry_; }
    static PhysicsWorld*& world(Collider& c) { return c.world_; }
    static bool active(const Collider& c) { return c.active_; }
    static std::uint64_t& serial(Collider& c) { return c.serial_; }
    static bool& pendingSet(RigidBody& b) { return b.pendingSet_; }
    static BodyEntry*& entry(RigidBody& b) { return b.entry_; }
    static PhysicsWorld*& world(RigidBody& b) { return b.world_; }
    static bool active(const RigidBody& b) { return b.active_; }
    static glm::vec3& pendingVelocity(RigidBody& b) { return b.pendingVelocity_; }
    static glm::vec3& pendingAngularVelocity(RigidBody& b) { return b.pendingAngularVelocity_; }
};

/// Why a pair is reported: one side is a trigger, or two solids touched.
struct PairRecord {
    std::uint64_t first = 0, second = 0;  // serials, first < second
    Collider* a = nullptr;
    Collider* b = nullptr;
    bool operator<(const PairRecord& o) const {
        return first != o.first ? first < o.first : second < o.second;
    }
    bool operator==(const PairRecord& o) const { return first == o.first && second == o.second; }
};

}  // namespace physics_detail

struct PhysicsWorld::Impl {
    Impl();
    ~Impl();

    // Who takes part in the broadphase pair `a`, `b`: at least one side must move on its own
    // (so static-on-static overlaps of hit boxes and scenery cost nothing), layers must
    // collide and neither object may contain the other.
    struct PairFilter : btOverlapFilterCallback {
        Impl* impl = nullptr;
        bool needBroadphaseCollision(btBroadphaseProxy* a, btBroadphaseProxy* b) const override;
    };

    // First of the members: every Bullet object below is made through the pool.
    struct BulletPool {
        BulletPool() { physics_detail::useBulletBlockPool(); }
    } bulletPool;
    btDefaultCollisionConfiguration config;
    btCollisionDispatcher dispatcher{&config};
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    btDiscreteDynamicsWorld world{&dispatcher, &broadphase, &solver, &config};
    PairFilter filter;

    std::array<std::uint32_t, 32> layerMatrix{};
    glm::vec3 gravity{0.0f, -9.81f, 0.0f};
    std::vector<physics_detail::ColliderEntry*> standalone;
    // The standalone colliders sorted by their ancestor chains, so that each pose is composed
    // from the one before with the fewest steps; rebuilt when the list or the tree changes.
    std::vector<physics_detail::ColliderEntry*> poseOrder;
    std::uint64_t standaloneChanges = 0;
    std::uint64_t poseOrderChanges = ~std::uint64_t(0), poseOrderHierarchy = ~std::uint64_t(0);
    std::vector<physics_detail::BodyEntry*> bodies;
    std::unordered_set<Collider*> knownColliders;
    std::unordered_set<RigidBody*> knownBodies;
    std::vector<physics_detail::PairRecord> triggerPairs, collisionPairs;  // as of the last step
    std::uint64_t nextSerial = 1;
    // Entries of colliders and bodies that left, for the next ones to come: a pooled object
    // (a casing) that goes and comes back then makes none of ours anew.
    std::vector<physics_detail::ColliderEntry*> spareColliders;
    std::vector<physics_detail::BodyEntry*> spareBodies;
    static constexpr std::size_t kMaxSpares = 64;

    bool layersCollide(int a, int b) const {
        return (layerMatrix[static_cast<std::size_t>(a & 31)] >> (b & 31)) & 1u;
    }

    // Registration.
    void addCollider(Collider& c);
    void removeCollider(Collider& c);
    void addBody(RigidBody& rb);
    void removeBody(RigidBody& rb);
    void rebuildBody(physics_detail::BodyEntry& e);
    physics_detail::ColliderEntry* newColliderEntry();
    physics_detail::BodyEntry* newBodyEntry();
    /// Empties `e` (it must be out of the world) and keeps it for a later new...Entry.
    void retire(physics_detail::ColliderEntry* e);
    void retire(physics_detail::BodyEntry* e);
    void insertStandalone(physics_detail::ColliderEntry& e);
    void removeStandalone(physics_detail::ColliderEntry& e);
    bool buildShape(physics_detail::ColliderEntry& e, const glm::vec3& scale);
    void placeStandalone(physics_detail::ColliderEntry& e, const physics_detail::Pose& pose);
    void loosenBounds(physics_detail::ColliderEntry& e);
    void applyBodySettings(physics_detail::BodyEntry& e);

    // Per step.
    void sync();
    void writeBack();
    /// Puts interpolated bodies' objects at the pose `u` (0..1) of the way from the previous
    /// step's pose to the last one; u = 1 shows the simulated pose itself.
    void showInterpolated(float u);
    void dispatchEvents();

    // Lookup from Bullet objects to colliders.
    Collider* colliderOf(const btCollisionObject* o, int childIndex) const;
    SceneObject* objectOf(const btCollisionObject* o) const;
    bool isTriggerObject(const btCollisionObject* o) const;
    /// World transform of the shape `c` is made of (its compound child, if any).
    btTransform shapeTransform(const Collider& c) const;
    const btCollisionShape* shapeOf(const Collider& c) const;
};

}  // namespace engine
