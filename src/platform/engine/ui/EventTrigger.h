#pragma once
#include <functional>
#include <vector>

#include "platform/engine/core/Component.h"
#include "platform/engine/ui/PointerHandlers.h"

namespace engine {

/// Runs listeners on pointer events of its object, so content can bind a control's press and
/// release to game calls without a component of its own (the fire and jump controls).
class EventTrigger : public Behaviour,
                     public PointerDownHandler,
                     public PointerUpHandler,
                     public PointerClickHandler,
                     public PointerEnterHandler,
                     public PointerExitHandler,
                     public BeginDragHandler,
                     public DragHandler,
                     public EndDragHandler {
    PRIMAL_COMPONENT(EventTrigger)
  public:
    enum class Type {
        PointerDown,
        PointerUp,
        PointerClick,
        PointerEnter,
        PointerExit,
        BeginDrag,
        Drag,
        EndDrag
    };
    using Listener = std::function<void(PointerEventData&)>;

    EventTrigger() = default;
    // Listeners capture their receivers; a copy starts without them.
    EventTrigger(const EventTrigger& other) : Behaviour(other) {}

    void addListener(Type type, Listener listener) {
        entries_.push_back({type, std::move(listener)});
    }
    /// Convenience for listeners that do not need the event.
    void addListener(Type type, std::function<void()> listener) {
        entries_.push_back({type, [l = std::move(listener)](PointerEventData&) { l(); }});
    }
    void removeAllListeners() { entries_.clear(); }

    void onPointerDown(PointerEventData& e) override { fire(Type::PointerDown, e); }
    void onPointerUp(PointerEventData& e) override { fire(Type::PointerUp, e); }
    void onPointerClick(PointerEventData& e) override { fire(Type::PointerClick, e); }
    void onPointerEnter(PointerEventData& e) override { fire(Type::PointerEnter, e); }
    void onPointerExit(PointerEventData& e) override { fire(Type::PointerExit, e); }
    void onBeginDrag(PointerEventData& e) override { fire(Type::BeginDrag, e); }
    void onDrag(PointerEventData& e) override { fire(Type::Drag, e); }
    void onEndDrag(PointerEventData& e) override { fire(Type::EndDrag, e); }

  private:
    void fire(Type type, PointerEventData& e);
    std::vector<std::pair<Type, Listener>> entries_;
};

}  // namespace engine
