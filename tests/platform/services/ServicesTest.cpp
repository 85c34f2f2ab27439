/*
 * Checks the two ways of installing the services as a whole. With the test set, calls made through
 * the static facades must arrive in the recorders that installTestServices returns. With the
 * desktop set, data must end up as files in the given folder and be readable after the set has
 * been replaced.
 */
#include <gtest/gtest.h>

#include "TempDir.h"
#include "platform/services/CrashReporter.h"
#include "platform/services/Prefs.h"
#include "platform/services/Reachability.h"
#include "platform/services/Services.h"

namespace {

TEST(Services, TestSetRoutesEveryFacadeToItsRecorders) {
    auto s = services::installTestServices();
    services::Prefs::SetInt("SessionCount", 1);
    services::Browser::current().openUrl("https://example.com/privacy");
    services::Toast::current().show("hello");
    services::Notifications::current().schedule(60, "t", "x", "Ticker", "app_icon");
    EXPECT_EQ(s.store->getInt("SessionCount"), 1);
    EXPECT_EQ(s.browser->opened().size(), 1u);
    EXPECT_EQ(s.toast->messages().size(), 1u);
    EXPECT_EQ(s.notifications->pending().size(), 1u);
    // Compares addresses, so the facade must hand out the very object in the returned set.
    EXPECT_EQ(&services::Http::current(), s.http.get());
    EXPECT_EQ(&services::SplashVideo::current(), s.splash.get());
    EXPECT_TRUE(services::Reachability::isReachable());
}

TEST(Services, DesktopSetKeepsItsFilesInTheDataDirectory) {
    services_test::TempDir dir;
    {
        // The local pointer ends with this scope and the facades let go when the test set is
        // installed, so both are done with the store before the file is opened again below.
        auto store = services::installDesktopServices(dir.path(), false);
        EXPECT_TRUE(store->persistent());
        services::Prefs::SetString("IsRated", "true");
        services::Notifications::current().schedule(3600, "t", "x", "Ticker", "app_icon");
        services::installTestServices();  // lets go of the desktop set
    }
    EXPECT_TRUE(std::filesystem::exists(dir / "progress.db"));
    EXPECT_TRUE(std::filesystem::exists(dir / "reminders.txt"));
    EXPECT_EQ(services::SqliteStore::openIn(dir.path())->getString("IsRated"), "true");
    EXPECT_FALSE(services::CrashReporter::installed());
}

}  // namespace
