/*
 * Computes UI rectangles lazily from anchors, pivot and sizeDelta. Queries go through sync(),
 * which settles the ancestors first, derives this size from the parent's and shifts localPosition
 * when the anchor point has moved. A root overlay canvas ends that recursion by taking its size
 * and pose from the screen. Component lookups are cached in links_, and an open Pass limits each
 * rectangle to one sync. Ray casts use a parallel set of matrices in which hitScale replaces the
 * Transform's scale.
 */
#include "platform/engine/ui/RectTransform.h"

#include <cmath>
#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/quaternion.hpp>
#include <glm/mat4x4.hpp>

#include "platform/engine/core/SceneObject.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/engine/ui/CanvasGroup.h"
#include "platform/engine/ui/Graphic.h"
#include "platform/engine/ui/RectMask2D.h"

namespace engine {

namespace {

UiRect rectOf(glm::vec2 size, glm::vec2 pivot) {
    return {-pivot.x * size.x, -pivot.y * size.y, size.x, size.y};
}

void driveCanvas(RectTransform& rt, Canvas& canvas) {
    if (!canvas.isOverlay()) return;  // a world canvas is placed by the scene
    float s = canvas.scaleFactor();
    rt.sizeDelta = canvas.size();
    rt.pivot = {0.5f, 0.5f};
    rt.anchorMin = rt.anchorMax = {0.5f, 0.5f};
    Transform& t = rt.object().transform();
    // The canvas size is in canvas units and s turns it into pixels: 1000 x 500 units at scale 2
    // put the centre at (1000, 500).
    glm::vec3 centre(rt.sizeDelta.x * s * 0.5f, rt.sizeDelta.y * s * 0.5f, 0.0f);
    if (!t.parent()) {
        t.localPosition = centre;
        t.localRotation = glm::quat(1.0f, 0.0f, 0.0f, 0.0f);
        t.localScale = glm::vec3(s);
        return;
    }
    // Under a non-UI parent: the world pose must still be the screen's.
    t.setPosition(centre);
    t.setRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
    // Dividing by the parent's scale cancels it: s = 2 under a parent scaled by 4 gives a local
    // scale of 0.5. A parent scale near zero counts as 1 to avoid dividing by it.
    glm::vec3 ps = t.parent()->lossyScale();
    auto safe = [](float v) { return std::abs(v) > 1e-12f ? v : 1.0f; };
    t.localScale = glm::vec3(s / safe(ps.x), s / safe(ps.y), s / safe(ps.z));
}

}  // namespace

RectTransform::Pass::Pass() {
    // Only the outermost pass takes a new number; nested ones share it, so rectangles already
    // synced are not synced again.
    if (passDepth_++ == 0) ++pass_;
}

RectTransform::Pass::~Pass() {
    --passDepth_;
}

RectTransform& RectTransform::of(SceneObject& object) {
    if (auto* r = object.getComponent<RectTransform>()) return *r;
    return object.addComponent<RectTransform>();
}

const RectTransform::Links& RectTransform::links() const {
    const SceneObject& o = object();
    const SceneObject* p = o.parent();
    std::size_t own = o.components().size();
    std::size_t theirs = p ? p->components().size() : 0;
    Links& l = links_;
    // The parent pointer and both component counts form the cache key. The initial counts of -1
    // match no real object, which forces the first lookup.
    if (l.parent == p && l.ownCount == own && l.parentCount == theirs) return l;
    l.parent = p;
    l.ownCount = own;
    l.parentCount = theirs;
    l.parentRect = p ? p->getComponent<RectTransform>() : nullptr;
    l.canvas = nullptr;
    l.group = nullptr;
    l.mask = nullptr;
    l.graphics.clear();
    for (auto& c : o.components()) {
        Component* raw = c.get();
        // Graphics are all collected in component order; for canvas, group and mask the first one
        // found wins.
        if (auto* g = dynamic_cast<Graphic*>(raw))
            l.graphics.push_back(g);
        else if (auto* cv = dynamic_cast<Canvas*>(raw); cv && !l.canvas)
            l.canvas = cv;
        else if (auto* gr = dynamic_cast<CanvasGroup*>(raw); gr && !l.group)
            l.group = gr;
        else if (auto* m = dynamic_cast<RectMask2D*>(raw); m && !l.mask)
            l.mask = m;
    }
    return l;
}

// A canvas drives its own rectangle only when it is the root of its tree.
Canvas* RectTransform::drivingCanvas() const {
    Canvas* c = links().canvas;
    return c && c->isRootCanvas() ? c : nullptr;
}

RectTransform* RectTransform::parentRect() const {
    if (drivingCanvas()) return nullptr;
    return links().parentRect;
}

Canvas* RectTransform::canvas() const {
    Canvas* found = nullptr;
    // The walk goes on after a hit, so the outermost canvas is the one returned.
    for (const RectTransform* r = this; r; r = r->links().parentRect)
        if (r->links().canvas) found = r->links().canvas;
    if (found) return found;
    // A canvas above a plain object in between is still this rectangle's canvas.
    for (const SceneObject* o = &object(); o; o = o->parent())
        if (auto* c = o->getComponent<Canvas>()) found = c;
    return found;
}

glm::vec2 RectTransform::anchorReference(const RectTransform* parent) const {
    if (!parent) return glm::vec2(0.0f);
    UiRect p = rectOf(parent->size_, parent->pivot);
    // The pivot picks a point within the anchors' span. With a 200-wide parent pivoted at its
    // centre, anchors 0.25 and 0.75 and pivot 0 give -100 + 200 * 0.25 = -50.
    return p.min() + p.size() * (anchorMin + (anchorMax - anchorMin) * pivot);
}

void RectTransform::sync() const {
    // Outside a pass every call recomputes, since fields and Transforms may have been edited
    // directly in between. Inside one, later edits go unseen by rectangles already synced.
    if (passDepth_ > 0 && syncedPass_ == pass_) return;
    syncedPass_ = pass_;
    if (Canvas* c = drivingCanvas()) {
        driveCanvas(const_cast<RectTransform&>(*this), *c);
        size_ = sizeDelta;
        lastAnchorRef_ = glm::vec2(0.0f);
        synced_ = true;
        return;
    }
    const RectTransform* parent = links().parentRect;
    if (parent) {
        parent->sync();
        size_ = parent->size_ * (anchorMax - anchorMin) + sizeDelta;
    } else {
        size_ = sizeDelta;
    }
    glm::vec2 ref = anchorReference(parent);
    // The first sync only records the reference, leaving the existing localPosition alone. Later,
    // for a child anchored at the right edge of a centre-pivoted parent that grows from 200 to
    // 300, the reference goes from 100 to 150 and x moves by 50.
    if (synced_ && ref != lastAnchorRef_) {
        // The anchor point moved (parent resized, anchors or pivot edited): carry the pivot
        // with it so the anchored position stays what it was.
        Transform& t = object().transform();
        t.localPosition.x += ref.x - lastAnchorRef_.x;
        t.localPosition.y += ref.y - lastAnchorRef_.y;
    }
    lastAnchorRef_ = ref;
    synced_ = true;
}

glm::vec2 RectTransform::anchoredPosition() const {
    sync();
    const auto& p = object().transform().localPosition;
    return glm::vec2(p.x, p.y) - lastAnchorRef_;
}

void RectTransform::setAnchoredPosition(glm::vec2 position) {
    // Refreshes lastAnchorRef_ first, so the position is measured from the anchors as they are
    // now.
    sync();
    auto& p = object().transform().localPosition;
    p.x = lastAnchorRef_.x + position.x;
    p.y = lastAnchorRef_.y + position.y;
}

glm::vec2 RectTransform::offsetMin() const {
    return anchoredPosition() - sizeDelta * pivot;
}
glm::vec2 RectTransform::offsetMax() const {
    return anchoredPosition() + sizeDelta * (glm::vec2(1.0f) - pivot);
}

void RectTransform::setOffsetMin(glm::vec2 offset) {
    glm::vec2 d = offset - offsetMin();
    glm::vec2 a = anchoredPosition();
    sizeDelta -= d;
    // Moving the pivot by its share of the change holds the upper-right corner still: with size
    // 100, pivot 0.5 and offsets -50 and 50, a new minimum of -30 gives size 80 and position 10,
    // so the maximum stays 50.
    setAnchoredPosition(a + d * (glm::vec2(1.0f) - pivot));
}

void RectTransform::setOffsetMax(glm::vec2 offset) {
    glm::vec2 d = offset - offsetMax();
    glm::vec2 a = anchoredPosition();
    sizeDelta += d;
    setAnchoredPosition(a + d * pivot);
}

void RectTransform::setSizeWithCurrentAnchors(Axis axis, float size) {
    int i = axis == Axis::Horizontal ? 0 : 1;
    const RectTransform* p = parentRect();
    float parentSize = 0.0f;
    if (p) {
        p->sync();
        parentSize = p->size_[i];
    }
    // The anchors already contribute their share of the parent: for size 150 with a span of 0.5 in
    // a 200-unit parent, sizeDelta becomes 50.
    sizeDelta[i] = size - parentSize * (anchorMax[i] - anchorMin[i]);
}

UiRect RectTransform::rect() const {
    sync();
    return rectOf(size_, pivot);
}

std::array<glm::vec3, 4> RectTransform::worldCorners() const {
    // Must come before localToWorld() is read, as the sync inside rect() can move the Transform.
    UiRect r = rect();
    glm::mat4 m = object().transform().localToWorld();
    auto at = [&](float x, float y) { return glm::vec3(m * glm::vec4(x, y, 0.0f, 1.0f)); };
    glm::vec2 lo = r.min(), hi = r.max();
    return {at(lo.x, lo.y), at(lo.x, hi.y), at(hi.x, hi.y), at(hi.x, lo.y)};
}

std::array<glm::vec2, 4> RectTransform::canvasCorners() const {
    auto w = worldCorners();
    std::array<glm::vec2, 4> out{};
    Canvas* c = canvas();
    glm::mat4 inv = c ? c->object().transform().worldToLocal() : glm::mat4(1.0f);
    for (int i = 0; i < 4; ++i) out[i] = glm::vec2(inv * glm::vec4(w[i], 1.0f));
    return out;
}

glm::mat4 RectTransform::hitLocalToWorld() const {
    sync();
    const Transform& t = object().transform();
    bool rested = false;
    // Looks for a hitScale here or on a UI ancestor; without one the Transform's own matrix serves
    // and the chain need not be rebuilt.
    for (const RectTransform* r = this; r && !rested; r = r->parentRect())
        rested = r->hitScale.has_value();
    if (!rested) return t.localToWorld();
    const RectTransform* parent = parentRect();
    // Recurses so that each UI ancestor can substitute its hitScale; above the top rectangle,
    // ordinary Transforms take over.
    glm::mat4 above = parent       ? parent->hitLocalToWorld()
                      : t.parent() ? t.parent()->localToWorld()
                                   : glm::mat4(1.0f);
    return above * hitLocalMatrix();
}

glm::mat4 RectTransform::hitLocalMatrix() const {
    const Transform& t = object().transform();
    if (!hitScale) return t.localMatrix();
    glm::mat4 m =
        glm::translate(glm::mat4(1.0f), t.localPosition) * glm::mat4_cast(t.localRotation);
    return glm::scale(m, *hitScale);
}

}  // namespace engine
