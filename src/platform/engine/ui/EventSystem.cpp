/*
 * Turns touches, mouse hover and the wheel into handler calls on scene objects. beginFrame feeds
 * touches through sample into dispatch, where the phase picks press, move or release;
 * processPointer enters the same path from outside. Those steps raycast, take the front hit and
 * climb its parents to the nearest object with a matching handler. A pointer's state stays in
 * pointers_ between samples, until its end or cancel erases it. Handlers may call cancelAll or
 * destroy objects midway: dispatching_ postpones the first, and objectDestroyed clears stored
 * pointers for the second.
 */
#include "platform/engine/ui/EventSystem.h"

#include <algorithm>
#include <glm/geometric.hpp>

#include "platform/engine/core/SceneObject.h"
#include "platform/engine/ui/GraphicRaycaster.h"
#include "platform/engine/ui/PointerHandlers.h"
#include "platform/engine/ui/UiSystem.h"

namespace engine {

namespace {

bool receives(Component& c) {
    return !c.isBehaviour() || static_cast<Behaviour&>(c).isActiveAndEnabled();
}

template <class H>
std::vector<H*> handlersOn(SceneObject& o) {
    std::vector<H*> out;
    if (o.destroyed() || !o.activeInHierarchy()) return out;
    for (auto& c : o.components())
        if (auto* h = dynamic_cast<H*>(c.get()); h && receives(*c)) out.push_back(h);
    return out;
}

/// The object itself or its nearest ancestor with an H that would receive the event.
template <class H>
SceneObject* findHandler(SceneObject* o) {
    // An object whose H components are all disabled is passed over, so the event can still reach
    // an ancestor.
    for (; o; o = o->parent())
        if (!handlersOn<H>(*o).empty()) return o;
    return nullptr;
}

/// Calls every H on `o` that still receives events when its turn comes (an earlier handler
/// may have switched it off).
template <class H, class Call>
bool execute(SceneObject* o, Call&& call) {
    if (!o) return false;
    auto handlers = handlersOn<H>(*o);
    for (H* h : handlers) {
        auto* c = dynamic_cast<Component*>(h);
        if (c && receives(*c)) call(*h);
    }
    // True means the object had receiving handlers at the start, even if a later one was switched
    // off before its turn.
    return !handlers.empty();
}

}  // namespace

void EventSystem::beginFrame(float) {
    if (!readInput) return;
    const std::vector<Touch>& touches = Input::touches();
    // A finger that vanished without an end (a lost window focus) is let go quietly.
    std::vector<int> lost;
    for (auto& [id, p] : pointers_) {
        // The hover pointer and those fed through processPointer are not in the touch list, so
        // their absence there says nothing.
        if (!p.fromInput) continue;
        bool listed = std::any_of(touches.begin(), touches.end(),
                                  [id = id](const Touch& t) { return t.fingerId == id; });
        // Only noted here, because canceling erases the entry from the map this loop is walking.
        if (!listed) lost.push_back(id);
    }
    for (int id : lost)
        if (auto it = pointers_.find(id); it != pointers_.end())
            sample(id, TouchPhase::Canceled, it->second.data.position, true);
    for (const Touch& t : touches) sample(t.fingerId, t.phase, t.position, true);

    // A pressed mouse is finger 0 above; only a free one hovers, so a press never sees two
    // pointers enter the same button.
    bool hovering = Input::mousePresent() && touches.empty();
    if (hovering)
        hoverAt(Input::mousePosition());
    else
        stopHover();
    if (glm::vec2 wheel = Input::mouseScrollDelta();
        wheel != glm::vec2(0.0f) && Input::mousePresent())
        scrollAt(Input::mousePosition(), wheel);
}

void EventSystem::hoverAt(glm::vec2 position) {
    ++dispatching_;
    PointerState& p = pointers_[kHoverPointerId];
    p.fromInput = false;
    p.data.pointerId = kHoverPointerId;
    p.data.delta = position - p.data.position;
    p.data.position = position;
    auto hits = raycastAll(position);
    p.data.pointerCurrentRaycast = hits.empty() ? RaycastResult{} : hits.front();
    updateHover(p, p.data.pointerCurrentRaycast.object);
    // Only the outermost dispatch runs a postponed cancel. The flag is cleared first, since
    // cancelAll dispatches too and would otherwise find it set and start over from inside.
    if (--dispatching_ == 0 && cancelPending_) {
        cancelPending_ = false;
        cancelAll();
    }
}

void EventSystem::stopHover() {
    auto it = pointers_.find(kHoverPointerId);
    if (it == pointers_.end()) return;
    ++dispatching_;
    // A null target makes the new chain empty, so the exits go out while the entry holding their
    // event data still exists.
    updateHover(it->second, nullptr);
    --dispatching_;
    pointers_.erase(kHoverPointerId);
    if (dispatching_ == 0 && cancelPending_) {
        cancelPending_ = false;
        cancelAll();
    }
}

// Sends the wheel to the nearest ScrollHandler at or above the front hit and returns false when
// there is none. The event data is built for this call alone and leaves pointers_ untouched.
bool EventSystem::scrollAt(glm::vec2 position, glm::vec2 notches) {
    auto hits = raycastAll(position);
    SceneObject* target = findHandler<ScrollHandler>(hits.empty() ? nullptr : hits.front().object);
    if (!target) return false;
    PointerEventData d;
    d.pointerId = kHoverPointerId;
    d.position = position;
    d.scrollDelta = notches;
    d.pointerCurrentRaycast = hits.front();
    ++dispatching_;
    execute<ScrollHandler>(target, [&](ScrollHandler& h) { h.onScroll(d); });
    if (--dispatching_ == 0 && cancelPending_) {
        cancelPending_ = false;
        cancelAll();
    }
    return true;
}

void EventSystem::processPointer(int pointerId, TouchPhase phase, glm::vec2 position) {
    sample(pointerId, phase, position, false);
}

void EventSystem::sample(int pointerId, TouchPhase phase, glm::vec2 position, bool fromInput) {
    ++dispatching_;
    dispatch(pointerId, phase, position, fromInput);
    if (--dispatching_ == 0 && cancelPending_) {
        cancelPending_ = false;
        cancelAll();
    }
}

void EventSystem::dispatch(int pointerId, TouchPhase phase, glm::vec2 position, bool fromInput) {
    PointerState& p = pointers_[pointerId];
    p.fromInput = fromInput;
    PointerEventData& d = p.data;
    d.pointerId = pointerId;
    switch (phase) {
        case TouchPhase::Began:
            // A second Began without an end closes the old press as canceled: it gets its up and
            // end of drag, but no click.
            if (d.pressed) release(p, true);
            d.delta = glm::vec2(0.0f);
            d.position = position;
            press(p);
            break;
        // A resting finger goes through move as well, because objects can shift beneath it and
        // change what it hovers.
        case TouchPhase::Moved:
        case TouchPhase::Stationary:
            d.delta = position - d.position;
            d.position = position;
            if (d.pressed)
                move(p);
            else
                updateHover(p, nullptr);
            break;
        case TouchPhase::Ended:
        case TouchPhase::Canceled:
            d.delta = position - d.position;
            d.position = position;
            // Release comes before the hover is cleared, so up and click handlers run before the
            // exits.
            if (d.pressed) release(p, phase == TouchPhase::Canceled);
            updateHover(p, nullptr);
            pointers_.erase(pointerId);
            break;
    }
}

void EventSystem::cancelAll() {
    // Asked by a handler (a button that leaves the scene): the pointer being handled is still
    // in use, so everything is let go once its event is done.
    if (dispatching_ > 0) {
        cancelPending_ = true;
        return;
    }
    std::vector<int> ids;
    for (auto& [id, p] : pointers_) ids.push_back(id);
    // Each cancel erases an entry and runs handlers that may remove further ones, so ids are
    // copied first and looked up again.
    for (int id : ids)
        if (auto it = pointers_.find(id); it != pointers_.end())
            processPointer(id, TouchPhase::Canceled, it->second.data.position);
}

void EventSystem::press(PointerState& p) {
    PointerEventData& d = p.data;
    auto hits = raycastAll(d.position);
    RaycastResult top = hits.empty() ? RaycastResult{} : hits.front();
    d.pointerCurrentRaycast = top;
    d.pointerPressRaycast = top;
    d.pressPosition = d.position;
    d.pressed = true;
    d.eligibleForClick = true;
    d.dragging = false;
    d.used = false;
    // Set before the potential-drag handlers run, so one of them can turn it off and have the drag
    // begin at the first movement.
    d.useDragThreshold = true;
    SceneObject* current = top.object;
    updateHover(p, current);

    SceneObject* pressed = findHandler<PointerDownHandler>(current);
    execute<PointerDownHandler>(pressed, [&](PointerDownHandler& h) { h.onPointerDown(d); });
    // Nothing takes the down: a click handler above still gets its click on release.
    if (!pressed) pressed = findHandler<PointerClickHandler>(current);
    d.pointerPress = pressed;
    d.rawPointerPress = current;
    // Press and drag targets are searched separately: a touch on a button inside a list can press
    // the button and later drag the list.
    d.pointerDrag = findHandler<DragHandler>(current);
    execute<InitializePotentialDragHandler>(
        d.pointerDrag, [&](InitializePotentialDragHandler& h) { h.onInitializePotentialDrag(d); });
}

void EventSystem::move(PointerState& p) {
    PointerEventData& d = p.data;
    auto hits = raycastAll(d.position);
    d.pointerCurrentRaycast = hits.empty() ? RaycastResult{} : hits.front();
    updateHover(p, d.pointerCurrentRaycast.object);
    if (!d.pointerDrag || d.delta == glm::vec2(0.0f)) return;

    if (!d.dragging) {
        // Distance is measured from the press point, not the last sample, so slow movement adds
        // up. With a threshold of 10, a press at x = 100 stays a press at 106 and becomes a drag
        // at 112.
        bool far =
            !d.useDragThreshold || glm::length(d.position - d.pressPosition) >= pixelDragThreshold;
        if (!far) return;
        execute<BeginDragHandler>(d.pointerDrag, [&](BeginDragHandler& h) { h.onBeginDrag(d); });
        d.dragging = true;
    }
    if (!d.pointerDrag) return;  // a handler destroyed it
    // When one object takes both press and drag, it keeps its press and stays eligible for a
    // click.
    if (d.pointerPress && d.pointerPress != d.pointerDrag) {
        // Dragging something else (a list under a button): the button is let go, no click.
        SceneObject* pressed = d.pointerPress;
        d.pointerPress = nullptr;
        d.eligibleForClick = false;
        execute<PointerUpHandler>(pressed, [&](PointerUpHandler& h) { h.onPointerUp(d); });
    }
    execute<DragHandler>(d.pointerDrag, [&](DragHandler& h) { h.onDrag(d); });
}

void EventSystem::release(PointerState& p, bool canceled) {
    PointerEventData& d = p.data;
    auto hits = raycastAll(d.position);
    d.pointerCurrentRaycast = hits.empty() ? RaycastResult{} : hits.front();
    SceneObject* current = d.pointerCurrentRaycast.object;
    SceneObject* pressed = d.pointerPress;
    // Found before the up handlers run, so the click is judged by what lay under the pointer at
    // release. Pressing a button's icon and releasing on its label still counts, as both climb to
    // the same button.
    SceneObject* clickTarget = findHandler<PointerClickHandler>(current);

    execute<PointerUpHandler>(pressed, [&](PointerUpHandler& h) { h.onPointerUp(d); });
    // An up handler may have destroyed the pressed object; objectDestroyed then nulls
    // d.pointerPress, and the comparison with the local copy stops the click.
    if (!canceled && d.eligibleForClick && pressed && d.pointerPress == pressed &&
        pressed == clickTarget)
        execute<PointerClickHandler>(pressed, [&](PointerClickHandler& h) { h.onPointerClick(d); });
    // A canceled drag ends here too, so handlers told of its beginning also hear of its end.
    if (d.pointerDrag && d.dragging)
        execute<EndDragHandler>(d.pointerDrag, [&](EndDragHandler& h) { h.onEndDrag(d); });

    d.pressed = false;
    d.dragging = false;
    d.eligibleForClick = false;
    d.pointerPress = d.rawPointerPress = d.pointerDrag = nullptr;
}

// Hover covers the target and all its ancestors, and only the difference between old and new
// chains is reported, exits first. Going from label-button-panel to icon-button-panel, the label
// gets an exit and the icon an enter, while button and panel hear nothing.
void EventSystem::updateHover(PointerState& p, SceneObject* target) {
    std::vector<SceneObject*> now;
    for (SceneObject* o = target; o; o = o->parent())
        if (!o->destroyed()) now.push_back(o);
    PointerEventData& d = p.data;
    auto old = p.hovered;
    // The new chain is stored before any handler runs, so objectDestroyed can remove objects from
    // it during the calls.
    p.hovered = now;
    d.pointerEnter = target;
    for (SceneObject* o : old)
        if (std::find(now.begin(), now.end(), o) == now.end())
            execute<PointerExitHandler>(o, [&](PointerExitHandler& h) { h.onPointerExit(d); });
    for (SceneObject* o : now)
        if (std::find(old.begin(), old.end(), o) == old.end())
            execute<PointerEnterHandler>(o, [&](PointerEnterHandler& h) { h.onPointerEnter(d); });
}

void EventSystem::objectDestroyed(SceneObject& object) {
    for (auto& [id, p] : pointers_) {
        PointerEventData& d = p.data;
        for (SceneObject** slot :
             {&d.pointerPress, &d.rawPointerPress, &d.pointerDrag, &d.pointerEnter,
              &d.pointerCurrentRaycast.object, &d.pointerPressRaycast.object})
            if (*slot == &object) *slot = nullptr;
        // A hit without its object is reset whole, so no other details of the old hit remain.
        if (d.pointerCurrentRaycast.object == nullptr) d.pointerCurrentRaycast = {};
        if (d.pointerPressRaycast.object == nullptr) d.pointerPressRaycast = {};
        std::erase(p.hovered, &object);
    }
}

// Answers from the last hover update, without a new raycast; an unknown id gives false.
bool EventSystem::isPointerOverUi(int pointerId) const {
    auto it = pointers_.find(pointerId);
    return it != pointers_.end() && it->second.data.pointerEnter != nullptr;
}

// Raycasts afresh, so it works for points where no pointer is.
bool EventSystem::isPointerOverUi(glm::vec2 screenPoint) const {
    return !raycastAll(screenPoint).empty();
}

std::vector<RaycastResult> EventSystem::raycastAll(glm::vec2 screenPoint) const {
    return GraphicRaycaster::raycastAll(screenPoint);
}

// The result points into pointers_ and must not be kept past the pointer's end or cancel, which
// erases the entry.
const PointerEventData* EventSystem::pointer(int pointerId) const {
    auto it = pointers_.find(pointerId);
    return it == pointers_.end() ? nullptr : &it->second.data;
}

}  // namespace engine
