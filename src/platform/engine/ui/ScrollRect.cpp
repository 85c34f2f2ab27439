/*
 * Scrolls a content rectangle inside a view by changing its anchored position. Drags, the wheel,
 * scrollbars and direct calls all move the content, and the bounds measured in the view's local
 * space then yield a normalized position, 0 at the left or bottom and 1 at the right or top.
 * lastNormalized_ holds the last recorded position, so input and the per-frame update notify only
 * on a change. lateUpdate clamps again each frame to follow content that was resized or moved
 * elsewhere.
 */
#include "platform/engine/ui/ScrollRect.h"

#include <algorithm>
#include <cmath>
#include <glm/mat4x4.hpp>

#include "platform/engine/core/SceneObject.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/RectTransformUtility.h"
#include "platform/engine/ui/Scrollbar.h"

namespace engine {

// The copy still points at the original's content, viewport and bars until remapReferences runs.
// Listener id 0 means none is registered, so destroying the copy leaves the original's listeners
// in place.
ScrollRect::ScrollRect(const ScrollRect& other)
    : Behaviour(other),
      content(other.content),
      viewport(other.viewport),
      horizontal(other.horizontal),
      vertical(other.vertical),
      scrollStep(other.scrollStep),
      vBar_{other.vBar_.bar, 0},  // the listeners stay the original's
      hBar_{other.hBar_.bar, 0} {}

ScrollRect::~ScrollRect() {
    // Bars torn down with the view (usually its children) already read as null.
    for (BarLink* slot : {&vBar_, &hBar_})
        if (Scrollbar* bar = slot->get(); bar && slot->listener)
            bar->onValueChanged.removeListener(slot->listener);
}

RectTransform& ScrollRect::viewRect() const {
    return viewport ? *viewport : RectTransform::of(object());
}

UiRect ScrollRect::contentBounds() const {
    if (!content) return {};
    auto corners = content->worldCorners();
    glm::mat4 toView = viewRect().object().transform().worldToLocal();
    glm::vec2 lo(1e30f), hi(-1e30f);
    // Takes the extent of all four corners, so rotated content gets its enclosing box.
    for (auto& c : corners) {
        glm::vec2 p(toView * glm::vec4(c, 1.0f));
        lo = glm::min(lo, p);
        hi = glm::max(hi, p);
    }
    UiRect b = UiRect::fromMinMax(lo, hi);
    // Content smaller than the view behaves as if padded to the view's size around its pivot,
    // so a short list stays where its pivot puts it (a top pivot keeps it at the top).
    UiRect view = viewRect().rect();
    for (int a = 0; a < 2; ++a) {
        float excess = view.size()[a] - b.size()[a];
        if (excess > 0.0f) {
            if (a == 0) {
                b.x -= excess * content->pivot.x;
                b.width = view.width;
            } else {
                // For a view 400 high and content 100 high with a top pivot, the bottom drops by
                // 300 and the top edge stays where it was.
                b.y -= excess * content->pivot.y;
                b.height = view.height;
            }
        }
    }
    return b;
}

glm::vec2 ScrollRect::normalizedPosition() const {
    if (!content) return glm::vec2(0.0f);
    UiRect view = viewRect().rect();
    UiRect b = contentBounds();
    glm::vec2 out(0.0f);
    for (int a = 0; a < 2; ++a) {
        float hidden = b.size()[a] - view.size()[a];
        // With nothing hidden there is no range to divide by, so the result is 0, or 1 if the
        // content sits below the view's lower edge. Otherwise, content 1000 high in a view of 400
        // hides 600, and a content bottom 600 below the view's gives 1.
        if (hidden <= 0.001f)
            out[a] = view.min()[a] > b.min()[a] + 0.001f ? 1.0f : 0.0f;
        else
            out[a] = (view.min()[a] - b.min()[a]) / hidden;
    }
    return out;
}

void ScrollRect::setNormalized(int axis, float value) {
    if (!content) return;
    UiRect view = viewRect().rect();
    UiRect b = contentBounds();
    float hidden = b.size()[axis] - view.size()[axis];
    // Inverse of normalizedPosition(): with 600 hidden, value 0.5 puts the content's lower edge
    // 300 below the view's. The value is not clamped here.
    float newMin = view.min()[axis] - value * hidden;
    float delta = newMin - b.min()[axis];
    if (std::abs(delta) <= 0.001f) return;
    glm::vec2 p = content->anchoredPosition();
    p[axis] += delta;
    content->setAnchoredPosition(p);
    updateScrollbars();
    glm::vec2 now = normalizedPosition();
    // Stored before the listeners run, so lateUpdate does not report the same move again.
    lastNormalized_ = now;
    onValueChanged.invoke(now);
}

// Each axis that moves notifies separately, so a change of both calls listeners twice, first with
// the old y.
void ScrollRect::setNormalizedPosition(glm::vec2 position) {
    setNormalized(0, position.x);
    setNormalized(1, position.y);
}

void ScrollRect::setVerticalNormalizedPosition(float y) {
    setNormalized(1, y);
}

void ScrollRect::setHorizontalNormalizedPosition(float x) {
    setNormalized(0, x);
}

void ScrollRect::clampContent() {
    if (!content) return;
    UiRect view = viewRect().rect();
    UiRect b = contentBounds();
    glm::vec2 shift(0.0f);
    for (int a = 0; a < 2; ++a) {
        if ((a == 0 && !horizontal) || (a == 1 && !vertical)) continue;
        float toMin = view.min()[a] - b.min()[a];
        float toMax = view.max()[a] - b.max()[a];
        // A negative toMin is a gap at the left or bottom, a positive toMax one at the right or
        // top. Both cannot occur together, because contentBounds() is at least as large as the
        // view.
        if (toMin < -0.001f)
            shift[a] = toMin;
        else if (toMax > 0.001f)
            shift[a] = toMax;
    }
    if (shift != glm::vec2(0.0f)) content->setAnchoredPosition(content->anchoredPosition() + shift);
}

void ScrollRect::updateScrollbars() {
    if (!content) return;
    UiRect view = viewRect().rect();
    UiRect b = contentBounds();
    glm::vec2 n = normalizedPosition();
    if (Scrollbar* v = vBar_.get()) {
        // The handle covers the visible share: a view of 400 over content of 1000 gives 0.4. The
        // value is set without notifying, as the bar's listener would call back into
        // setNormalized().
        v->setSize(b.height > 0.0f ? std::clamp(view.height / b.height, 0.0f, 1.0f) : 1.0f);
        v->setValueWithoutNotify(n.y);
    }
    if (Scrollbar* h = hBar_.get()) {
        h->setSize(b.width > 0.0f ? std::clamp(view.width / b.width, 0.0f, 1.0f) : 1.0f);
        h->setValueWithoutNotify(n.x);
    }
}

void ScrollRect::link(BarLink& slot, Scrollbar* bar, int axis) {
    // The old bar must lose its listener before the slot forgets the id, or it would keep driving
    // this view. A null bar just detaches.
    if (Scrollbar* old = slot.get(); old && slot.listener)
        old->onValueChanged.removeListener(slot.listener);
    slot = {};
    if (!bar) return;
    slot.bar = bar;
    // The bar may outlive the view (or be torn down after it): the listener then does nothing.
    slot.listener = bar->onValueChanged.addListener([self = Ref<ScrollRect>(this), axis](float v) {
        if (self) self->setNormalized(axis, v);
    });
    updateScrollbars();
}

void ScrollRect::setVerticalScrollbar(Scrollbar* bar) {
    link(vBar_, bar, 1);
}

void ScrollRect::setHorizontalScrollbar(Scrollbar* bar) {
    link(hBar_, bar, 0);
}

void ScrollRect::onInitializePotentialDrag(PointerEventData&) {
    dragging_ = false;
}

void ScrollRect::onBeginDrag(PointerEventData& event) {
    if (!content || !isActiveAndEnabled()) return;
    // From where the finger went down, so the travel before dragging began is not lost.
    auto local =
        RectTransformUtility::screenPointToLocalPointInRectangle(viewRect(), event.pressPosition);
    // Without a local point dragging_ stays false, so the onDrag calls that follow are ignored.
    if (!local) return;
    pointerStart_ = *local;
    contentStart_ = content->anchoredPosition();
    dragging_ = true;
}

void ScrollRect::onDrag(PointerEventData& event) {
    if (!dragging_ || !content || !isActiveAndEnabled()) return;
    auto local =
        RectTransformUtility::screenPointToLocalPointInRectangle(viewRect(), event.position);
    if (!local) return;
    // Works from the total travel since the press, not from steps: content started at 100 with the
    // pointer going from 50 to 80 gives 130. Travel past a clamped end must therefore be undone
    // before the content moves back.
    glm::vec2 target = contentStart_ + (*local - pointerStart_);
    glm::vec2 now = content->anchoredPosition();
    if (!horizontal) target.x = now.x;
    if (!vertical) target.y = now.y;
    content->setAnchoredPosition(target);
    clampContent();
    updateScrollbars();
    glm::vec2 n = normalizedPosition();
    if (n != lastNormalized_) {
        lastNormalized_ = n;
        onValueChanged.invoke(n);
    }
}

void ScrollRect::onEndDrag(PointerEventData&) {
    dragging_ = false;
}

void ScrollRect::onScroll(PointerEventData& event) {
    // The wheel is ignored during a drag, whose next move would overwrite it from contentStart_.
    if (!content || !isActiveAndEnabled() || dragging_) return;
    glm::vec2 wheel = event.scrollDelta;
    // The wheel towards the user (-y) reveals what lies below, or further along a sideways
    // list: the content moves up, or left.
    glm::vec2 move(-wheel.x, -wheel.y);
    // A plain vertical wheel drives a sideways-only list: y of -1 becomes x of -1, moving the
    // content left by one scrollStep.
    if (horizontal && !vertical && std::abs(wheel.y) > std::abs(wheel.x)) move = {wheel.y, 0.0f};
    if (!horizontal) move.x = 0.0f;
    if (!vertical) move.y = 0.0f;
    if (move == glm::vec2(0.0f)) return;
    content->setAnchoredPosition(content->anchoredPosition() + move * scrollStep);
    clampContent();
    updateScrollbars();
    glm::vec2 n = normalizedPosition();
    if (n != lastNormalized_) {
        lastNormalized_ = n;
        onValueChanged.invoke(n);
    }
}

void ScrollRect::lateUpdate() {
    if (!content) return;
    clampContent();  // the content may have grown or shrunk since the last frame
    updateScrollbars();
    glm::vec2 n = normalizedPosition();
    if (n != lastNormalized_) {
        // A negative stored x counts as no position recorded yet, so the first one is kept without
        // notifying.
        bool first = lastNormalized_.x < 0.0f;
        lastNormalized_ = n;
        if (!first) onValueChanged.invoke(n);
    }
}

void ScrollRect::onDisable() {
    // A drag cut off by disabling does not resume on enabling; it takes a new onBeginDrag.
    dragging_ = false;
}

void ScrollRect::remapReferences(const CloneMap& map) {
    content = map.remap(content);
    viewport = map.remap(viewport);
    // The bars are read before the slots are emptied; the setters then register this view's own
    // listeners on the remapped bars.
    Scrollbar* v = map.remap(vBar_.get());
    Scrollbar* h = map.remap(hBar_.get());
    vBar_ = hBar_ = {};  // the copied links were the original's, not ours
    setVerticalScrollbar(v);
    setHorizontalScrollbar(h);
}

}  // namespace engine
