#pragma once
#include "platform/engine/core/Component.h"

/// Starts the crash-reporting package in its first frame once its dependencies check out.
class CrashReportInit : public engine::Behaviour {
    PRIMAL_COMPONENT(CrashReportInit)
  public:
    bool Started = false;
    void start() override;
};
