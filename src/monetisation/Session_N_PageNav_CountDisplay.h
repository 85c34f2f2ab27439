#pragma once
#include "platform/engine/core/Component.h"

/// A diagnostic label on a text: "SessionCount=" and the stored session count, half a second
/// after its first frame.
class Session_N_PageNav_CountDisplay : public engine::Behaviour {
    PRIMAL_COMPONENT(Session_N_PageNav_CountDisplay)
  public:
    static void bindMethods(engine::MethodTable& t);

    bool isSessionNavteCount = false;

    void SetNavigationCountDisplay();
    void start() override;
};
