#pragma once
#include "platform/engine/core/AlphaTarget.h"
#include "platform/engine/core/Component.h"

namespace engine {

/// Fades, disables and hides from pointers a whole UI subtree at once. Its alpha multiplies
/// into every graphic below; interactable false makes every Selectable below non-interactable;
/// blocksRaycasts false lets pointers pass through the subtree. A disabled group has no effect.
class CanvasGroup : public Behaviour, public AlphaTarget {
    PRIMAL_COMPONENT(CanvasGroup)
  public:
    bool interactable = true;
    bool blocksRaycasts = true;
    bool ignoreParentGroups =
        false;  // start a fresh chain here instead of multiplying into parents'

    float alpha() const override { return alpha_; }
    /// Opacity 0..1 (clamped).
    void setAlpha(float alpha) override;

  private:
    float alpha_ = 1.0f;
};

}  // namespace engine
