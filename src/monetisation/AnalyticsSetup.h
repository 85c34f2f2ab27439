#pragma once
#include <string>

#include "platform/engine/core/Component.h"
#include "platform/services/analytics/Dependencies.h"

/// Sets up the event-analytics package in its first frame and turns page events into the
/// package's standard level and app-open events.
class AnalyticsSetup : public engine::Behaviour {
    PRIMAL_COMPONENT(AnalyticsSetup)
  public:
    static void bindMethods(engine::MethodTable& t);

    /// The application's product name, set at initialisation.
    static std::string Appname;
    static AnalyticsSetup* instance;

    services::DependencyStatus dependencyStatus = services::DependencyStatus::UnavailableOther;
    bool Initialized = false;

    /// One standard event for "Levelstart", "Levelcomplete", "Levelfail" or "Menu", with the
    /// level name "Level" + `Levelnumber`; any other text raises nothing.
    static void Setevent(int Levelnumber, const std::string& Scenenameresult);
    void InitializeAnalytics();

    void start() override;
    void onDestroy() override;

  private:
    void Checked(services::DependencyStatus status, bool afterFix);
};
