#pragma once
#include "platform/engine/core/Component.h"
#include "shell/AdManager.h"

/// Sets up the progression-analytics package in its first frame and turns every page event
/// into one progression event.
class ProgressAnalyticsController : public engine::Behaviour {
    PRIMAL_COMPONENT(ProgressAnalyticsController)
  public:
    static ProgressAnalyticsController* Instance;

    /// Start, complete or fail with the page's id ("Menu", "LvlSelection_3", "7", "PLF_7");
    /// `score` is not used.
    void SetProgressEvent(AdManager::PageType CurrentPage, int LvlNo, int score);

    void awake() override;
    void start() override;
    void onDestroy() override;
};
