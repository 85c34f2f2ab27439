/*
 * Mirrors scene colliders and rigid bodies into a Bullet world, steps it, and answers ray, sweep
 * and overlap queries against it. A fixed step first syncs moved transforms and changed settings
 * into Bullet, then simulates, writes poses back and fires trigger and collision callbacks. A
 * collider's entry is either standalone, with its own collision object, or a child of the compound
 * shape of the rigid body on its object. Filters, events and queries find their way from a Bullet
 * object back to its entry through the user index and pointer. The local pose last written to a
 * transform separates our own writes from a teleport by someone else.
 */
#include "platform/engine/physics/PhysicsWorld.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <unordered_map>

#include "platform/engine/core/Log.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/engine/physics/MeshCollider.h"
#include "platform/engine/physics/PhysicsInternal.h"
#include "platform/engine/physics/TerrainCollider.h"

namespace engine {

using namespace physics_detail;

namespace physics_detail {

// Walks from the object up to the root, then composes back down, because each local pose is
// expressed in its parent's space. At most 64 levels are taken.
Pose worldPose(const SceneObject& object) {
    const SceneObject* chain[64];
    int n = 0;
    for (const SceneObject* p = &object; p && n < 64; p = p->parent()) chain[n++] = p;
    Pose r;
    for (int i = n - 1; i >= 0; --i) {
        const Transform& t = chain[i]->transform();
        // Position comes first: it needs the rotation and scale of the levels above, before this
        // level's own are folded in. Under an unrotated parent at x = 10 with scale 2, a child at
        // local x = 1 lands at 10 + 2 * 1 = 12.
        r.position += r.rotation * (r.scale * t.localPosition);
        r.rotation = r.rotation * t.localRotation;
        // Scale is a plain per-axis product, so no shear arises when a turned child hangs under an
        // unevenly scaled parent.
        r.scale *= t.localScale;
    }
    return r;
}

// A kept chain is good while the tree's change counter stands still and the chain still ends in
// this very object. The second test covers a chain handed to another object.
void PoseCache::refresh(const SceneObject& object, Chain& chain) {
    if (chain.hierarchy == SceneObject::hierarchyChanges() && !chain.objects.empty() &&
        chain.objects.back() == &object)
        return;
    chain.objects.clear();
    for (const SceneObject* p = &object; p && chain.objects.size() < 64; p = p->parent())
        chain.objects.push_back(p);
    // The walk gives the object first and the root last; get() and the sort in sync() compare
    // chains from the root.
    std::reverse(chain.objects.begin(), chain.objects.end());
    chain.hierarchy = SceneObject::hierarchyChanges();
}

// Starts from the deepest ancestor shared with the previous call and composes only what lies below
// it. After root, hips, arm, hand, a request for root, hips, leg finds two shared levels and
// composes just the leg.
Pose PoseCache::get(const SceneObject& object, Chain& chain) {
    refresh(object, chain);
    // The shared ancestors are found in the two contiguous lists, not by walking the tree.
    const int n = static_cast<int>(chain.objects.size());
    int shared = 0;
    // The match must run unbroken from the root, since each stored pose has the ones above it
    // folded in.
    while (shared < depth_ && shared < n && chain_[shared].object == chain.objects[shared])
        ++shared;
    Pose r = shared > 0 ? chain_[shared - 1].pose : Pose{};
    for (int i = shared; i < n; ++i) {
        const Transform& t = chain.objects[static_cast<std::size_t>(i)]->transform();
        r.position += r.rotation * (r.scale * t.localPosition);
        r.rotation = r.rotation * t.localRotation;
        r.scale *= t.localScale;
        chain_[i] = {chain.objects[static_cast<std::size_t>(i)], r};
    }
    // Slots past the new depth may still hold another branch, so the depth is what keeps the next
    // call from matching them.
    depth_ = n;
    return r;
}

// Same reuse for callers that keep no chain: the parents are walked on each call. The list starts
// at the object, so index n - 1 - i counts levels from the root.
Pose PoseCache::get(const SceneObject& object) {
    const SceneObject* up[64];
    int n = 0;
    for (const SceneObject* p = &object; p && n < 64; p = p->parent()) up[n++] = p;
    int shared = 0;
    while (shared < depth_ && shared < n && chain_[shared].object == up[n - 1 - shared]) ++shared;
    Pose r = shared > 0 ? chain_[shared - 1].pose : Pose{};
    for (int i = shared; i < n; ++i) {
        const Transform& t = up[n - 1 - i]->transform();
        r.position += r.rotation * (r.scale * t.localPosition);
        r.rotation = r.rotation * t.localRotation;
        r.scale *= t.localScale;
        chain_[i] = {up[n - 1 - i], r};
    }
    depth_ = n;
    return r;
}

}  // namespace physics_detail

namespace {

// Contacts closer than this count as touching for triggers and collision callbacks (metres).
constexpr btScalar kTouchDistance = 0.01f;
// How far a moving static collider's broadphase box reaches beyond its shape (metres).
constexpr btScalar kLooseMargin = 0.5f;
// Rays longer than this lose precision in the terrain traversal; nothing in a theme is farther.
constexpr float kMaxQueryDistance = 1.0e5f;

// The scale is dropped here because the transform is built from rotation and position alone;
// buildShape() puts the scale into the shape's size and offset.
btTransform poseTransform(const Pose& p) {
    return btTransform(toBt(p.rotation), toBt(p.position));
}

// A tolerance instead of equality, so rounding noise in a composed scale does not rebuild shapes:
// 1.0 against 1.0000005 counts as the same, 1.0 against 1.001 does not.
bool sameScale(const glm::vec3& a, const glm::vec3& b) {
    return std::abs(a.x - b.x) < 1e-6f && std::abs(a.y - b.y) < 1e-6f &&
           std::abs(a.z - b.z) < 1e-6f;
}

// Contact callbacks reach disabled behaviours too, so a handler can enable its component in
// response; behaviours of inactive or dying objects hear nothing.
template <class F>
void forEachLiveBehaviour(SceneObject& object, F&& f) {
    if (!object.activeInHierarchy() || object.destroyed()) return;
    // Handlers may add components: walk by index.
    for (std::size_t i = 0; i < object.components().size(); ++i) {
        // The component is fetched anew on each turn because a handler that adds one may make the
        // list reallocate. A component added this way is reached in the same walk if it is awoken
        // by then.
        Component* c = object.components()[i].get();
        if (c->isBehaviour() && c->awoken()) f(*static_cast<Behaviour*>(c));
    }
}

// Is `origin` inside a box, sphere or capsule shape placed at `t`? Rays that start inside
// such a volume do not report it, so a gun inside the player's capsule does not hit it.
bool insideConvex(const btCollisionShape* shape, const btTransform& t, const btVector3& origin) {
    // In the shape's own space the volume is centred and lined up with the axes. The comparisons
    // below are strict, so an origin exactly on the surface counts as outside.
    btVector3 p = t.invXform(origin);
    switch (shape->getShapeType()) {
        case BOX_SHAPE_PROXYTYPE: {
            btVector3 h = static_cast<const btBoxShape*>(shape)->getHalfExtentsWithMargin();
            return std::abs(p.x()) < h.x() && std::abs(p.y()) < h.y() && std::abs(p.z()) < h.z();
        }
        case SPHERE_SHAPE_PROXYTYPE: {
            btScalar r = static_cast<const btSphereShape*>(shape)->getRadius();
            return p.length2() < r * r;
        }
        case CAPSULE_SHAPE_PROXYTYPE: {
            auto* cap = static_cast<const btCapsuleShape*>(shape);
            int up = cap->getUpAxis();
            btScalar half = cap->getHalfHeight(), r = cap->getRadius();
            btVector3 q(0, 0, 0);  // nearest point of the core segment
            // Clamping to the core segment turns the capsule into a sphere test. With half height
            // 0.5 and radius 0.3, a point 0.7 up the axis is compared with 0.5; the distance of
            // 0.2 is inside.
            q[up] = std::max(-half, std::min(half, p[up]));
            return (p - q).length2() < r * r;
        }
        default:
            return false;
    }
}

}  // namespace

// ---- Impl ----

PhysicsWorld::Impl::Impl() {
    // All layers collide with one another until setLayerCollision() clears bits.
    layerMatrix.fill(0xFFFFFFFFu);
    filter.impl = this;
    // An installed callback takes the place of Bullet's own group and mask test, so the group bits
    // mean just what PairFilter makes of them.
    world.getPairCache()->setOverlapFilterCallback(&filter);
    world.setGravity(toBt(gravity));
    // Static colliders are put to sleep and have their boxes updated only when they move.
    world.setForceUpdateAllAabbs(false);
    world.getSolverInfo().m_numIterations = 10;
    // Hundreds of animated hit boxes leave their broadphase boxes every step; colliding the
    // moved set as one tree per step is far cheaper than one tree query per moved box.
    broadphase.m_deferedcollide = true;
}

// Components may outlive the world, so their pointers into it are cleared first. Each entry sits
// in exactly one list (a body's children, standalone or spares), which is why every one is deleted
// once.
PhysicsWorld::Impl::~Impl() {
    for (Collider* c : knownColliders) {
        Access::entry(*c) = nullptr;
        Access::world(*c) = nullptr;
    }
    for (RigidBody* b : knownBodies) {
        Access::entry(*b) = nullptr;
        Access::world(*b) = nullptr;
    }
    for (BodyEntry* e : bodies) {
        // The Bullet body must leave the world before its entry is deleted, because the world
        // member is destroyed after this destructor's body and would still hold the pointer.
        world.removeRigidBody(e->body.get());
        for (ColliderEntry* c : e->children) delete c;
        delete e;
    }
    for (ColliderEntry* e : standalone) {
        if (e->object) world.removeCollisionObject(e->object.get());
        delete e;
    }
    for (ColliderEntry* e : spareColliders) delete e;
    for (BodyEntry* e : spareBodies) delete e;
}

// A spare was reset by retire(), so the caller gets it in the same state as a new entry, apart
// from capacity kept in its ancestor list.
ColliderEntry* PhysicsWorld::Impl::newColliderEntry() {
    if (spareColliders.empty()) return new ColliderEntry();
    ColliderEntry* e = spareColliders.back();
    spareColliders.pop_back();
    return e;
}

BodyEntry* PhysicsWorld::Impl::newBodyEntry() {
    if (spareBodies.empty()) return new BodyEntry();
    BodyEntry* e = spareBodies.back();
    spareBodies.pop_back();
    return e;
}

// The caller must have dropped its own pointers to the entry, since the same address may soon
// serve another collider. Beyond kMaxSpares the entry is deleted instead.
void PhysicsWorld::Impl::retire(ColliderEntry* e) {
    if (spareColliders.size() >= kMaxSpares) {
        delete e;
        return;
    }
    // The ancestor list keeps its capacity; a mesh's storage goes.
    std::vector<const SceneObject*> chain = std::move(e->chain.objects);
    chain.clear();
    *e = ColliderEntry();
    // The list goes back empty and the hierarchy mark is at its default, so the next refresh()
    // walks the ancestors of the new owner.
    e->chain.objects = std::move(chain);
    spareColliders.push_back(e);
}

void PhysicsWorld::Impl::retire(BodyEntry* e) {
    if (spareBodies.size() >= kMaxSpares) {
        delete e;
        return;
    }
    // Only the list's capacity is kept; the child entries belong to whoever took them over before
    // the body was retired.
    std::vector<ColliderEntry*> children = std::move(e->children);
    children.clear();
    *e = BodyEntry();
    e->children = std::move(children);
    spareBodies.push_back(e);
}

// Bullet asks this before it keeps an overlapping pair. The group bits of both sides are merged,
// so cheap tests reject most scenery before an object is touched. Static (1) with a kinematic
// mover (2) gives 3 and is refused; a static trigger (1 | 8) with that mover gives 11 and passes;
// static with dynamic gives 5 and passes.
bool PhysicsWorld::Impl::PairFilter::needBroadphaseCollision(btBroadphaseProxy* p0,
                                                             btBroadphaseProxy* p1) const {
    int groups = p0->m_collisionFilterGroup | p1->m_collisionFilterGroup;
    bool dynamic = groups & kGroupDynamic;
    bool triggerOnMover = (groups & kGroupTrigger) && (groups & (kGroupMover | kGroupDynamic));
    if (!dynamic && !triggerOnMover) return false;
    auto* o0 = static_cast<const btCollisionObject*>(p0->m_clientObject);
    auto* o1 = static_cast<const btCollisionObject*>(p1->m_clientObject);
    const SceneObject* a = impl->objectOf(o0);
    const SceneObject* b = impl->objectOf(o1);
    // An object whose user index is not one of ours yields null and is refused.
    if (!a || !b || !impl->layersCollide(a->layer(), b->layer())) return false;
    // Keeps a trigger or hit box on a child from reacting to its own parent's body.
    return !related(a, b);
}

// The user index has to be read before the pointer is cast, because it alone tells which record
// type the pointer holds.
SceneObject* PhysicsWorld::Impl::objectOf(const btCollisionObject* o) const {
    switch (o->getUserIndex()) {
        case kColliderEntry:
            return &static_cast<const ColliderEntry*>(o->getUserPointer())->collider->object();
        case kBodyEntry:
            return &static_cast<const BodyEntry*>(o->getUserPointer())->rigidBody->object();
        default:
            return nullptr;
    }
}

// For a body, the index counts compound children, and rebuildBody() keeps the children list in
// that order. An index outside the list, such as the -1 passed for a hit without shape info, falls
// back to the first child.
Collider* PhysicsWorld::Impl::colliderOf(const btCollisionObject* o, int childIndex) const {
    switch (o->getUserIndex()) {
        case kColliderEntry:
            return static_cast<const ColliderEntry*>(o->getUserPointer())->collider;
        case kBodyEntry: {
            auto* e = static_cast<const BodyEntry*>(o->getUserPointer());
            if (e->children.empty()) return nullptr;
            if (childIndex < 0 || childIndex >= static_cast<int>(e->children.size()))
                childIndex = 0;
            return e->children[static_cast<std::size_t>(childIndex)]->collider;
        }
        default:
            return nullptr;
    }
}

bool PhysicsWorld::Impl::isTriggerObject(const btCollisionObject* o) const {
    // Bodies answer false: their compounds are built from solid colliders, while triggers keep
    // objects of their own.
    return o->getUserIndex() == kColliderEntry &&
           static_cast<const ColliderEntry*>(o->getUserPointer())->trigger;
}

// A standalone object's transform already has the shape offset in it, whereas a compound child's
// offset must be applied on top of the body's pose. A collider with neither gets the identity.
btTransform PhysicsWorld::Impl::shapeTransform(const Collider& c) const {
    const ColliderEntry* e = Access::entry(const_cast<Collider&>(c));
    if (!e) return btTransform::getIdentity();
    if (e->object) return e->object->getWorldTransform();
    if (e->body) return e->body->body->getWorldTransform() * e->offset;
    return btTransform::getIdentity();
}

const btCollisionShape* PhysicsWorld::Impl::shapeOf(const Collider& c) const {
    const ColliderEntry* e = Access::entry(const_cast<Collider&>(c));
    return e ? e->shape.get() : nullptr;
}

// Builds the shape and its offset from the collider's current parameters, and returns false with a
// null shape when there is nothing to collide with. The old shape is freed at once, so both
// callers first take the Bullet object that uses it out of the world.
bool PhysicsWorld::Impl::buildShape(ColliderEntry& e, const glm::vec3& scale) {
    Collider& c = *e.collider;
    Collider::ShapeParams p = c.shapeParams();
    // Stored before any early return, so a collider that builds no shape is left alone by sync()
    // until its parameters or scale change.
    e.params = p;
    e.scale = scale;
    // Released from user to used: the scaled shape points to the mesh shape, which points to the
    // vertex array.
    e.shape.reset();
    e.meshShape.reset();
    e.meshArray.reset();
    // Sizes use the absolute scale, but the centre below keeps the sign so that mirroring moves
    // it. With scale x = -2 and centre x = 0.5, the offset is -1 while the size doubles.
    glm::vec3 s = glm::abs(scale);
    e.offset = btTransform(btQuaternion::getIdentity(), toBt(p.center * scale));
    auto describe = [&] { return std::string(c.className()) + " on '" + c.object().name + "'"; };
    switch (p.kind) {
        case Collider::Kind::Box: {
            // The dimensions are full sizes and Bullet wants halves: 1 x 2 x 1 under scale (2, 1,
            // 1) becomes (1, 1, 0.5). The floor gives a flat box some thickness.
            btVector3 half = toBt(glm::max(0.5f * glm::abs(p.dims) * s, glm::vec3(1e-4f)));
            auto box = std::make_unique<btBoxShape>(half);
            // The margin lives inside the box; keep it small next to thin boxes.
            btScalar minHalf = std::min({half.x(), half.y(), half.z()});
            // A box whose thinnest half is 0.05 gets a margin of 0.01; from a half of 0.2 upward
            // the cap of 0.04 applies.
            box->setMargin(std::min<btScalar>(0.04f, 0.2f * minHalf));
            e.shape = std::move(box);
            break;
        }
        case Collider::Kind::Sphere: {
            // A Bullet sphere cannot be stretched, so the largest axis decides: radius 0.5 under
            // scale (1, 3, 2) becomes 1.5.
            float r = std::max(std::abs(p.dims.x) * std::max({s.x, s.y, s.z}), 1e-4f);
            e.shape = std::make_unique<btSphereShape>(r);
            break;
        }
        case Collider::Kind::Capsule:
        case Collider::Kind::Controller: {
            int axis = p.axis;
            if (axis < 0 || axis > 2) {
                Log::error("physics: capsule direction " + std::to_string(axis) + " of " +
                           describe() + " is not 0, 1 or 2; using 1 (Y)");
                axis = 1;
            }
            // A controller ignores its object's scale, for its size here and for its centre on the
            // next line. placeStandalone() leaves out the rotation as well, so it stays upright.
            glm::vec3 ss = p.kind == Collider::Kind::Controller ? glm::vec3(1.0f) : s;
            if (p.kind == Collider::Kind::Controller) e.offset.setOrigin(toBt(p.center));
            // The radius follows the larger scale of the two axes across the capsule; for axis 1
            // those are 2 and 0.
            float across = std::max(ss[(axis + 1) % 3], ss[(axis + 2) % 3]);
            float r = std::max(std::abs(p.dims.x) * across, 1e-4f);
            float h = std::abs(p.dims.y) * ss[axis];
            // Bullet takes the length of the cylinder between the caps, not the full height.
            // Height 2 with radius 0.5 gives 1; a height below twice the radius gives 0, which is
            // a sphere.
            float cylinder = std::max(0.0f, h - 2.0f * r);
            if (axis == 0)
                e.shape = std::make_unique<btCapsuleShapeX>(r, cylinder);
            else if (axis == 1)
                e.shape = std::make_unique<btCapsuleShape>(r, cylinder);
            else
                e.shape = std::make_unique<btCapsuleShapeZ>(r, cylinder);
            break;
        }
        case Collider::Kind::Mesh: {
            auto& mesh = static_cast<const MeshCollider&>(c);
            // Less than one triangle or no vertices at all: false leaves the collider registered
            // but without a shape.
            if (mesh.indices().size() < 3 || mesh.vertices().empty()) return false;
            e.meshVertices.clear();
            e.meshVertices.reserve(mesh.vertices().size() * 3);
            // The Bullet array below keeps raw pointers, so the entry holds its own copy, and
            // these vectors must not change size while the shape lives.
            for (const glm::vec3& v : mesh.vertices()) {
                e.meshVertices.push_back(v.x);
                e.meshVertices.push_back(v.y);
                e.meshVertices.push_back(v.z);
            }
            e.meshIndices.assign(mesh.indices().begin(), mesh.indices().end());
            // The triangle count rounds down, so seven indices give two triangles and the last
            // index is not used.
            e.meshArray = std::make_unique<btTriangleIndexVertexArray>(
                static_cast<int>(e.meshIndices.size() / 3), e.meshIndices.data(),
                static_cast<int>(3 * sizeof(int)), static_cast<int>(mesh.vertices().size()),
                e.meshVertices.data(), static_cast<int>(3 * sizeof(btScalar)));
            // The tree is built over unscaled vertices and the scale sits in a wrapper around it.
            e.meshShape = std::make_unique<btBvhTriangleMeshShape>(e.meshArray.get(), true);
            e.shape = std::make_unique<btScaledBvhTriangleMeshShape>(e.meshShape.get(), toBt(s));
            break;
        }
        case Collider::Kind::Terrain: {
            auto* hf = static_cast<const HeightField*>(p.data);
            if (!hf) {
                Log::warning("physics: " + describe() +
                             " has no height field; it collides with nothing");
                return false;
            }
            // The shape reads columns * rows samples through a raw pointer, so a list of any other
            // length must be refused here. A grid also needs two samples each way to have a cell.
            if (hf->columns < 2 || hf->rows < 2 ||
                hf->heights.size() !=
                    static_cast<std::size_t>(hf->columns) * static_cast<std::size_t>(hf->rows)) {
                Log::error("physics: height field of " + describe() + " has " +
                           std::to_string(hf->heights.size()) + " samples for " +
                           std::to_string(hf->columns) + "x" + std::to_string(hf->rows) +
                           "; it collides with nothing");
                return false;
            }
            // Copied because the Bullet shape goes on reading the heights through a pointer for as
            // long as it exists.
            e.heights = hf->heights;
            // The lowest and highest samples set the vertical middle of Bullet's bounding box, and
            // with it the offset below. Heights from 2 to 10 under scale 1 put the shape's centre
            // at y = 6.
            float lo = hf->minHeight(), hi = hf->maxHeight();
            auto terrain = std::make_unique<btHeightfieldTerrainShape>(
                hf->columns, hf->rows, e.heights.data(), lo, hi, 1, false);
            // Bullet spaces the samples one unit apart, so the horizontal scaling carries the cell
            // size along with the object's scale.
            terrain->setLocalScaling(btVector3(hf->cellX() * s.x, s.y, hf->cellZ() * s.z));
            // The accelerator is computed from the samples, so the heights must be filled in by
            // now; it speeds up rays across the field.
            terrain->buildAccelerator();
            // Bullet centres the field on its bounding box; ours starts at the object's origin.
            e.offset.setOrigin(
                btVector3(0.5f * hf->sizeX * s.x, 0.5f * (lo + hi) * s.y, 0.5f * hf->sizeZ * s.z));
            e.shape = std::move(terrain);
            break;
        }
    }
    return e.shape != nullptr;
}

// Moves the Bullet object without touching the broadphase; the caller updates the box or adds the
// object to the world afterwards. A controller takes the position alone.
void PhysicsWorld::Impl::placeStandalone(ColliderEntry& e, const Pose& pose) {
    btTransform t = e.params.kind == Collider::Kind::Controller
                        ? btTransform(btQuaternion::getIdentity(), toBt(pose.position))
                        : poseTransform(pose);
    const btTransform placed = t * e.offset;
    e.object->setWorldTransform(placed);
    e.object->setInterpolationWorldTransform(placed);
    // The object's own pose is remembered, not the one with the shape offset, because sync()
    // compares it with the next scene pose.
    e.lastPosition = pose.position;
    e.lastRotation = pose.rotation;
    e.placed = true;
}

// Gives a moving static collider a box with room to spare and returns early while the shape stays
// within it. A shape spanning 0 to 1 on x gets -0.5 to 1.5: a shift of 0.4 costs no update, one of
// 0.6 makes a new box. The object must already be in the world, since its broadphase handle is
// used.
void PhysicsWorld::Impl::loosenBounds(ColliderEntry& e) {
    btVector3 lo, hi;
    e.shape->getAabb(e.object->getWorldTransform(), lo, hi);
    if (e.loose && e.looseMin.x() <= lo.x() && e.looseMin.y() <= lo.y() &&
        e.looseMin.z() <= lo.z() && hi.x() <= e.looseMax.x() && hi.y() <= e.looseMax.y() &&
        hi.z() <= e.looseMax.z())
        return;
    // A walking or swinging limb stays inside this for several steps; each broadphase update
    // costs a tree query against every other box.
    const btVector3 margin(kLooseMargin, kLooseMargin, kLooseMargin);
    e.looseMin = lo - margin;
    e.looseMax = hi + margin;
    e.loose = true;
    // The box goes straight to the broadphase because Bullet's own update would shrink it to the
    // exact shape. It lasts because the object sleeps and the constructor turned off box updates
    // for sleeping objects.
    broadphase.setAabb(e.object->getBroadphaseHandle(), e.looseMin, e.looseMax, &dispatcher);
}

// Makes the collision object of an entry that is already in the standalone list and has none at
// the moment. Kind, flags and group are settled here, so a change of any of them means removing
// and inserting again.
void PhysicsWorld::Impl::insertStandalone(ColliderEntry& e) {
    Collider& c = *e.collider;
    Pose pose = worldPose(c.object());
    bool controller = c.shapeParams().kind == Collider::Kind::Controller;
    e.trigger = c.isTrigger && !controller;
    RigidBody* rb = c.object().getComponent<RigidBody>();
    // A collider whose object has a registered body rides it and counts as moving. Solid ones join
    // the compound instead, so this concerns triggers.
    e.mover = controller || (rb && Access::entry(*rb));
    if (!buildShape(e, pose.scale)) return;  // stays registered, out of Bullet, until it changes
    e.object = std::make_unique<btCollisionObject>();
    e.object->setCollisionShape(e.shape.get());
    e.object->setUserIndex(kColliderEntry);
    e.object->setUserPointer(&e);
    int flags =
        e.mover ? btCollisionObject::CF_KINEMATIC_OBJECT : btCollisionObject::CF_STATIC_OBJECT;
    // Contacts of a trigger are still found, which dispatchEvents() needs, but they push nothing.
    if (e.trigger) flags |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
    e.object->setCollisionFlags(flags);
    e.object->setFriction(0.6f);
    // Placed before it is added, so the broadphase box Bullet computes on adding is already the
    // right one.
    placeStandalone(e, pose);
    // A trigger riding a body gets 2 | 8 = 10. The mask lets everything through because PairFilter
    // decides.
    int group = (e.mover ? kGroupMover : kGroupStatic) | (e.trigger ? kGroupTrigger : 0);
    world.addCollisionObject(e.object.get(), group, btBroadphaseProxy::AllFilter);
    // Movers are kept from falling asleep. Static objects sleep from the start, so Bullet skips
    // them when it refreshes boxes.
    e.object->forceActivationState(e.mover ? DISABLE_DEACTIVATION : ISLAND_SLEEPING);
    // Adding the object gave it a tight box, so the first move has to set a loose one.
    e.loose = false;
}

// Takes the collider out of Bullet but leaves it in the standalone list with its shape, so that
// insertStandalone() can follow directly.
void PhysicsWorld::Impl::removeStandalone(ColliderEntry& e) {
    if (e.object) {
        world.removeCollisionObject(e.object.get());
        e.object.reset();
    }
}

// Registers a collider once; a second call changes nothing. A solid collider joins the body on its
// own object, if one is registered, and anything else becomes standalone.
void PhysicsWorld::Impl::addCollider(Collider& c) {
    if (Access::entry(c)) return;
    ColliderEntry* e = newColliderEntry();
    e->collider = &c;
    // The serial is given once and stays with the component, so a collider that is removed and
    // added again still matches its pairs from the last step. Numbering starts at 1, leaving 0 for
    // none.
    if (!Access::serial(c)) Access::serial(c) = nextSerial++;
    e->serial = Access::serial(c);
    Access::entry(c) = e;
    RigidBody* rb = c.object().getComponent<RigidBody>();
    BodyEntry* body = rb ? Access::entry(*rb) : nullptr;
    if (body && !c.isTrigger && c.shapeParams().kind != Collider::Kind::Controller) {
        e->body = body;
        body->children.push_back(e);
        rebuildBody(*body);
        return;
    }
    e->slot = standalone.size();
    standalone.push_back(e);
    ++standaloneChanges;
    insertStandalone(*e);
}

// Does nothing for a collider without an entry, so detach() and forget() may follow each other.
void PhysicsWorld::Impl::removeCollider(Collider& c) {
    ColliderEntry* e = Access::entry(c);
    if (!e) return;
    Access::entry(c) = nullptr;
    if (BodyEntry* body = e->body) {
        std::erase(body->children, e);
        e->body = nullptr;
        // The rebuild replaces the compound that points to this collider's shape, so it has to
        // come before retire() frees the shape.
        rebuildBody(*body);
    } else {
        removeStandalone(*e);
        // The last entry fills the gap, which spares a search and a shift: removing slot 1 of four
        // moves the entry from slot 3 there. The moved entry's slot must follow, or its own
        // removal would hit the wrong one.
        standalone[e->slot] = standalone.back();
        standalone[e->slot]->slot = e->slot;
        standalone.pop_back();
        ++standaloneChanges;
    }
    retire(e);
}

// Carries the component's settings over to the Bullet body. The compound and the world transform
// must already be set, since the inertia and the kinematic start pose are taken from them.
void PhysicsWorld::Impl::applyBodySettings(BodyEntry& e) {
    RigidBody& rb = *e.rigidBody;
    btRigidBody& b = *e.body;
    btVector3 inertia(0, 0, 0);
    if (rb.isKinematic()) {
        b.setMassProps(0.0f, inertia);
        // Bullet marks a body of zero mass as static, so the static flag is cleared after the mass
        // is set, not before.
        b.setCollisionFlags((b.getCollisionFlags() | btCollisionObject::CF_KINEMATIC_OBJECT) &
                            ~btCollisionObject::CF_STATIC_OBJECT);
        b.setLinearVelocity(btVector3(0, 0, 0));
        b.setAngularVelocity(btVector3(0, 0, 0));
        if (!e.motion) e.motion = std::make_unique<KinematicMotionState>();
        // The pose is filled in before the motion state is attached because Bullet reads it right
        // then, and a stale one would later look like motion.
        e.motion->pose = b.getWorldTransform();
        b.setMotionState(e.motion.get());
    } else {
        // Without children the inertia stays zero, which Bullet takes as a body that contacts
        // cannot turn.
        if (!e.children.empty()) e.compound->calculateLocalInertia(rb.mass(), inertia);
        b.setMotionState(nullptr);
        b.setMassProps(rb.mass(), inertia);
        b.setCollisionFlags(b.getCollisionFlags() & ~(btCollisionObject::CF_KINEMATIC_OBJECT |
                                                      btCollisionObject::CF_STATIC_OBJECT));
    }
    b.updateInertiaTensor();
    // A drag of 0.5 becomes 1 - e^-0.5, about 0.39 of the velocity lost per second.
    b.setDamping(dampingFromDrag(rb.drag()), dampingFromDrag(rb.angularDrag()));
    b.setAngularFactor(rb.freezeRotation() ? 0.0f : 1.0f);
    // Adding a body to the world hands it the world's gravity unless the flag forbids it, so a
    // zero gravity alone would not last. The mass must be set first, since Bullet stores gravity
    // as a force.
    if (rb.useGravity()) {
        b.setFlags(b.getFlags() & ~BT_DISABLE_WORLD_GRAVITY);
        b.setGravity(toBt(gravity));
    } else {
        b.setFlags(b.getFlags() | BT_DISABLE_WORLD_GRAVITY);
        b.setGravity(btVector3(0, 0, 0));
    }
}

// Rebuilds the compound from the current children and puts the body back into the world, creating
// the body on the first call. Velocity and sleep survive the rebuild, so adding or removing a
// collider does not stop a moving body.
void PhysicsWorld::Impl::rebuildBody(BodyEntry& e) {
    RigidBody& rb = *e.rigidBody;
    Pose pose = worldPose(rb.object());
    btVector3 velocity(0, 0, 0), spin(0, 0, 0);
    bool wasSleeping = false;
    if (e.body) {
        // Saved now because applyBodySettings() may zero the velocities and the activation state
        // is forced further down.
        velocity = e.body->getLinearVelocity();
        spin = e.body->getAngularVelocity();
        wasSleeping = e.body->getActivationState() == ISLAND_SLEEPING;
        world.removeRigidBody(e.body.get());
    }
    // The old compound goes before its child shapes are rebuilt. The body still points to it for a
    // moment, which is why it was taken out of the world first.
    e.compound = std::make_unique<btCompoundShape>(true, static_cast<int>(e.children.size()));
    int kept = 0;
    for (ColliderEntry* c : e.children) {
        c->trigger = false;
        c->mover = true;
        if (!buildShape(*c, pose.scale)) continue;  // an empty mesh adds nothing
        c->child = kept++;
        e.compound->addChildShape(c->offset, c->shape.get());
    }
    // Colliders that built no shape stay registered and are retried on the next rebuild.
    for (ColliderEntry* c : e.children)
        if (!c->shape) c->child = -1;
    // Entries without a shape move to the end while the rest keep their order, so children[i] is
    // the compound's child i, as colliderOf() expects. With A, B, C and no shape for B, the list
    // becomes A, C, B with child indices 0, 1 and -1.
    std::stable_partition(e.children.begin(), e.children.end(),
                          [](ColliderEntry* c) { return c->shape != nullptr; });
    e.builtScale = pose.scale;
    if (!e.body) {
        btRigidBody::btRigidBodyConstructionInfo info(rb.mass(), nullptr, e.compound.get());
        info.m_friction = 0.6f;
        info.m_restitution = 0.0f;
        e.body = std::make_unique<btRigidBody>(info);
        e.body->setUserIndex(kBodyEntry);
        e.body->setUserPointer(&e);
        // A new Bullet body starts with the velocities held by the component, among them those
        // removeBody() saved.
        velocity = toBt(Access::pendingVelocity(rb));
        spin = toBt(Access::pendingAngularVelocity(rb));
    } else {
        e.body->setCollisionShape(e.compound.get());
    }
    btTransform t = poseTransform(pose);
    // The pose is set before the settings are applied because a kinematic body copies it into its
    // motion state.
    e.body->setWorldTransform(t);
    e.body->setInterpolationWorldTransform(t);
    applyBodySettings(e);
    // A body of triggers only touches nothing itself: it takes no group.
    int group = e.compound->getNumChildShapes() == 0 ? 0
                : rb.isKinematic()                   ? kGroupMover
                                                     : kGroupDynamic;
    world.addRigidBody(e.body.get(), group, btBroadphaseProxy::AllFilter);
    if (rb.isKinematic()) {
        e.body->forceActivationState(DISABLE_DEACTIVATION);
    } else {
        if (Access::pendingSet(rb)) {
            // Velocities set while it was kinematic start the released body.
            velocity = toBt(Access::pendingVelocity(rb));
            spin = toBt(Access::pendingAngularVelocity(rb));
            Access::pendingSet(rb) = false;
        }
        // The state is forced because Bullet's plain setter does not leave DISABLE_DEACTIVATION,
        // which the body may carry from being kinematic.
        e.body->forceActivationState(ACTIVE_TAG);
        e.body->setLinearVelocity(velocity);
        e.body->setAngularVelocity(spin);
        if (wasSleeping)
            e.body->forceActivationState(ISLAND_SLEEPING);
        else
            e.body->activate(true);
    }
    // The pose just used counts as written by us, or the next sync() would take it for a teleport.
    e.writtenLocalPosition = rb.transform().localPosition;
    e.writtenLocalRotation = rb.transform().localRotation;
    e.written = true;
    e.hasPoses = false;
}

void PhysicsWorld::Impl::addBody(RigidBody& rb) {
    if (Access::entry(rb)) return;
    // The lookup returns a single body per object, and colliders attach through that same lookup,
    // so an extra body could not get any.
    if (rb.object().getComponent<RigidBody>() != &rb) {
        Log::error("physics: '" + rb.object().name +
                   "' has more than one RigidBody; the extra one is ignored");
        return;
    }
    BodyEntry* e = newBodyEntry();
    e->rigidBody = &rb;
    e->slot = bodies.size();
    bodies.push_back(e);
    // Set before the colliders are visited: insertStandalone() looks for this entry to decide that
    // a trigger rides a body.
    Access::entry(rb) = e;
    // Solid colliders on the object join the body; triggers stay separate but now ride it.
    for (const auto& component : rb.object().components()) {
        auto* c = dynamic_cast<Collider*>(component.get());
        ColliderEntry* ce = c ? Access::entry(*c) : nullptr;
        if (!ce) continue;
        // Both kinds leave Bullet first: a solid one gets its shape rebuilt for the compound, a
        // trigger or controller is made anew as a mover.
        removeStandalone(*ce);
        if (!c->isTrigger && ce->params.kind != Collider::Kind::Controller) {
            standalone[ce->slot] = standalone.back();
            standalone[ce->slot]->slot = ce->slot;
            standalone.pop_back();
            ++standaloneChanges;
            ce->body = e;
            e->children.push_back(ce);
        } else {
            insertStandalone(*ce);
        }
    }
    // Called once after the children are gathered, so the compound is not rebuilt for each of
    // them.
    rebuildBody(*e);
}

// Takes the body out and turns its colliders into static ones, keeping the velocities in the
// component for a later addBody().
void PhysicsWorld::Impl::removeBody(RigidBody& rb) {
    BodyEntry* e = Access::entry(rb);
    if (!e) return;
    // Velocities set on a kinematic body wait for its release, so they are not overwritten with
    // the ones Bullet holds for it.
    if (!rb.isKinematic() || !Access::pendingSet(rb)) {
        Access::pendingVelocity(rb) = toGlm(e->body->getLinearVelocity());
        Access::pendingAngularVelocity(rb) = toGlm(e->body->getAngularVelocity());
    }
    world.removeRigidBody(e->body.get());
    // Cleared before the colliders are inserted again; otherwise insertStandalone() would still
    // see a body and make them movers.
    Access::entry(rb) = nullptr;
    bodies[e->slot] = bodies.back();
    bodies[e->slot]->slot = e->slot;
    bodies.pop_back();
    // Its colliders become standalone again; triggers that rode it are re-made as static.
    for (ColliderEntry* ce : e->children) {
        ce->body = nullptr;
        ce->child = -1;
        ce->slot = standalone.size();
        standalone.push_back(ce);
        ++standaloneChanges;
        insertStandalone(*ce);
    }
    retire(e);
    for (const auto& component : rb.object().components()) {
        auto* c = dynamic_cast<Collider*>(component.get());
        ColliderEntry* ce = c ? Access::entry(*c) : nullptr;
        // The former children were just inserted with mover off, so this picks out the triggers
        // that rode the body.
        if (ce && !ce->body && ce->mover && ce->params.kind != Collider::Kind::Controller) {
            removeStandalone(*ce);
            insertStandalone(*ce);
        }
    }
}

// ---- per step ----

void PhysicsWorld::Impl::sync() {
    // Brings Bullet up to date with the scene: poses first, then standalone colliders, then
    // bodies. Regrouping waits until the end because it changes the very lists these loops walk.
    std::vector<Collider*> regroup;  // colliders moving between a body and standalone
    if (poseOrderChanges != standaloneChanges ||
        poseOrderHierarchy != SceneObject::hierarchyChanges()) {
        poseOrder = standalone;
        // The sort compares stored chains, so they must be current before it starts.
        for (ColliderEntry* e : poseOrder) PoseCache::refresh(e->collider->object(), e->chain);
        // Comparing by address gives an arbitrary but consistent order, and that is enough: chains
        // with the same ancestors end up side by side, where PoseCache can share their poses.
        std::sort(
            poseOrder.begin(), poseOrder.end(), [](const ColliderEntry* a, const ColliderEntry* b) {
                return std::lexicographical_compare(
                    a->chain.objects.begin(), a->chain.objects.end(), b->chain.objects.begin(),
                    b->chain.objects.end(), std::less<const SceneObject*>());
            });
        poseOrderChanges = standaloneChanges;
        poseOrderHierarchy = SceneObject::hierarchyChanges();
    }
    {
        PoseCache poses;
        // The pose is stored in the entry because the loop below runs in list order, not in this
        // one. No transform may change in between.
        for (ColliderEntry* e : poseOrder) e->pose = poses.get(e->collider->object(), e->chain);
    }
    for (std::size_t i = 0; i < standalone.size(); ++i) {
        ColliderEntry& e = *standalone[i];
        Collider& c = *e.collider;
        const Pose pose = e.pose;
        bool trigger = c.isTrigger && e.params.kind != Collider::Kind::Controller;
        if (trigger != e.trigger && e.params.kind != Collider::Kind::Controller) {
            RigidBody* rb = c.object().getComponent<RigidBody>();
            if (rb && Access::entry(*rb)) {
                // A solid collider joins its body's compound; handled after this pass.
                regroup.push_back(&c);
                continue;
            }
        }
        // This also catches a collider that had no shape so far: new parameters give it another
        // try.
        if (!(c.shapeParams() == e.params) || trigger != e.trigger ||
            !sameScale(pose.scale, e.scale)) {
            // Shape or trigger flag changed: re-make the collision object (rare).
            removeStandalone(e);
            insertStandalone(e);
            continue;
        }
        if (!e.object) continue;  // nothing to collide with until the shape changes
        // Exact comparison is intended, so a collider that did not move costs nothing further.
        if (pose.position == e.lastPosition && pose.rotation == e.lastRotation) continue;
        placeStandalone(e, pose);
        // A mover gets its exact box at each move; a static collider carried by animation is
        // handled with a loose one.
        if (e.mover)
            world.updateSingleAabb(e.object.get());
        else
            loosenBounds(e);
    }
    for (BodyEntry* be : bodies) {
        BodyEntry& e = *be;
        RigidBody& rb = *e.rigidBody;
        bool changed = false;
        for (ColliderEntry* c : e.children) {
            // A child that became a trigger must leave the compound; adding it again makes it a
            // standalone mover on the same body.
            if (c->collider->isTrigger)
                regroup.push_back(c->collider);
            else if (!(c->collider->shapeParams() == c->params))
                changed = true;
        }
        Pose pose = worldPose(rb.object());
        // The rebuild also places the body at its current pose, so the rest of the loop is not
        // needed.
        if (changed || !sameScale(pose.scale, e.builtScale)) {
            rebuildBody(e);
            continue;
        }
        btTransform t = poseTransform(pose);
        if (rb.isKinematic()) {
            // The pose is just handed over here; Bullet fetches it during the step and works out
            // the velocity that pushes other bodies.
            e.motion->pose = t;
            e.hasPoses = false;
            continue;
        }
        // The local pose is compared, so a moving parent alone is not taken for a teleport.
        const Transform& tr = rb.transform();
        if (e.written && tr.localPosition == e.writtenLocalPosition &&
            tr.localRotation == e.writtenLocalRotation)
            continue;
        // Someone moved the object: teleport the body there.
        e.body->setWorldTransform(t);
        e.body->setInterpolationWorldTransform(t);
        // A sleeping body has to wake up, or it would hang in the air at its new place.
        e.body->activate(true);
        world.updateSingleAabb(e.body.get());
        e.writtenLocalPosition = tr.localPosition;
        e.writtenLocalRotation = tr.localRotation;
        e.written = true;
        e.hasPoses = false;  // a teleport is shown where it lands, not slid to
    }
    // Removing and adding again lets addCollider() choose the side by the current trigger flag;
    // the serial stays, so running trigger pairs carry on.
    for (Collider* c : regroup) {
        removeCollider(*c);
        addCollider(*c);
    }
}

// Copies the simulated poses of awake dynamic bodies into their transforms and shifts the pair of
// poses used for interpolation. Kinematic bodies are skipped because the scene drives them.
void PhysicsWorld::Impl::writeBack() {
    for (BodyEntry* be : bodies) {
        BodyEntry& e = *be;
        if (e.rigidBody->isKinematic()) continue;
        if (!e.body->isActive()) {
            // Asleep: it stays where it is, and so does its picture.
            e.previousPosition = e.currentPosition;
            e.previousRotation = e.currentRotation;
            continue;
        }
        const btTransform& t = e.body->getWorldTransform();
        const glm::vec3 position = toGlm(t.getOrigin());
        const glm::quat rotation = glm::normalize(toGlm(t.getRotation()));
        // The first step after a teleport has no earlier pose, so both ends are set alike and
        // nothing slides. If that step ends at x = 5 and the next at 6, the picture then runs from
        // 5 to 6.
        e.previousPosition = e.hasPoses ? e.currentPosition : position;
        e.previousRotation = e.hasPoses ? e.currentRotation : rotation;
        e.currentPosition = position;
        e.currentRotation = rotation;
        e.hasPoses = true;
        Transform& tr = e.rigidBody->transform();
        tr.setPosition(position);
        tr.setRotation(rotation);
        // Read back after the setters because sync() compares exactly, and the stored local values
        // may differ from the world pose by parent and rounding.
        e.writtenLocalPosition = tr.localPosition;
        e.writtenLocalRotation = tr.localRotation;
        e.written = true;
    }
}

// Skips bodies without interpolation, kinematic ones and those not simulated since they were
// placed. Called with 1 before the fixed steps and with the step fraction after them.
void PhysicsWorld::Impl::showInterpolated(float u) {
    for (BodyEntry* be : bodies) {
        BodyEntry& e = *be;
        RigidBody& rb = *e.rigidBody;
        if (!rb.interpolate || rb.isKinematic() || !e.hasPoses) continue;
        Transform& tr = rb.transform();
        // Moved by someone since we placed it: the next step teleports the body there.
        if (!e.written || tr.localPosition != e.writtenLocalPosition ||
            tr.localRotation != e.writtenLocalRotation)
            continue;
        tr.setPosition(glm::mix(e.previousPosition, e.currentPosition, u));
        tr.setRotation(glm::normalize(glm::slerp(e.previousRotation, e.currentRotation, u)));
        // The shown pose is recorded as ours too; without this the next sync() would move the body
        // to the blended pose as if someone had teleported it.
        e.writtenLocalPosition = tr.localPosition;
        e.writtenLocalRotation = tr.localRotation;
    }
}

// Turns this step's contacts into sorted pairs, compares them with the last step's, and calls the
// handlers last, when the lists are complete.
void PhysicsWorld::Impl::dispatchEvents() {
    std::vector<PairRecord> triggers, collisions;
    int manifolds = dispatcher.getNumManifolds();
    for (int i = 0; i < manifolds; ++i) {
        btPersistentManifold* m = dispatcher.getManifoldByIndexInternal(i);
        const btCollisionObject* o0 = m->getBody0();
        const btCollisionObject* o1 = m->getBody1();
        const btManifoldPoint* touching = nullptr;
        // Bullet also keeps points that are close but apart, so at least one within kTouchDistance
        // is required; the first one found decides.
        for (int j = 0; j < m->getNumContacts(); ++j)
            if (m->getContactPoint(j).getDistance() <= kTouchDistance) {
                touching = &m->getContactPoint(j);
                break;
            }
        if (!touching) continue;
        Collider* a = colliderOf(o0, touching->m_index0);
        Collider* b = colliderOf(o1, touching->m_index1);
        if (!a || !b || a == b) continue;
        ColliderEntry* ea = Access::entry(*a);
        ColliderEntry* eb = Access::entry(*b);
        if (!ea || !eb) continue;
        // Layers are tested again because a pair can have entered the broadphase before the layer
        // matrix was changed.
        if (!layersCollide(a->object().layer(), b->object().layer())) continue;
        PairRecord r{ea->serial, eb->serial, a, b};
        // Bullet may list the two objects either way round. Ordering by serial gives each pair a
        // single form: 7 and 3 become 3 and 7, with the colliders swapped along.
        if (r.first > r.second) std::swap(r.first, r.second), std::swap(r.a, r.b);
        // Solid pairs are reported only if a non-kinematic body takes part; a trigger on either
        // side suffices for a trigger pair.
        bool dynamic = (ea->body && !ea->body->rigidBody->isKinematic()) ||
                       (eb->body && !eb->body->rigidBody->isKinematic());
        if (ea->trigger || eb->trigger)
            triggers.push_back(r);
        else if (dynamic)
            collisions.push_back(r);
    }
    // The same two colliders can show up in several manifolds. Sorting puts equal pairs next to
    // each other, which unique() needs, and prepares the merge and the binary search.
    auto tidy = [](std::vector<PairRecord>& v) {
        std::sort(v.begin(), v.end());
        v.erase(std::unique(v.begin(), v.end()), v.end());
    };
    tidy(triggers);
    tidy(collisions);

    enum class Event { Enter, Stay, Exit, Collision };
    struct Pending {
        Event event;
        Collider* a;
        Collider* b;
    };
    std::vector<Pending> events;
    // Both lists are sorted by serial, so one merge pass finds enters, stays and exits.
    std::size_t i = 0, j = 0;
    // Suppose the last step had (1,2) and (3,4), and this one has (1,2) and (5,6). The merge
    // yields Stay for (1,2), Exit for (3,4) and Enter for (5,6).
    while (i < triggers.size() || j < triggerPairs.size()) {
        if (j == triggerPairs.size() || (i < triggers.size() && triggers[i] < triggerPairs[j])) {
            events.push_back({Event::Enter, triggers[i].a, triggers[i].b});
            ++i;
        } else if (i == triggers.size() || triggerPairs[j] < triggers[i]) {
            events.push_back({Event::Exit, triggerPairs[j].a, triggerPairs[j].b});
            ++j;
        } else {
            events.push_back({Event::Stay, triggers[i].a, triggers[i].b});
            ++i, ++j;
        }
    }
    // A collision is reported when it begins and not while it lasts, so pairs known from the last
    // step are dropped.
    for (const PairRecord& r : collisions)
        if (!std::binary_search(collisionPairs.begin(), collisionPairs.end(), r))
            events.push_back({Event::Collision, r.a, r.b});
    // Stored before any handler runs, so a forget() made from a handler prunes the lists the next
    // step will use.
    triggerPairs = std::move(triggers);
    collisionPairs = std::move(collisions);

    // Each event goes to both objects in turn, and each side is given the other's collider.
    for (const Pending& ev : events) {
        for (int side = 0; side < 2; ++side) {
            Collider& self = side == 0 ? *ev.a : *ev.b;
            Collider& other = side == 0 ? *ev.b : *ev.a;
            forEachLiveBehaviour(self.object(), [&](Behaviour& b) {
                switch (ev.event) {
                    case Event::Enter:
                        b.onTriggerEnter(other);
                        break;
                    case Event::Stay:
                        b.onTriggerStay(other);
                        break;
                    case Event::Exit:
                        b.onTriggerExit(other);
                        break;
                    case Event::Collision:
                        b.onCollisionEnter(other);
                        break;
                }
            });
        }
    }
}

// ---- PhysicsWorld ----

PhysicsWorld::PhysicsWorld() : impl_(std::make_unique<Impl>()) {}
// Defined here, where Impl is complete, because the unique_ptr has to delete it.
PhysicsWorld::~PhysicsWorld() = default;

void PhysicsWorld::beginFrame(float) {
    // Fixed steps see and move the simulated poses...
    impl_->showInterpolated(1.0f);
}

// A fraction of 0.25 shows a body a quarter of the way from the previous pose to the last one, so
// the picture trails the simulation by less than a step.
void PhysicsWorld::afterFixedSteps() {
    // ...update, late update and the renderer see the smooth ones.
    impl_->showInterpolated(Engine::current().fixedStepFraction());
}

// The order matters: scene changes go in before the simulation, and poses are written back before
// the callbacks, so handlers read where things ended up.
void PhysicsWorld::fixedStep(float step) {
    if (step <= 0.0f) return;
    impl_->sync();
    // Zero substeps makes Bullet advance once by exactly this step, without its own time
    // accumulator; the caller already supplies fixed steps.
    impl_->world.stepSimulation(step, 0, step);
    impl_->writeBack();
    impl_->dispatchEvents();
}

glm::vec3 PhysicsWorld::gravity() const {
    return impl_->gravity;
}

void PhysicsWorld::setGravity(const glm::vec3& g) {
    impl_->gravity = g;
    impl_->world.setGravity(toBt(g));
    // Bullet passes a new gravity on to active bodies only. This loop reaches the sleeping ones as
    // well and wakes them, so that a resting body responds.
    for (BodyEntry* e : impl_->bodies)
        if (e->rigidBody->useGravity() && !e->rigidBody->isKinematic()) {
            e->body->setGravity(toBt(g));
            e->body->activate(true);
        }
}

void PhysicsWorld::setLayerCollision(int a, int b, bool collide) {
    if (a < 0 || a > 31 || b < 0 || b > 31) {
        Log::error("setLayerCollision: layers " + std::to_string(a) + " and " + std::to_string(b) +
                   " must be within 0..31");
        return;
    }
    // The matrix is kept symmetric, so layersCollide() gives the same answer in either order. For
    // layers 3 and 5, bit 5 changes in row 3 and bit 3 in row 5.
    auto set = [&](int x, int y) {
        auto& row = impl_->layerMatrix[static_cast<std::size_t>(x)];
        row = collide ? (row | layerBit(y)) : (row & ~layerBit(y));
    };
    set(a, b);
    set(b, a);
}

// Layers outside 0..31 give false here, ahead of layersCollide(), which would wrap them around
// with its mask.
bool PhysicsWorld::layerCollision(int a, int b) const {
    if (a < 0 || a > 31 || b < 0 || b > 31) return false;
    return impl_->layersCollide(a, b);
}

std::size_t PhysicsWorld::colliderCount() const {
    // Known colliders include those switched off or on inactive objects.
    return static_cast<std::size_t>(
        std::count_if(impl_->knownColliders.begin(), impl_->knownColliders.end(),
                      [](Collider* c) { return Access::entry(*c) != nullptr; }));
}
std::size_t PhysicsWorld::bodyCount() const {
    return impl_->bodies.size();
}

// Lets queries see transforms moved since the last step without simulating anything.
void PhysicsWorld::syncTransforms() {
    impl_->sync();
}

void PhysicsWorld::attach(Collider& c) {
    remember(c);
    impl_->addCollider(c);
}

// Makes the collider known without putting it into Bullet; the destructor uses this set to clear
// the component's pointers.
void PhysicsWorld::remember(Collider& c) {
    Access::world(c) = this;
    impl_->knownColliders.insert(&c);
}

// The collider stays known and its pairs are kept, so the next step finds them missing and reports
// the exits.
void PhysicsWorld::detach(Collider& c) {
    impl_->removeCollider(c);
}

void PhysicsWorld::forget(Collider& c) {
    impl_->removeCollider(c);
    impl_->knownColliders.erase(&c);
    Access::world(c) = nullptr;
    // A destroyed collider leaves its pairs without callbacks; the survivors would only get
    // a reference to a dead object.
    auto gone = [&](const PairRecord& r) { return r.a == &c || r.b == &c; };
    // Erasing keeps the remaining pairs in order, which the merge and binary search in
    // dispatchEvents() depend on.
    std::erase_if(impl_->triggerPairs, gone);
    std::erase_if(impl_->collisionPairs, gone);
}

void PhysicsWorld::attach(RigidBody& b) {
    Access::world(b) = this;
    impl_->knownBodies.insert(&b);
    impl_->addBody(b);
}

// The body stays known, and its velocities are saved for the next attach.
void PhysicsWorld::detach(RigidBody& b) {
    impl_->removeBody(b);
}

void PhysicsWorld::forget(RigidBody& b) {
    impl_->removeBody(b);
    impl_->knownBodies.erase(&b);
    Access::world(b) = nullptr;
}

// ---- queries ----

namespace {

// The acceptance rule shared by all four queries. Bullet calls it per candidate before testing the
// shape, so refused objects cost little.
struct QueryFilter {
    const PhysicsWorld::Impl* impl;
    std::uint32_t mask;
    bool triggers;
    bool accepts(const btCollisionObject* o) const {
        const SceneObject* obj = impl->objectOf(o);
        if (!obj || !(mask & layerBit(obj->layer()))) return false;
        // A body with an empty compound has nothing to hit, so it is skipped.
        if (o->getUserIndex() == kBodyEntry &&
            static_cast<const BodyEntry*>(o->getUserPointer())->compound->getNumChildShapes() == 0)
            return false;
        return triggers || !impl->isTriggerObject(o);
    }
};

// Serves two kinds of ray. For the closest hit, each result shortens the ray; when collecting all,
// the ray keeps its full length and each collider keeps its nearest hit.
struct RayCollector : btCollisionWorld::RayResultCallback {
    QueryFilter filter;
    btVector3 from, to;
    bool all = false;
    std::unordered_map<Collider*, RaycastHit> nearest;  // per collider, when collecting all
    RaycastHit best;
    bool found = false;

    bool needsCollision(btBroadphaseProxy* proxy) const override {
        return filter.accepts(static_cast<const btCollisionObject*>(proxy->m_clientObject));
    }
    btScalar addSingleResult(btCollisionWorld::LocalRayResult& r,
                             bool normalInWorldSpace) override {
        const btCollisionObject* o = r.m_collisionObject;
        int child = r.m_localShapeInfo ? r.m_localShapeInfo->m_triangleIndex : -1;
        Collider* c = filter.impl->colliderOf(o, child);
        // Returning the current fraction leaves the ray as long as it was, as though this hit had
        // not occurred.
        if (!c) return m_closestHitFraction;
        if (const btCollisionShape* s = filter.impl->shapeOf(*c))
            if (s->isConvex() && insideConvex(s, filter.impl->shapeTransform(*c), from))
                return m_closestHitFraction;
        btVector3 n = normalInWorldSpace ? r.m_hitNormalLocal
                                         : o->getWorldTransform().getBasis() * r.m_hitNormalLocal;
        // The length is checked because normalizing a zero vector would divide by zero.
        if (n.length2() > 0) n.normalize();
        RaycastHit hit;
        hit.collider = c;
        hit.object = &c->object();
        btVector3 p;
        p.setInterpolate3(from, to, r.m_hitFraction);
        hit.point = toGlm(p);
        hit.normal = toGlm(n);
        // The fraction counts from start to end: 0.25 along a 20 m ray is 5 m.
        hit.distance = r.m_hitFraction * (to - from).length();
        if (all) {
            // A mesh can report several triangles along one ray, hence one entry per collider with
            // the smallest distance.
            auto it = nearest.find(c);
            if (it == nearest.end() || it->second.distance > hit.distance) nearest[c] = hit;
            return m_closestHitFraction;  // keep going
        }
        // The shorter fraction tells Bullet to ignore whatever lies beyond this hit.
        m_closestHitFraction = r.m_hitFraction;
        m_collisionObject = o;
        best = hit;
        found = true;
        return r.m_hitFraction;
    }
};

// Checks and normalizes a query direction. The comparisons are negated so that NaN fails them too.
// A distance that is not positive quietly means no hit, and an infinite one is cut to
// kMaxQueryDistance.
bool validRay(const char* what, const glm::vec3& direction, float& maxDistance, glm::vec3& unit) {
    float len = glm::length(direction);
    if (!(len > 1e-12f) || !std::isfinite(len)) {
        Log::error(std::string(what) + ": direction has no length");
        return false;
    }
    if (!(maxDistance > 0.0f)) return false;
    maxDistance = std::min(maxDistance, kMaxQueryDistance);
    unit = direction / len;
    return true;
}

}  // namespace

std::optional<RaycastHit> PhysicsWorld::raycast(const glm::vec3& origin, const glm::vec3& direction,
                                                float maxDistance, std::uint32_t layerMask,
                                                bool includeTriggers) const {
    glm::vec3 unit;
    if (!validRay("raycast", direction, maxDistance, unit)) return std::nullopt;
    RayCollector cb;
    cb.filter = {impl_.get(), layerMask, includeTriggers};
    cb.from = toBt(origin);
    cb.to = toBt(origin + unit * maxDistance);
    // Tests the poses Bullet holds, so a transform changed since the last sync() is not seen yet.
    impl_->world.rayTest(cb.from, cb.to, cb);
    if (!cb.found) return std::nullopt;
    return cb.best;
}

std::vector<RaycastHit> PhysicsWorld::raycastAll(const glm::vec3& origin,
                                                 const glm::vec3& direction, float maxDistance,
                                                 std::uint32_t layerMask,
                                                 bool includeTriggers) const {
    glm::vec3 unit;
    if (!validRay("raycastAll", direction, maxDistance, unit)) return {};
    RayCollector cb;
    cb.all = true;
    cb.filter = {impl_.get(), layerMask, includeTriggers};
    cb.from = toBt(origin);
    cb.to = toBt(origin + unit * maxDistance);
    impl_->world.rayTest(cb.from, cb.to, cb);
    std::vector<RaycastHit> out;
    out.reserve(cb.nearest.size());
    for (auto& [c, hit] : cb.nearest) out.push_back(hit);
    // The map has no useful order, so the hits are sorted nearest first.
    std::sort(out.begin(), out.end(),
              [](const RaycastHit& a, const RaycastHit& b) { return a.distance < b.distance; });
    return out;
}

// Sweeps a sphere along the ray and returns the first contact. The distance is how far the centre
// travels, not how far away the contact point is.
std::optional<RaycastHit> PhysicsWorld::sphereCast(const glm::vec3& origin, float radius,
                                                   const glm::vec3& direction, float maxDistance,
                                                   std::uint32_t layerMask,
                                                   bool includeTriggers) const {
    glm::vec3 unit;
    if (!validRay("sphereCast", direction, maxDistance, unit)) return std::nullopt;
    if (!(radius > 0.0f)) {
        Log::error("sphereCast: radius must be above 0");
        return std::nullopt;
    }
    struct Sweep : btCollisionWorld::ConvexResultCallback {
        QueryFilter filter;
        RaycastHit best;
        bool found = false;
        float length = 0;
        bool needsCollision(btBroadphaseProxy* proxy) const override {
            return filter.accepts(static_cast<const btCollisionObject*>(proxy->m_clientObject));
        }
        btScalar addSingleResult(btCollisionWorld::LocalConvexResult& r,
                                 bool normalInWorldSpace) override {
            int child = r.m_localShapeInfo ? r.m_localShapeInfo->m_triangleIndex : -1;
            Collider* c = filter.impl->colliderOf(r.m_hitCollisionObject, child);
            if (!c) return m_closestHitFraction;
            btVector3 n =
                normalInWorldSpace
                    ? r.m_hitNormalLocal
                    : r.m_hitCollisionObject->getWorldTransform().getBasis() * r.m_hitNormalLocal;
            if (n.length2() > 0) n.normalize();
            m_closestHitFraction = r.m_hitFraction;
            // Despite its name, the hit point of a convex sweep comes in world space, so it is
            // used as it is. A fraction of 0.3 on a 10 m sweep gives a distance of 3.
            best = {c, &c->object(), toGlm(r.m_hitPointLocal), toGlm(n), r.m_hitFraction * length};
            found = true;
            return r.m_hitFraction;
        }
    } cb;
    cb.filter = {impl_.get(), layerMask, includeTriggers};
    cb.length = maxDistance;
    btSphereShape sphere(radius);
    btTransform from(btQuaternion::getIdentity(), toBt(origin));
    btTransform to(btQuaternion::getIdentity(), toBt(origin + unit * maxDistance));
    impl_->world.convexSweepTest(&sphere, from, to, cb);
    if (!cb.found) return std::nullopt;
    return cb.best;
}

// Tests a temporary sphere against the world and lists each touched collider once, in no
// particular order. A radius that is not above zero gives an empty list.
std::vector<Collider*> PhysicsWorld::overlapSphere(const glm::vec3& center, float radius,
                                                   std::uint32_t layerMask,
                                                   bool includeTriggers) const {
    if (!(radius > 0.0f)) return {};
    struct Overlap : btCollisionWorld::ContactResultCallback {
        QueryFilter filter;
        const btCollisionObject* probe = nullptr;
        std::vector<Collider*> found;
        bool needsCollision(btBroadphaseProxy* proxy) const override {
            return filter.accepts(static_cast<const btCollisionObject*>(proxy->m_clientObject));
        }
        btScalar addSingleResult(btManifoldPoint&, const btCollisionObjectWrapper* w0, int, int i0,
                                 const btCollisionObjectWrapper* w1, int, int i1) override {
            // Bullet may pass the sphere on either side, so the other object and its child index
            // are chosen by comparing with the probe.
            bool firstIsProbe = w0->getCollisionObject() == probe;
            const btCollisionObject* other =
                firstIsProbe ? w1->getCollisionObject() : w0->getCollisionObject();
            Collider* c = filter.impl->colliderOf(other, firstIsProbe ? i1 : i0);
            if (c && std::find(found.begin(), found.end(), c) == found.end()) found.push_back(c);
            return 0;
        }
    } cb;
    cb.filter = {impl_.get(), layerMask, includeTriggers};
    btSphereShape sphere(radius);
    // The probe is never added to the world, so it leaves no pairs or events behind and can live
    // on the stack.
    btCollisionObject probe;
    probe.setCollisionShape(&sphere);
    probe.setWorldTransform(btTransform(btQuaternion::getIdentity(), toBt(center)));
    cb.probe = &probe;
    impl_->world.contactTest(&probe, cb);
    return cb.found;
}

}  // namespace engine
