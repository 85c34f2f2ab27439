#pragma once
#include <glm/vec4.hpp>

#include "platform/engine/core/Component.h"
#include "platform/engine/ui/PointerHandlers.h"

namespace engine {

class Graphic;

/// Base of the controls: the interactable flag and a colour tint of the target graphic
/// (normal, highlighted while a pointer is over it, pressed, disabled). The tint multiplies
/// the graphic's own colour, so game code may still set that colour.
class Selectable : public Behaviour,
                   public PointerDownHandler,
                   public PointerUpHandler,
                   public PointerEnterHandler,
                   public PointerExitHandler {
    PRIMAL_COMPONENT(Selectable)
  public:
    enum class Transition { None, ColorTint };
    struct ColorBlock {
        glm::vec4 normalColor{1.0f};
        glm::vec4 highlightedColor{0.96f, 0.96f, 0.96f, 1.0f};
        glm::vec4 pressedColor{0.78f, 0.78f, 0.78f, 1.0f};
        glm::vec4 disabledColor{0.78f, 0.78f, 0.78f, 0.5f};
        float colorMultiplier = 1.0f;
    };

    bool interactable = true;
    Transition transition = Transition::ColorTint;
    ColorBlock colors;
    Ref<Graphic> targetGraphic;  // null: the Graphic on this object
    bool focused = false;        // chosen with the keyboard: shows as highlighted, like a hover

    /// interactable, active and enabled, and no enabled CanvasGroup above says otherwise.
    bool isInteractable() const;
    bool isPressed() const { return pointerDown_ && pointerInside_; }
    bool isPointerInside() const { return pointerInside_; }
    /// The graphic the tint goes to: targetGraphic or the one on this object.
    Graphic* graphic() const;

    void onPointerDown(PointerEventData& event) override;
    void onPointerUp(PointerEventData& event) override;
    void onPointerEnter(PointerEventData& event) override;
    void onPointerExit(PointerEventData& event) override;

    void remapReferences(const CloneMap& map) override;
    void update() override;
    void onEnable() override;
    void onDisable() override;

  protected:
    /// Re-applies the tint for the current state.
    void applyTransition();

  private:
    bool pointerDown_ = false;
    bool pointerInside_ = false;
};

}  // namespace engine
