#pragma once
#include <glm/vec2.hpp>
#include <map>
#include <vector>

#include "platform/engine/core/Engine.h"
#include "platform/engine/core/SystemOrder.h"
#include "platform/engine/input/Input.h"
#include "platform/engine/ui/PointerEventData.h"
#include "platform/engine/ui/RaycastResult.h"

namespace engine {

/// Turns touches into pointer events on UI objects. Each frame, right after the input snapshot
/// and before any behaviour's fixedUpdate or update, it feeds every touch of engine::Input to
/// processPointer, so a press on a control acts in the frame it happens:
///  - Began: the topmost raycast target, or its nearest ancestor with a handler, gets
///    onPointerDown; the nearest object with a DragHandler is remembered for dragging.
///  - Moved: onBeginDrag once the pointer has moved pixelDragThreshold from the press, then
///    onDrag on every move, to that object even after the pointer has left it. When the drag
///    goes to another object than the press (a list scrolled by dragging one of its buttons),
///    the press is let go (onPointerUp, no click).
///  - Ended: onPointerUp to the pressed object, onPointerClick when released over it, then
///    onEndDrag. Canceled: the same without the click.
/// Enter and exit reach the objects under the pointer and their ancestors while it is down,
/// and, while no finger is down and a real mouse is present, those under the hovering mouse
/// (pointer kHoverPointerId). The wheel goes to the nearest ScrollHandler under the mouse.
class EventSystem : public EngineSystem {
  public:
    int order() const override { return SystemOrder::UiEvents; }
    void beginFrame(float unscaledDelta) override;
    void objectDestroyed(SceneObject& object) override;

    /// The event system of the running engine.
    static EventSystem& current() { return Engine::current().system<EventSystem>(); }

    /// Feeds one sample of pointer `pointerId` at `position` (screen pixels). Stationary
    /// samples only refresh what lies under the pointer.
    void processPointer(int pointerId, TouchPhase phase, glm::vec2 position);
    /// Moves the hovering pointer to `position` (screen pixels): enter and exit, no press.
    void hoverAt(glm::vec2 position);
    /// Takes the hovering pointer away: whatever it was over gets its exit.
    void stopHover();
    /// Sends `notches` of wheel to the nearest ScrollHandler under `position`; false when none.
    bool scrollAt(glm::vec2 position, glm::vec2 notches);

    /// The id of the mouse while it hovers with no button down.
    static constexpr int kHoverPointerId = -1;
    /// Lets go of every pointer (as Canceled), e.g. when a scene unloads. Called from a pointer
    /// handler, it waits until that event has been handled.
    void cancelAll();

    /// True when the last sample of `pointerId` lay over a raycast target (down or hovering).
    bool isPointerOverUi(int pointerId) const;
    /// True when a raycast target lies under `screenPoint` now (pixels).
    bool isPointerOverUi(glm::vec2 screenPoint) const;
    /// Every raycast target under `screenPoint` (pixels) on every canvas, topmost first.
    std::vector<RaycastResult> raycastAll(glm::vec2 screenPoint) const;
    /// The live state of a pointer that is down or was seen, or nullptr.
    const PointerEventData* pointer(int pointerId) const;

    /// Pixels a press must travel before dragging begins.
    float pixelDragThreshold = 10.0f;
    /// Off: beginFrame() leaves Input alone (tests and tools drive processPointer themselves).
    bool readInput = true;

  private:
    struct PointerState {
        PointerEventData data;
        std::vector<SceneObject*> hovered;  // objects under the pointer and their ancestors
        bool fromInput = false;  // fed by beginFrame(): let go when Input stops listing it
    };
    void sample(int pointerId, TouchPhase phase, glm::vec2 position, bool fromInput);
    void dispatch(int pointerId, TouchPhase phase, glm::vec2 position, bool fromInput);
    void press(PointerState& p);
    void move(PointerState& p);
    void release(PointerState& p, bool canceled);
    void updateHover(PointerState& p, SceneObject* target);

    std::map<int, PointerState> pointers_;
    int dispatching_ = 0;         // handlers of a sample are running
    bool cancelPending_ = false;  // cancelAll() was asked meanwhile
};

}  // namespace engine
