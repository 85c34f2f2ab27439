/*
 * Derives world poses from local position, rotation and scale along the parent chain, and edits
 * the tree that forms this chain. Points go through the cached world matrices, while rotation and
 * scale are combined separately from the local values, so directions ignore scale. World setters
 * convert into the parent's space and write only local fields; the next localToWorld call finds
 * the change by comparison. Reparenting and sibling moves work directly on the parents' child
 * lists, which own the objects.
 */
#define GLM_ENABLE_EXPERIMENTAL
#include "platform/engine/core/Transform.h"

#include <algorithm>
#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtx/quaternion.hpp>

#include "platform/engine/core/Log.h"
#include "platform/engine/core/Scene.h"
#include "platform/engine/core/SceneObject.h"

namespace engine {

glm::quat Transform::fromEuler(const glm::vec3& d) {
    glm::vec3 r = glm::radians(d);
    // The rightmost factor acts first: roll about Z, then pitch about X, then yaw about Y.
    return glm::angleAxis(r.y, glm::vec3(0, 1, 0)) * glm::angleAxis(r.x, glm::vec3(1, 0, 0)) *
           glm::angleAxis(r.z, glm::vec3(0, 0, 1));
}

glm::vec3 Transform::toEuler(const glm::quat& q) {
    // Inverse of fromEuler (Y * X * Z); angles wrapped into [0, 360).
    glm::mat3 m = glm::mat3_cast(glm::normalize(q));
    // In Y * X * Z, column 2, row 1 holds -sin(x). Rounding can push it slightly past 1, where
    // asin would return NaN, hence the clamp.
    float sx = -m[2][1];
    sx = glm::clamp(sx, -1.0f, 1.0f);
    float x = std::asin(sx);
    float y, z;
    if (std::abs(sx) < 0.9999f) {
        y = std::atan2(m[2][0], m[2][2]);
        z = std::atan2(m[0][1], m[1][1]);
    } else {
        // Near a pitch of 90 degrees up or down, yaw and roll turn about the same axis and the
        // terms used above shrink towards zero. Roll is fixed at 0 and yaw takes the whole turn.
        y = std::atan2(-m[0][2], m[0][0]);
        z = 0.0f;
    }
    glm::vec3 deg = glm::degrees(glm::vec3(x, y, z));
    for (int i = 0; i < 3; ++i) {
        deg[i] = std::fmod(deg[i], 360.0f);
        // fmod keeps the sign, so -30 is still -30 here and becomes 330.
        if (deg[i] < 0) deg[i] += 360.0f;
    }
    return deg;
}

glm::mat4 Transform::localMatrix() const {
    glm::mat4 m = glm::translate(glm::mat4(1.0f), localPosition) * glm::mat4_cast(localRotation);
    return glm::scale(m, localScale);
}

namespace {
// Counts computations and hands out versions.
std::uint64_t worldComputations = 0;
}  // namespace

std::uint64_t Transform::worldMatrixComputations() {
    return worldComputations;
}

// The reference points into this transform's cache, so a later call that recomputes the matrix
// changes what an earlier caller sees.
const glm::mat4& Transform::localToWorld() const {
    const SceneObject* p = owner_->parent();
    const Transform* parent = p ? &p->transform() : nullptr;
    // Ancestors first: each brings its own cache up to date, so siblings share the work.
    const glm::mat4* parentMatrix = parent ? &parent->localToWorld() : nullptr;
    WorldCache& c = world_;
    // A parent that was recomputed has a new version, so its children miss here even when their
    // own values are unchanged: a parent going from version 5 to 6 no longer matches a stored 5.
    if (c.version != 0 && c.parent == parent &&
        (!parent || c.parentVersion == parent->world_.version) && c.position == localPosition &&
        c.rotation == localRotation && c.scale == localScale)
        return c.matrix;
    c.matrix = parentMatrix ? *parentMatrix * localMatrix() : localMatrix();
    c.position = localPosition;
    c.rotation = localRotation;
    c.scale = localScale;
    c.parent = parent;
    c.parentVersion = parent ? parent->world_.version : 0;
    // Incremented before use, so the first version is 1 and 0 stays free to mean an empty cache.
    c.version = ++worldComputations;
    return c.matrix;
}

glm::mat4 Transform::worldToLocal() const {
    // Inverted afresh on each call. The inverse exists only while no scale component up the chain
    // is zero.
    return glm::inverse(localToWorld());
}

glm::vec3 Transform::position() const {
    // Only the parent's matrix is needed, so this object's own matrix is not computed here.
    if (!owner_->parent()) return localPosition;
    return owner_->parent()->transform().transformPoint(localPosition);
}

void Transform::setPosition(const glm::vec3& world) {
    localPosition =
        owner_->parent() ? owner_->parent()->transform().inverseTransformPoint(world) : world;
}

glm::quat Transform::rotation() const {
    glm::quat q = localRotation;
    // Each ancestor multiplies from the left, giving grandparent * parent * local.
    for (const SceneObject* p = owner_->parent(); p; p = p->parent())
        q = p->transform().localRotation * q;
    return q;
}

void Transform::setRotation(const glm::quat& world) {
    // World rotation is parent * local, so local is inverse(parent) * world.
    localRotation =
        owner_->parent() ? glm::inverse(owner_->parent()->transform().rotation()) * world : world;
}

glm::vec3 Transform::localEulerAngles() const {
    return toEuler(localRotation);
}
void Transform::setLocalEulerAngles(const glm::vec3& d) {
    localRotation = fromEuler(d);
}
glm::vec3 Transform::eulerAngles() const {
    return toEuler(rotation());
}
void Transform::setEulerAngles(const glm::vec3& d) {
    setRotation(fromEuler(d));
}

// Multiplies scales per component: (2, 1, 1) under (1, 3, 1) gives (2, 3, 1). Rotations between
// unequal scales are not accounted for, so the result is then an approximation.
glm::vec3 Transform::lossyScale() const {
    glm::vec3 s = localScale;
    for (const SceneObject* p = owner_->parent(); p; p = p->parent())
        s *= p->transform().localScale;
    return s;
}

glm::vec3 Transform::forward() const {
    return rotation() * glm::vec3(0, 0, -1);
}
glm::vec3 Transform::right() const {
    return rotation() * glm::vec3(1, 0, 0);
}
glm::vec3 Transform::up() const {
    return rotation() * glm::vec3(0, 1, 0);
}

glm::vec3 Transform::transformPoint(const glm::vec3& p) const {
    return glm::vec3(localToWorld() * glm::vec4(p, 1.0f));
}
glm::vec3 Transform::inverseTransformPoint(const glm::vec3& p) const {
    return glm::vec3(worldToLocal() * glm::vec4(p, 1.0f));
}
glm::vec3 Transform::transformDirection(const glm::vec3& d) const {
    // Applies neither translation nor scale, so the vector keeps its length.
    return rotation() * d;
}
glm::vec3 Transform::inverseTransformDirection(const glm::vec3& d) const {
    return glm::inverse(rotation()) * d;
}

void Transform::translate(const glm::vec3& delta, Space space) {
    // A Self delta is turned but not scaled, so it covers the same world distance under a scaled
    // parent.
    glm::vec3 worldDelta = space == Space::Self ? transformDirection(delta) : delta;
    setPosition(position() + worldDelta);
}

void Transform::rotate(const glm::vec3& degrees, Space space) {
    glm::quat q = fromEuler(degrees);
    if (space == Space::Self)
        localRotation = glm::normalize(localRotation * q);
    else
        setRotation(glm::normalize(q * rotation()));
}

void Transform::rotateAround(const glm::vec3& point, const glm::vec3& axis, float degrees) {
    glm::quat q = glm::angleAxis(glm::radians(degrees), glm::normalize(axis));
    // Swings the offset from the point, then turns the object by the same amount. With the point
    // at the origin, (1, 0, 0) turned 90 degrees about +Y lands at (0, 0, -1). The axis must not
    // have zero length.
    setPosition(point + q * (position() - point));
    setRotation(glm::normalize(q * rotation()));
}

void Transform::lookAt(const glm::vec3& target, const glm::vec3& worldUp) {
    glm::vec3 dir = target - position();
    // Closer than about a millionth of a unit there is no usable direction, so the rotation is
    // kept.
    if (glm::dot(dir, dir) < 1e-12f) return;
    dir = glm::normalize(dir);
    glm::vec3 up = worldUp;
    // An up vector nearly parallel to the view direction cannot fix the roll. With the default up,
    // this covers looking straight up or down.
    if (std::abs(glm::dot(dir, glm::normalize(up))) > 0.9999f) up = glm::vec3(0, 0, 1);
    setRotation(glm::quatLookAt(dir, up));
}

Transform* Transform::parent() const {
    return owner_->parent() ? &owner_->parent()->transform() : nullptr;
}

std::size_t Transform::childCount() const {
    return owner_->children().size();
}
Transform& Transform::child(std::size_t index) const {
    // at() throws std::out_of_range for a bad index.
    return owner_->children().at(index)->transform();
}

std::size_t Transform::siblingIndex() const {
    SceneObject* p = owner_->parent();
    if (!p) return 0;
    const auto& siblings = p->children();
    for (std::size_t i = 0; i < siblings.size(); ++i)
        if (siblings[i].get() == owner_) return i;
    return 0;
}

void Transform::setSiblingIndex(std::size_t index) {
    SceneObject* p = owner_->parent();
    if (!p) return;
    auto& siblings = p->children_;
    std::size_t from = siblingIndex();
    // The list holds at least this object, so size() - 1 cannot wrap around.
    index = std::min(index, siblings.size() - 1);
    if (index == from) return;
    p->touchTree();
    auto at = siblings.begin();
    // Rotating only the span between both places keeps the others in order. In A B C D, moving D
    // to 1 gives A D B C; moving A to 2 gives B C A D.
    if (index < from)
        std::rotate(at + static_cast<std::ptrdiff_t>(index), at + static_cast<std::ptrdiff_t>(from),
                    at + static_cast<std::ptrdiff_t>(from) + 1);
    else
        std::rotate(at + static_cast<std::ptrdiff_t>(from),
                    at + static_cast<std::ptrdiff_t>(from) + 1,
                    at + static_cast<std::ptrdiff_t>(index) + 1);
}

void Transform::setAsLastSibling() {
    if (SceneObject* p = owner_->parent()) setSiblingIndex(p->children().size() - 1);
}

Transform* Transform::find(std::string_view path) const {
    SceneObject* o = owner_->find(path);
    return o ? &o->transform() : nullptr;
}

Transform& Transform::root() {
    SceneObject* o = owner_;
    while (o->parent()) o = o->parent();
    return o->transform();
}

// The walk starts at this object, so a transform counts as a child of itself.
bool Transform::isChildOf(const Transform& ancestor) const {
    for (const SceneObject* o = owner_; o; o = o->parent())
        if (o == &ancestor.object()) return true;
    return false;
}

void Transform::setParent(Transform* newParent, bool worldPositionStays) {
    SceneObject& self = *owner_;
    SceneObject* target = newParent ? &newParent->object() : nullptr;
    if (target == self.parent()) return;
    // Starts at the target itself, so parenting an object to itself is refused too. A cycle would
    // make the walks up the parent chain endless.
    for (SceneObject* o = target; o; o = o->parent())
        if (o == &self) {
            Log::error("setParent: '" + self.name +
                       "' cannot become a child of its own descendant");
            return;
        }
    // Read before the move, while the old parent chain still defines the world pose.
    glm::vec3 wp = position();
    glm::quat wr = rotation();
    glm::vec3 ws = lossyScale();

    std::unique_ptr<SceneObject> owned;
    if (SceneObject* old = self.parent()) {
        auto& siblings = old->children_;
        for (auto it = siblings.begin(); it != siblings.end(); ++it)
            if (it->get() == &self) {
                // Ownership is taken out first, since erasing a filled slot would destroy the
                // object.
                owned = std::move(*it);
                siblings.erase(it);
                break;
            }
    } else if (self.scene_) {
        owned = self.scene_->detachRoot(self);
    }
    // Without ownership there is nothing to hand over, and parent and pose are still untouched.
    if (!owned) return;
    // Must come before parent_ is overwritten, while the old parent can still be reached.
    if (SceneObject* old = self.parent()) old->touchTree();
    self.parent_ = target;
    ++SceneObject::hierarchyChanges_;
    if (target) target->touchTree();
    Scene* destination = target ? target->scene_ : self.scene_;
    if (target) {
        target->children_.push_back(std::move(owned));
    } else {
        destination->adoptRoot(std::move(owned));
    }
    // A subtree moved between scenes follows its new scene.
    if (self.scene_ != destination) self.setSceneRecursively(destination);

    if (worldPositionStays) {
        // parent_ already names the new parent, so these setters convert into its space. Without
        // this block the local values stay and the world pose may jump.
        setPosition(wp);
        setRotation(wr);
        glm::vec3 ps = target ? target->transform().lossyScale() : glm::vec3(1.0f);
        // A world scale of 6 under a parent scale of 2 becomes 3. A zero parent component cannot
        // be divided out, so the world value is used as it is.
        localScale = glm::vec3(ps.x != 0 ? ws.x / ps.x : ws.x, ps.y != 0 ? ws.y / ps.y : ws.y,
                               ps.z != 0 ? ws.z / ps.z : ws.z);
    }
    // A root has no parent to switch it off, so it is refreshed as if under an active one.
    self.refreshActive(target ? target->activeInHierarchy() : true);
}

}  // namespace engine
