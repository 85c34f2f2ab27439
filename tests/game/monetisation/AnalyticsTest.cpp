/*
 * Checks which analytics events the game records and in what order, and how the packages behind
 * them start or fail. make() puts the analytics components beside the manager and runs the first
 * frames, so settings that affect the start have to be given before it. events() then hands over
 * what the shared event log gained since its last call, and tests use that cursor to get the
 * start-up events out of the way. Page changes go in through AdManager::RunActions and come out as
 * log entries.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "monetisation/AnalyticsSetup.h"
#include "monetisation/CrashReportInit.h"
#include "monetisation/ProgressAnalyticsController.h"
#include "monetisation/SocialSdkHandler.h"
#include "platform/engine/core/Log.h"
#include "platform/services/CrashReporter.h"
#include "platform/services/Prefs.h"
#include "platform/services/analytics/CrashReporting.h"
#include "platform/services/analytics/EventAnalytics.h"
#include "platform/services/analytics/EventLog.h"
#include "platform/services/analytics/SocialSdk.h"
#include "shell/AdManager.h"
#include "support/World.h"

namespace {

using Page = AdManager::PageType;
using Params = std::vector<std::pair<std::string, std::string>>;

// Equality goes member by member, so parameters must match in order as well as in content.
struct Seen {
    std::string service, name;
    Params parameters;
    bool operator==(const Seen&) const = default;
};

// Lets gtest print an event readably when a comparison fails; it has to sit in the namespace of
// Seen to be found.
std::ostream& operator<<(std::ostream& os, const Seen& s) {
    os << s.service << ":" << s.name;
    for (const auto& [k, v] : s.parameters) os << " " << k << "=" << v;
    return os;
}

/// The game manager with the analytics components beside it, as the start-up scene has them.
class Analytics : public ::testing::Test {
  protected:
    void make() {
        services::Prefs::SetString("IsGotWelcomeGift", "true");
        world.build([&] {
            auto& root = world.create("Gamemanager");
            manager = &root.addComponent<AdManager>();
            setup = &root.addComponent<AnalyticsSetup>();
            root.addComponent<ProgressAnalyticsController>();
            crash = &root.addComponent<CrashReportInit>();
            root.addComponent<SocialSdkHandler>();
        });
        world.step(3);  // first frames: the set-ups and their answers
    }
    /// The events recorded since the last call.
    std::vector<Seen> events() {
        // Copies the log from the cursor to its end and moves the cursor there, so an entry is
        // returned once. This counts on entries keeping their index for the length of a test.
        std::vector<Seen> out;
        const auto& all = services::EventLog::current().recent();
        for (std::size_t i = seen; i < all.size(); ++i)
            out.push_back({all[i].service, all[i].name, all[i].parameters});
        seen = all.size();
        return out;
    }

    testing_support::World world;
    AdManager* manager = nullptr;
    AnalyticsSetup* setup = nullptr;
    CrashReportInit* crash = nullptr;
    std::size_t seen = 0;
};

TEST_F(Analytics, EachPageEventRaisesItsProgressionEventThenItsStandardEvent) {
    make();
    // Throws away the start-up events; otherwise the first case would find them in front of its
    // own.
    events();
    struct Case {
        Page page;
        int level;
        std::vector<Seen> expected;
    };
    // Mission start, completion and failure use the bare number as progression name, so level 12
    // gives "12"; Upgrade, LvlSelection and PreLF put a prefix before it, as in "Upgrade_4", and
    // the menu has no number. Those three prefixed pages raise no standard event, which the exact
    // comparison also checks.
    const std::vector<Case> cases = {
        {Page::LC,
         7,
         {{"progression", "7", {{"status", "complete"}}},
          {"analytics",
           "level_up",
           {{"level_name", "Level7"}, {"content_type", "Level Complete"}}}}},
        {Page::Upgrade, 4, {{"progression", "Upgrade_4", {{"status", "start"}}}}},
        {Page::Menu,
         1,
         {{"progression", "Menu", {{"status", "start"}}},
          {"analytics", "app_open", {{"level_name", "Level1"}, {"content_type", "Menu"}}}}},
        {Page::LvlSelection, 5, {{"progression", "LvlSelection_5", {{"status", "start"}}}}},
        {Page::InGame,
         12,
         {{"progression", "12", {{"status", "start"}}},
          {"analytics",
           "level_start",
           {{"level_name", "Level12"}, {"content_type", "Level Start"}}}}},
        {Page::LF,
         3,
         {{"progression", "3", {{"status", "fail"}}},
          {"analytics", "level_end", {{"level_name", "Level3"}, {"content_type", "Level Fail"}}}}},
        {Page::PreLF, 3, {{"progression", "PLF_3", {{"status", "fail"}}}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(AdManager::Pagename(c.page));
        manager->RunActions(c.page, c.level, 0);
        EXPECT_EQ(events(), c.expected);
    }
    AnalyticsSetup::Setevent(4, "Levelskipped");
    EXPECT_TRUE(events().empty());
}

TEST_F(Analytics, SetUpLogsInAndStartsCrashReportsWhenTheDependenciesAreThere) {
    // Set before make(), because crash reports start during its first frames.
    services::CrashReporting::setReportDirectory(::testing::TempDir());
    make();
    EXPECT_TRUE(setup->Initialized);
    EXPECT_EQ(AnalyticsSetup::Appname, "Primal Scope");
    std::vector<Seen> all = events();
    // Several components record events during the start, so an event is searched for and not
    // expected at a fixed position.
    auto has = [&](const Seen& s) { return std::find(all.begin(), all.end(), s) != all.end(); };
    EXPECT_TRUE(has({"analytics", "user_property", {{"sign_up_method", "Android"}}}));
    // The id is the application name and the platform joined without a separator.
    EXPECT_TRUE(has({"analytics", "user_id", {{"id", "Primal ScopeAndroid"}}}));
    EXPECT_TRUE(has({"analytics", "login", {}}));
    EXPECT_TRUE(has({"social", "activate_app", {}}));
    EXPECT_TRUE(crash->Started);
}

TEST_F(Analytics, PackagesThatCannotStartAreLoggedWithTheirStatusAndPlayGoesOn) {
    // Two different statuses, so the log lines below can be told apart by package.
    services::EventAnalytics::setDependencyStatus(services::DependencyStatus::UnavailableMissing);
    services::CrashReporting::setDependencyStatus(services::DependencyStatus::UnavailableUpdating);
    services::SocialSdk::setInitFails(true);
    make();
    world.step(2);  // the fix, and the check after it
    EXPECT_FALSE(setup->Initialized);
    EXPECT_EQ(setup->dependencyStatus, services::DependencyStatus::UnavailableMissing);
    EXPECT_TRUE(
        engine::Log::contains("analytics: could not resolve all dependencies: "
                              "UnavailableMissing"));
    EXPECT_FALSE(crash->Started);
    EXPECT_TRUE(engine::Log::contains("UnavailableUpdating"));
    EXPECT_TRUE(engine::Log::contains("Failed to Initialize the Facebook SDK"));
    // Reading the events here also moves the cursor past the start-up, so front() below is the
    // page event.
    for (const Seen& e : events()) EXPECT_NE(e.name, "activate_app");
    // Page events still reach the progression package.
    manager->RunActions(Page::LC, 2, 0);
    EXPECT_EQ(events().front(), (Seen{"progression", "2", {{"status", "complete"}}}));
}

TEST_F(Analytics, ShareGoesToTheNetworksSharePageAndLoginIsCancelledOnTheDesktop) {
    make();
    // The address has its own ?, = and &; they must arrive percent-encoded, or the part after the
    // & would be read as a separate parameter of the share page.
    manager->ShareUrl = "https://primalscope.example/share?x=1&y=2";
    SocialSdkHandler::instance->FBShare();
    SocialSdkHandler::instance->FBLogIn();
    world.step(2);
    const auto& opened = world.services().browser->opened();
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened[0], std::string(services::SocialSdk::kSharePage) +
                             "https%3A%2F%2Fprimalscope.example%2Fshare%3Fx%3D1%26y%3D2");
    EXPECT_TRUE(engine::Log::contains("User cancelled login"));
    // The login attempt is recorded with its permissions joined by a comma, even though it ends
    // cancelled.
    auto all = events();
    EXPECT_NE(std::find(all.begin(), all.end(),
                        Seen{"social", "login", {{"permissions", "public_profile,email"}}}),
              all.end());
}

}  // namespace
