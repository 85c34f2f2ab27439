/*
 * Schedules a local reminder when the app goes to the background, withdraws it on return, and
 * shows reminders that fall due while the game keeps running. On waking, a stored index picks a
 * text and a delay in hours, which the next pause hands to the notification service. When the
 * stored stop flag is anything but "false", both the picking and the scheduling are skipped.
 */
#include "menus/Notifynow.h"

#include "platform/engine/core/Engine.h"
#include "platform/engine/core/Log.h"
#include "platform/engine/core/StaticState.h"
#include "platform/services/Notifications.h"
#include "platform/services/Prefs.h"

using services::Prefs;

Notifynow* Notifynow::Instance = nullptr;

PRIMAL_STATIC_RESET(Notifynow, Notifynow::Instance = nullptr);

void Notifynow::bindMethods(engine::MethodTable& t) {
    PRIMAL_BIND(t, Notifynow, CheckNotificationsnow);
}

void Notifynow::awake() {
    Instance = this;
    if (!Prefs::HasKey("Notificationtimerindex")) Prefs::SetInt("Notificationtimerindex", 0);
    if (!Prefs::HasKey("Stopnotification")) Prefs::SetString("Stopnotification", "false");
    if (Prefs::GetString("Stopnotification", "false") != "false") return;
    Notificationindexvalue = Prefs::GetInt("Notificationtimerindex", 0);
    const int i = Notificationindexvalue;
    // Text and delay are parallel lists, so the index must fit both; otherwise content and
    // Timervalueinhrs keep the values they already had.
    if (i >= 0 && i < static_cast<int>(Allnotificaiontexts.size()) &&
        i < static_cast<int>(AllTimervalueinhrs.size())) {
        Timervalueinhrs = AllTimervalueinhrs[static_cast<std::size_t>(i)];
        content = Allnotificaiontexts[static_cast<std::size_t>(i)];
    }
}

void Notifynow::onDestroy() {
    if (Instance == this) Instance = nullptr;
}

void Notifynow::onApplicationPause(bool paused) {
    if (paused) {
        if (Prefs::GetString("Stopnotification", "false") == "false") CheckNotificationsnow();
        return;
    }
    // Back in the game: an invitation to come back would only interrupt the player now.
    services::Notifications::current().cancelAll();
}

void Notifynow::update() {
    const double now = engine::Engine::current().unscaledTimeExact();
    // lastLook_ starts at -1, so the first frame looks at once; after that a full second must pass
    // between looks.
    if (lastLook_ >= 0.0 && now - lastLook_ < 1.0) return;
    lastLook_ = now;
    try {
        services::Notifications::current().deliverDue();
    } catch (const std::exception& e) {
        engine::Log::error(std::string("------ Notifynow: showing a due reminder: ") + e.what() +
                           " ------");
    }
}

void Notifynow::CheckNotificationsnow() {
    // At most one reminder pending: the newest trip to the background replaces the last.
    auto& notifications = services::Notifications::current();
    notifications.cancelAll();
    // The delay is passed in seconds: with the default list, index 1 means 24 hours, and 24 *
    // 3600.0 = 86400.
    notifications.schedule(Timervalueinhrs * 3600.0, Title, " " + content, "Ticker", "app_icon");
}
