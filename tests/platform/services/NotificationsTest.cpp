/*
 * Compares two ways of keeping reminders. The recording one is timed on the engine clock, so the
 * World is stepped to move it. The desktop one saves its list in a folder, and the tests stand in
 * for separate runs of the program by building several objects on the same folder. Delivery is
 * tested with the session bus pointed at a missing socket, so no real notification appears.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdlib>
#include <string>

#include "TempDir.h"
#include "platform/engine/core/Log.h"
#include "platform/services/DesktopNotifications.h"
#include "platform/services/RecordingNotifications.h"
#include "support/World.h"

using services::Reminder;
using testing_support::World;

namespace {

TEST(Notifications, RecordingTimesRemindersOnTheEngineClock) {
    World world;
    services::RecordingNotifications n;
    // Moves the clock off zero, so that a due time which left out the current time would be
    // noticed.
    world.stepSeconds(10.0f);
    int first =
        n.schedule(3 * 3600.0, "Primal Scope", " Open now and play game!", "Ticker", "app_icon");
    n.schedule(600.0, "Primal Scope", " soon", "Ticker", "app_icon");
    auto pending = n.pending();
    ASSERT_EQ(pending.size(), 2u);
    EXPECT_EQ(pending[0].text, " soon");  // soonest first
    EXPECT_EQ(pending[1].id, first);
    EXPECT_GE(first, 0);
    // Due times are absolute: 10 s on the clock plus a delay of 10800 s gives 10810.
    EXPECT_NEAR(pending[1].dueAt(), 10.0 + 3 * 3600.0, 1e-6);
    n.cancelAll();
    EXPECT_TRUE(n.pending().empty());
    // Counts calls to cancelAll, not reminders: two were pending, but the count is 1.
    EXPECT_EQ(n.cancelCount(), 1);
}

TEST(Notifications, DesktopKeepsPendingRemindersAcrossRunsAndDropsPastOnes) {
    services_test::TempDir dir;
    {
        services::DesktopNotifications n(dir.path());
        // The tab, newline and backslash must survive being saved and loaded again.
        n.schedule(3 * 3600.0, "Primal Scope", "tab\there\nnew line \\ back", "Ticker", "app_icon");
        // With no delay, this one is already past when the next object loads the list, so it is
        // dropped there.
        n.schedule(0.0, "Primal Scope", "already due", "Ticker", "app_icon");
    }
    struct stat st {};
    ASSERT_EQ(::stat((dir / services::DesktopNotifications::kFileName).c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0600u);

    services::DesktopNotifications again(dir.path());
    auto pending = again.pending();
    ASSERT_EQ(pending.size(), 1u);
    EXPECT_EQ(pending[0].text, "tab\there\nnew line \\ back");
    // The original delay is what comes back, not the time still left, so the exact comparison
    // holds.
    EXPECT_EQ(pending[0].delaySeconds, 3 * 3600.0);
    again.cancelAll();
    // A third object reads the folder afresh, which shows that cancelling also empties the saved
    // list.
    EXPECT_TRUE(services::DesktopNotifications(dir.path()).pending().empty());
}

TEST(Notifications, ADueReminderIsShownOnceAndWithoutANotificationServiceOneLineIsLogged) {
    World world;
    services_test::TempDir dir;
    // No session bus to reach a notification daemon through.
    std::string bus =
        std::getenv("DBUS_SESSION_BUS_ADDRESS") ? std::getenv("DBUS_SESSION_BUS_ADDRESS") : "";
    ::setenv("DBUS_SESSION_BUS_ADDRESS", "unix:path=/nonexistent/primal-scope-bus", 1);
    {
        services::DesktopNotifications n(dir.path());
        n.schedule(3600.0, "Primal Scope", " later", "Ticker", "app_icon");
        n.schedule(0.0, "Primal Scope", " come back", "Ticker", "app_icon");
        engine::Log::clear();
        // The reminder counts as delivered even though no service could be reached, so it isn't
        // tried again by the second call below.
        EXPECT_EQ(n.deliverDue(), 1);
        ASSERT_EQ(n.shown().size(), 1u);
        EXPECT_EQ(n.shown()[0].text, " come back");
        ASSERT_EQ(n.pending().size(), 1u);  // the later one waits
        EXPECT_EQ(n.deliverDue(), 0);
        int lines = 0;
        // Counts only the matching lines, since other messages may be in the log; each match adds
        // 1.
        for (const std::string& line : engine::Log::lines())
            lines += line.find("no desktop notification service") != std::string::npos;
        EXPECT_EQ(lines, 1);
    }
    // The shown reminder is gone from the saved list too.
    EXPECT_EQ(services::DesktopNotifications(dir.path()).pending().size(), 1u);
    if (bus.empty())
        ::unsetenv("DBUS_SESSION_BUS_ADDRESS");
    else
        ::setenv("DBUS_SESSION_BUS_ADDRESS", bus.c_str(), 1);
}

TEST(Notifications, DesktopIgnoresAFileThatIsNotAReminderList) {
    services_test::TempDir dir;
    // Neither a line without tabs nor one with just two fields makes a reminder; loading gives an
    // empty list instead of failing.
    services_test::writeFile(dir / services::DesktopNotifications::kFileName, "garbage\n1\t2\n");
    services::DesktopNotifications n(dir.path());
    EXPECT_TRUE(n.pending().empty());
}

}  // namespace
