/*
 * Checks when the ad manager loads and shows ads: the rotation over the networks, the spacing
 * between interstitials, the first session that gets them, the delay of a page and the offline
 * case. The tests give an AdWorld its rotation lists, move simulated time in steps and compare the
 * recorded load requests and the ad on the screen. An ad that went up is ended before the next one
 * is tried.
 */
#include <gtest/gtest.h>

#include "AdFixture.h"
#include "platform/services/Reachability.h"

namespace {

using ads_test::AdWorld;
using services::AdKind;
using Page = AdManager::PageType;

int loadsOfA() {
    return AdWorld::count(AdKind::Interstitial, "load", "AdNetworkA", "requested");
}

TEST(Pacing, RotationSkipsEmptySlotsAndMovesOnAfterEveryAttempt) {
    struct Case {
        std::vector<int> list;
        std::vector<int> codes;  // at the slot after start-up, then after each attempt
    };
    // A 0 is an empty slot: {1, 0, 3} alternates between 1 and 3, and {0, 4, 0, 2} starts at 4.
    // With nothing but zeros the slot still reads 0, and an empty list gives a negative slot,
    // noted as -1.
    for (const Case& k : {Case{{1, 0, 3}, {1, 3, 1, 3, 1}}, Case{{0, 0}, {0, 0, 0}},
                          Case{{0, 4, 0, 2}, {4, 2, 4}}, Case{{}, {-1, -1}}}) {
        AdWorld w;
        w.make(k.list, {2});
        std::vector<int> seen;
        for (std::size_t i = 0; i < k.codes.size(); ++i) {
            int slot = w.manager->AdIndexAtRAdsList;
            seen.push_back(slot < 0 ? -1 : k.list[static_cast<std::size_t>(slot)]);
            w.world.stepSeconds(1.0f);
            w.manager->ShowAd();
            if (w.screen().showing()) w.endAd(false);
        }
        EXPECT_EQ(seen, k.codes) << "list of " << k.list.size();
        // Every attempt counts for the spacing, even one that showed nothing.
        if (!k.list.empty()) {
            // The tolerance covers the half second that endAd() lets pass after the attempt.
            EXPECT_NEAR(w.manager->LastAdShownTime, w.world.engine().time(), 0.6f);
        }
    }
}

TEST(Pacing, LoadWaitsHalfWayToTheEndOfTheSpacing) {
    AdWorld w;
    w.make({1});
    w.manager->ShowAd();  // the attempt at "100"
    w.world.stepSeconds(10.0f);
    w.manager->RequestAd();  // at "110": due at "190", so the load goes at "150"
    // The wait is (90 - 10) / 2 = 40 s; the two checks sit 0.2 s before and after it.
    w.world.stepSeconds(39.8f);
    EXPECT_EQ(loadsOfA(), 0);
    w.world.stepSeconds(0.4f);
    EXPECT_EQ(loadsOfA(), 1);
}

TEST(Pacing, RequestLongAfterTheLastAttemptLoadsAtOnce) {
    AdWorld w;
    w.make({1});
    w.manager->ShowAd();
    w.world.stepSeconds(100.0f);
    w.manager->RequestAd();  // at "200"
    // 100 s is past the 90 s spacing, so the load happens inside the call, with no frame in
    // between and nothing left scheduled.
    EXPECT_EQ(loadsOfA(), 1);
    EXPECT_FALSE(w.manager->isInvoking("RequestAdWithDelay"));
}

TEST(Pacing, TwoRequestsLeaveOneLoadTimedFromTheSecond) {
    AdWorld w;
    w.make({1});
    w.manager->ShowAd();
    w.world.stepSeconds(10.0f);
    w.manager->RequestAd();  // would load 40 s later
    w.world.stepSeconds(20.0f);
    w.manager->RequestAd();  // at +30: (90 - 30) / 2 = 30 s later, at +60
    // This reaches +59.8, past the +50 of the first request, so a count of zero shows that the
    // second replaced it.
    w.world.stepSeconds(29.8f);
    EXPECT_EQ(loadsOfA(), 0);
    w.world.stepSeconds(0.4f);
    EXPECT_EQ(loadsOfA(), 1);
    w.world.stepSeconds(30.0f);
    EXPECT_EQ(loadsOfA(), 1);
}

TEST(Pacing, NoInterstitialsBeforeTheStartSessionButVideosStillPlay) {
    for (int session : {1, 2, 3}) {
        AdWorld w;
        // The start itself counts as a session, hence one less beforehand.
        w.make({2}, {2}, session - 1);
        w.manager->AdsStartFromSession = 3;
        w.manager->RunActions(Page::Menu, 1, 0);
        w.manager->RunActions(Page::InGame, 1, 0);  // asks for the end page's interstitial
        w.world.stepSeconds(1.5f);
        w.manager->ShowAd();
        bool interstitials = session >= 3;
        EXPECT_EQ(w.count(AdKind::Interstitial, "load", "AdNetworkB", "requested"),
                  interstitials ? 1 : 0)
            << session;
        EXPECT_EQ(w.screen().showing(), interstitials) << session;
        // The interstitial leaves the screen first, so the ad checked below is the video.
        if (w.screen().showing()) w.endAd(true);

        bool rewarded = false;
        w.manager->ShowRewardVideoWithCallback([&](bool r) { rewarded = r; });
        ASSERT_TRUE(w.screen().showing()) << session;
        w.endAd(true);
        EXPECT_TRUE(rewarded) << session;
    }
}

TEST(Pacing, PageSwitchesScheduleTheInterstitialAfterThePagesDelay) {
    AdWorld w;
    w.make({2});
    // A zero switches the interstitial of its page off.
    w.manager->AdInPages = {1, 2, 0, 4, 0, 6};
    w.manager->LsAdDelay = 1.0f;
    w.manager->RunActions(Page::Menu, 1, 0);  // loads for the mission-selection page
    w.world.stepSeconds(1.5f);
    w.manager->RunActions(Page::Upgrade, 1, 0);  // its switch is off
    w.manager->RunActions(Page::LvlSelection, 1, 0);
    w.world.stepSeconds(0.9f);
    EXPECT_FALSE(w.screen().showing());
    w.world.stepSeconds(0.2f);
    ASSERT_TRUE(w.screen().showing());
    EXPECT_EQ(w.shownBy(), std::vector<std::string>{"AdNetworkB"});
    EXPECT_EQ(AdEventLog::events().back().page, "LvlSelection");
    EXPECT_EQ(AdEventLog::events().back().asked, "AdNetworkB");
}

TEST(Pacing, OfflineLoadsNothingEndsTheRateStepAtOnceAndStillShowsALoadedVideo) {
    AdWorld w;
    w.make({2}, {2});
    w.manager->RatingPopInLevels = {3};
    w.manager->RunActions(Page::Menu, 1, 0);  // B's video loads while online
    w.world.stepSeconds(1.5f);
    // The connection goes after the video has loaded, so a ready video is what gets shown later.
    services::Reachability::setMode(services::Reachability::Mode::Unreachable);

    w.manager->RequestAd();
    w.world.stepSeconds(1.5f);
    EXPECT_EQ(w.count(AdKind::Interstitial, "load", "AdNetworkB", "requested"), 0);

    int rated = 0;
    // Mission 3 is on the rating list, so it is the missing connection that skips the popup; the
    // callback has to run inside the call, as no frame follows before the check.
    w.manager->ShowRatePopWithCallback(3, [&] { ++rated; });
    EXPECT_EQ(rated, 1);

    bool rewarded = false;
    w.manager->ShowRewardVideoWithCallback([&](bool r) { rewarded = r; });
    ASSERT_TRUE(w.screen().showing());
    w.endAd(true);
    EXPECT_TRUE(rewarded);
}

}  // namespace
