#pragma once
#include <functional>

#include "platform/engine/ui/Selectable.h"
#include "platform/engine/ui/UiEvent.h"

namespace engine {

/// A control that runs its onClick listeners when tapped (pressed and released over it)
/// while interactable.
class Button : public Selectable, public PointerClickHandler {
    PRIMAL_COMPONENT(Button)
  public:
    UiEvent<> onClick;

    /// Same as onClick.addListener.
    int addListener(std::function<void()> listener) {
        return onClick.addListener(std::move(listener));
    }
    void removeAllListeners() { onClick.removeAllListeners(); }
    /// Runs the onClick listeners when the button is interactable (as a tap would).
    void click();

    void onPointerClick(PointerEventData& event) override;
};

}  // namespace engine
