#pragma once
#include "platform/engine/core/Component.h"
#include "platform/engine/core/Routine.h"

namespace content {

/// A full-screen fade that runs by itself whenever its object is shown: it darkens over
/// `fadeIn`, holds for `hold`, clears over `fadeOut` and then hides its object again. Uses
/// scaled time, so a paused game holds the fade where it is.
class SelfHidingFade : public engine::Behaviour {
    PRIMAL_COMPONENT(SelfHidingFade)
  public:
    float fadeIn = 0.6f;   // seconds
    float hold = 1.1f;     // seconds
    float fadeOut = 0.8f;  // seconds

    void onEnable() override;

  private:
    engine::Routine run();
    void setAlpha(float a);
};

}  // namespace content
