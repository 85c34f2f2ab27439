/*
 * Checks when simulated ad networks call their listeners back: after the load time, in a later
 * frame than the show, and not at all once an ad is released. Each test creates a World first,
 * then writes a network's settings, then makes its requests, so the settings are in place when a
 * load begins. Time moves only through step and stepSeconds, so the counters that the listeners
 * raise can be compared before and after a chosen moment.
 */
#include <gtest/gtest.h>

#include "platform/services/Reachability.h"
#include "platform/services/ads/AdNetworkSettings.h"
#include "platform/services/ads/MediationAds.h"
#include "platform/services/ads/ObjectAds.h"
#include "platform/services/ads/PerUseAds.h"
#include "platform/services/ads/SimulatedAdNetwork.h"
#include "support/World.h"

namespace {

using services::AdNetworkSettingsTable;

TEST(SimulatedAdNetworks, LoadsAnswerAfterTheLatencyWithTheFillAndNeverOffline) {
    struct Case {
        double fill;
        bool online;
        bool loaded;
    };
    // The offline case keeps a fill of 1.0, so its failure can come only from reachability and not
    // from the fill.
    for (Case k : {Case{1.0, true, true}, Case{0.0, true, false}, Case{1.0, false, false}}) {
        testing_support::World world;
        services::AdNetworkSettings s;
        s.fill = k.fill;
        s.loadSeconds = 2.0;
        AdNetworkSettingsTable::set("AdNetworkB", s);
        if (!k.online) services::Reachability::setMode(services::Reachability::Mode::Unreachable);
        auto& video = services::ObjectAds::current().rewardedVideo();
        int loaded = 0, failed = 0;
        services::ObjectAds::RewardedVideo::Listener l;
        l.loaded = [&] { ++loaded; };
        l.failedToLoad = [&](const std::string&) { ++failed; };
        video.setListener(l);
        video.loadAd("unit");
        video.loadAd("unit");  // a second request while one is under way is ignored
        // At 60 frames a second this is 114 frames, just short of the 2.0 second load; the 12
        // frames added below bring the total to 2.1 seconds.
        world.stepSeconds(1.9f);
        EXPECT_EQ(loaded + failed, 0);
        world.stepSeconds(0.2f);
        EXPECT_EQ(video.isLoaded(), k.loaded);
        EXPECT_EQ(loaded, k.loaded ? 1 : 0);
        EXPECT_EQ(failed, k.loaded ? 0 : 1);
    }
}

TEST(SimulatedAdNetworks, ShowNotificationsComeInALaterFrameAndEndsRepeatAsConfigured) {
    for (int reports : {0, 1, 2}) {
        testing_support::World world;
        services::AdNetworkSettings s;
        s.endReports = reports;
        AdNetworkSettingsTable::set("AdNetworkD", s);
        auto ad = services::PerUseAds::current().createInterstitial("p");
        int impressions = 0, closes = 0;
        services::PerUseAds::Interstitial::Listener l;
        l.impression = [&] { ++impressions; };
        l.closed = [&] { ++closes; };
        ad->setListener(l);
        ad->load();
        world.stepSeconds(1.1f);
        ASSERT_TRUE(ad->isLoaded());
        ad->show();
        EXPECT_EQ(impressions, 0);  // never inside the caller's own call
        world.step();
        EXPECT_EQ(impressions, 1);
        ASSERT_TRUE(world.services().adScreen->showing());
        world.services().adScreen->end(true);
        world.stepSeconds(0.5f);
        EXPECT_EQ(closes, reports);
        EXPECT_FALSE(ad->isLoaded());  // used up
    }
}

TEST(SimulatedAdNetworks, MediationKeepsAVideoReadyByItselfAndReleasedAdsFallSilent) {
    testing_support::World world;
    services::AdNetworkSettings none;
    none.fill = 0.0;
    // Zero fill must be set before init, which starts loading by itself; the first load then fails
    // and leaves a retry to come.
    AdNetworkSettingsTable::set("AdNetworkA", none);
    auto& a = services::MediationAds::current();
    a.init("key", services::MediationAds::Unit::RewardedVideo);
    world.stepSeconds(1.5f);
    EXPECT_FALSE(a.isRewardedVideoAvailable());
    AdNetworkSettingsTable::set("AdNetworkA", {});  // the network fills again
    // Waits out the retry delay and then the load that follows it; the test makes no call that
    // asks for this load.
    world.stepSeconds(static_cast<float>(services::SimulatedAdNetwork::kRetrySeconds) + 1.5f);
    ASSERT_TRUE(a.isRewardedVideoAvailable());
    a.showRewardedVideo();
    world.services().adScreen->end(true);
    world.stepSeconds(1.5f);
    EXPECT_TRUE(a.isRewardedVideoAvailable());  // reloaded after the show

    auto video = services::PerUseAds::current().createRewardedVideo("p", {"USER_ID", "REWARD_ID"});
    int heard = 0;
    services::PerUseAds::RewardedVideo::Listener l;
    l.loaded = [&] { ++heard; };
    video->setListener(l);
    video->load();
    // Released before a frame has run, while the load is still pending, so the callback that would
    // have raised heard must be dropped.
    video->release();
    world.stepSeconds(1.5f);
    EXPECT_EQ(heard, 0);
}

}  // namespace
