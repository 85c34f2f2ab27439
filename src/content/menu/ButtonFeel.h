#pragma once
#include <glm/vec3.hpp>

#include "platform/engine/core/Component.h"
#include "platform/engine/tween/TweenOptions.h"
#include "platform/engine/ui/PointerHandlers.h"

namespace engine {
class SceneObject;
}

namespace content {

/// How a button answers the pointer on a desktop: it grows a little and brightens while the
/// mouse is over it, and sinks while pressed. The scale runs through the engine's tweens in
/// real time, so it answers on a paused screen too; the brightening is the button's own
/// highlighted tint. Buttons without a tint (full-screen catchers) are left alone.
class ButtonFeel : public engine::Behaviour,
                   public engine::PointerEnterHandler,
                   public engine::PointerExitHandler,
                   public engine::PointerDownHandler,
                   public engine::PointerUpHandler {
    PRIMAL_COMPONENT(ButtonFeel)
  public:
    float hoverScale = 1.06f;
    float pressedScale = 0.95f;
    float time = 0.12f;  // real seconds to reach a new state
    /// The tint of a hovered button: above white, so coloured faces brighten.
    static constexpr float kHoverBrightness = 1.14f;

    bool hovered() const { return hovered_; }
    bool pressed() const { return pressed_; }
    /// The scale the button rests at when nothing is over it.
    glm::vec3 restScale() const { return rest_; }

    /// Gives the interface under `root` (itself included) its motion: every tinted Button gets
    /// a ButtonFeel, the press-and-spring (`UIButtonClickAnimation`) and the pop-in
    /// (`Buttonanim`, `kButtonPopDelay`); the box of every popup on a canvas there pops in
    /// too (`kPanelPopDelay`). Scene builders call it once their interface is built.
    static void addToButtons(engine::SceneObject& root);
    /// Real seconds before a shown button pops in: just after the box it sits in.
    static constexpr float kButtonPopDelay = 0.12f;
    static constexpr float kPanelPopDelay = 0.0f;

    void awake() override;
    /// Follows the button's keyboard focus, which looks like a hover.
    void update() override;
    void onDisable() override;
    void onPointerEnter(engine::PointerEventData& event) override;
    void onPointerExit(engine::PointerEventData& event) override;
    void onPointerDown(engine::PointerEventData& event) override;
    void onPointerUp(engine::PointerEventData& event) override;

  private:
    bool live() const;
    void settle();

    glm::vec3 rest_{1.0f};
    bool hovered_ = false;
    bool pressed_ = false;
    bool focused_ = false;
    engine::TweenId tween_ = 0;
};

}  // namespace content
