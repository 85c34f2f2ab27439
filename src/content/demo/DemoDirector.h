#pragma once
#include "platform/engine/core/Component.h"
#include "platform/engine/core/Routine.h"
#include "platform/engine/ui/Text.h"

namespace content {

/// Drives the stand-in start-up scene: a scheduled tick every second and a routine that
/// reports every two seconds, so a run shows timers and routines at work.
class DemoDirector : public engine::Behaviour {
    PRIMAL_COMPONENT(DemoDirector)
  public:
    static void bindMethods(engine::MethodTable& t);

    void start() override;
    void Tick();

    int ticks = 0;
    int reports = 0;
    engine::Text* statusText = nullptr;  // the HUD line the routine keeps up to date

  private:
    engine::Routine reportEveryTwoSeconds();
};

}  // namespace content
