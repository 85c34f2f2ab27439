#pragma once
#include "platform/engine/core/Component.h"

/// On a shot effect: 0.15 s after the effect shows, wakes every dinosaur closer than 25 m that
/// is not alert yet.
class CheckDinosalertonshoot : public engine::Behaviour {
    PRIMAL_COMPONENT(CheckDinosalertonshoot)
  public:
    static void bindMethods(engine::MethodTable& t);
    static constexpr float kHearing = 25.0f;  // metres

    void CheckNow();
    void onEnable() override;
};
