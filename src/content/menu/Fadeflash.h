#pragma once
#include "platform/engine/core/Component.h"
#include "platform/engine/core/Routine.h"

namespace content {

/// The menu's shared fade overlay: whenever it is shown it darkens the screen briefly while
/// one page leaves and the next comes in, then hides itself. While it shows it swallows taps,
/// so a page that is leaving cannot be pressed twice.
class Fadeflash : public engine::Behaviour {
    PRIMAL_COMPONENT(Fadeflash)
  public:
    float peak = 0.6f;   // opacity at the darkest
    float rise = 0.45f;  // real seconds to the darkest
    float fall = 0.5f;   // real seconds back to clear

    void onEnable() override;

  private:
    engine::Routine run();
    void setAlpha(float a);
};

}  // namespace content
