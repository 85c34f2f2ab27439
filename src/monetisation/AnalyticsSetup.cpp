/*
 * Prepares the analytics package and logs game events through it. start() asks for the dependency
 * status and passes the answer to Checked(), which initialises at once or requests a fix and asks
 * a second time. Setevent() is static and works apart from that sequence, translating page names
 * into analytics events.
 */
#include "monetisation/AnalyticsSetup.h"

#include "platform/engine/core/Log.h"
#include "platform/engine/core/StaticState.h"
#include "platform/services/Application.h"
#include "platform/services/analytics/EventAnalytics.h"

std::string AnalyticsSetup::Appname;
AnalyticsSetup* AnalyticsSetup::instance = nullptr;

PRIMAL_STATIC_RESET(AnalyticsSetup, {
    AnalyticsSetup::Appname.clear();
    AnalyticsSetup::instance = nullptr;
});

using services::EventAnalytics;

void AnalyticsSetup::bindMethods(engine::MethodTable& t) {
    PRIMAL_BIND(t, AnalyticsSetup, InitializeAnalytics);
}

void AnalyticsSetup::start() {
    instance = this;
    // The continuations may come after this component is gone: they check it is still there.
    engine::Ref<AnalyticsSetup> self(this);
    EventAnalytics::checkDependencies([self](services::DependencyStatus status) {
        if (self) self->Checked(status, false);
    });
}

void AnalyticsSetup::onDestroy() {
    if (instance == this) instance = nullptr;
}

// afterFix limits this to one repair per start: the first answer comes with false and may request
// a fix, the second comes with true and either initialises or logs a warning and stops.
void AnalyticsSetup::Checked(services::DependencyStatus status, bool afterFix) {
    dependencyStatus = status;
    if (status == services::DependencyStatus::Available) {
        InitializeAnalytics();
        return;
    }
    if (afterFix) {
        engine::Log::warning(std::string("------ analytics: could not resolve all dependencies: ") +
                             services::dependencyStatusName(status) + " ------");
        return;
    }
    engine::Ref<AnalyticsSetup> self(this);
    EventAnalytics::fixDependencies([self](services::DependencyStatus) {
        // Asked again once the fix is over, as the package wants.
        EventAnalytics::checkDependencies([self](services::DependencyStatus again) {
            if (self) self->Checked(again, true);
        });
    });
}

void AnalyticsSetup::InitializeAnalytics() {
    // Set first because the user id below is built from it.
    Appname = services::Application::kProductName;
    EventAnalytics::setCollectionEnabled(true);
    EventAnalytics::setUserProperty(EventAnalytics::kUserPropertySignUpMethod, "Android");
    EventAnalytics::setUserId(Appname + "Android");
    Initialized = true;
    EventAnalytics::logEvent(EventAnalytics::kEventLogin);
}

// Setevent(7, "Levelfail") logs kEventLevelEnd with the level name "Level7" and the content type
// "Level Fail".
void AnalyticsSetup::Setevent(int Levelnumber, const std::string& Scenenameresult) {
    const char* event = nullptr;
    const char* content = nullptr;
    if (Scenenameresult == "Levelstart") {
        event = EventAnalytics::kEventLevelStart;
        content = "Level Start";
    } else if (Scenenameresult == "Levelcomplete") {
        event = EventAnalytics::kEventLevelUp;
        content = "Level Complete";
    } else if (Scenenameresult == "Levelfail") {
        event = EventAnalytics::kEventLevelEnd;
        content = "Level Fail";
    } else if (Scenenameresult == "Menu") {
        event = EventAnalytics::kEventAppOpen;
        content = "Menu";
    } else {
        // Leaves before logging, so event and content are both set whenever logEvent() is reached.
        return;
    }
    // A standard exception from the package is logged and goes no further, so the game code that
    // raised the event carries on.
    try {
        EventAnalytics::logEvent(
            event, {{EventAnalytics::kParameterLevelName, "Level" + std::to_string(Levelnumber)},
                    {EventAnalytics::kParameterContentType, content}});
    } catch (const std::exception& e) {
        engine::Log::error(std::string("------ analytics: Setevent ") + Scenenameresult + ": " +
                           e.what() + " ------");
    }
}
