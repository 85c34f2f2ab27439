#pragma once
#include <glm/vec2.hpp>

#include "platform/engine/core/Component.h"
#include "platform/engine/ui/PointerHandlers.h"
#include "platform/engine/ui/UiEvent.h"
#include "platform/engine/ui/UiRect.h"

namespace engine {

class RectTransform;
class Scrollbar;

/// Scrolls a content rectangle inside a viewport by dragging it, kept inside the viewport
/// (clamped, no inertia). Linked scroll bars show and set the position. The mouse wheel moves
/// it by scrollStep per notch, stopping at the ends; a list that scrolls only sideways takes
/// the wheel as sideways (towards the end of the list as the wheel turns towards the user).
/// Put a RectMask2D on the viewport to hide what is scrolled out.
class ScrollRect : public Behaviour,
                   public ScrollHandler,
                   public InitializePotentialDragHandler,
                   public BeginDragHandler,
                   public DragHandler,
                   public EndDragHandler {
    PRIMAL_COMPONENT(ScrollRect)
  public:
    ScrollRect() = default;
    ScrollRect(const ScrollRect& other);
    ~ScrollRect() override;

    Ref<RectTransform> content;
    Ref<RectTransform> viewport;  // null: this object's rectangle
    bool horizontal = true;
    bool vertical = true;
    UiEvent<glm::vec2> onValueChanged;  // normalised position after a change
    float scrollStep = 90.0f;           // viewport units per wheel notch

    /// The linked bars; nullptr once a bar has been destroyed.
    Scrollbar* verticalScrollbar() const { return vBar_.get(); }
    Scrollbar* horizontalScrollbar() const { return hBar_.get(); }
    /// Links a scroll bar: it shows the position and moving it scrolls (nullptr unlinks).
    void setVerticalScrollbar(Scrollbar* bar);
    void setHorizontalScrollbar(Scrollbar* bar);

    /// 0..1 per axis: x 0 = left edge shown, y 0 = bottom edge shown, 1 = top.
    glm::vec2 normalizedPosition() const;
    void setNormalizedPosition(glm::vec2 position);
    float verticalNormalizedPosition() const { return normalizedPosition().y; }
    void setVerticalNormalizedPosition(float y);
    float horizontalNormalizedPosition() const { return normalizedPosition().x; }
    void setHorizontalNormalizedPosition(float x);
    /// Stops a drag in progress.
    void stopMovement() { dragging_ = false; }

    void onInitializePotentialDrag(PointerEventData& event) override;
    void onBeginDrag(PointerEventData& event) override;
    void onDrag(PointerEventData& event) override;
    void onEndDrag(PointerEventData& event) override;
    void onScroll(PointerEventData& event) override;
    void lateUpdate() override;
    void onDisable() override;
    void remapReferences(const CloneMap& map) override;

  private:
    RectTransform& viewRect() const;
    UiRect contentBounds() const;  // in the viewport's local space
    void setNormalized(int axis, float value);
    void clampContent();
    void updateScrollbars();
    // A linked bar, forgotten once it is destroyed (it may go before the view does).
    struct BarLink {
        Ref<Scrollbar> bar;
        int listener = 0;
        Scrollbar* get() const { return bar; }
    };
    void link(BarLink& slot, Scrollbar* bar, int axis);

    BarLink vBar_, hBar_;
    bool dragging_ = false;
    glm::vec2 pointerStart_{0.0f};
    glm::vec2 contentStart_{0.0f};
    glm::vec2 lastNormalized_{-1.0f};
};

}  // namespace engine
