#include <gtest/gtest.h>
#include <sys/stat.h>

#include "TempDir.h"
#include "platform/services/DesktopNotifications.h"
#include "platform/services/RecordingNotifications.h"
#include "support/World.h"

using services::Reminder;
using testing_support::World;

namespace {

TEST(Notifications, RecordingTimesRemindersOnTheEngineClock) {
    World world;
    services::RecordingNotifications n;
    world.stepSeconds(10.0f);
    int first =
        n.schedule(3 * 3600.0, "Primal Scope", " Open now and play game!", "Ticker", "app_icon");
    n.schedule(600.0, "Primal Scope", " soon", "Ticker", "app_icon");
    auto pending = n.pending();
    ASSERT_EQ(pending.size(), 2u);
    EXPECT_EQ(pending[0].text, " soon");  // soonest first
    EXPECT_EQ(pending[1].id, first);
    EXPECT_GE(first, 0);
    EXPECT_NEAR(pending[1].dueAt(), 10.0 + 3 * 3600.0, 1e-6);
    n.cancelAll();
    EXPECT_TRUE(n.pending().empty());
    EXPECT_EQ(n.cancelCount(), 1);
}

TEST(Notifications, DesktopKeepsPendingRemindersAcrossRunsAndDropsPastOnes) {
    services_test::TempDir dir;
    {
        services::DesktopNotifications n(dir.path());
        n.schedule(3 * 3600.0, "Primal Scope", "tab\there\nnew line \\ back", "Ticker", "app_icon");
        n.schedule(0.0, "Primal Scope", "already due", "Ticker", "app_icon");
    }
    struct stat st {};
    ASSERT_EQ(::stat((dir / services::DesktopNotifications::kFileName).c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0600u);

    services::DesktopNotifications again(dir.path());
    auto pending = again.pending();
    ASSERT_EQ(pending.size(), 1u);
    EXPECT_EQ(pending[0].text, "tab\there\nnew line \\ back");
    EXPECT_EQ(pending[0].delaySeconds, 3 * 3600.0);
    again.cancelAll();
    EXPECT_TRUE(services::DesktopNotifications(dir.path()).pending().empty());
}

TEST(Notifications, DesktopIgnoresAFileThatIsNotAReminderList) {
    services_test::TempDir dir;
    services_test::writeFile(dir / services::DesktopNotifications::kFileName, "garbage\n1\t2\n");
    services::DesktopNotifications n(dir.path());
    EXPECT_TRUE(n.pending().empty());
}

}  // namespace
