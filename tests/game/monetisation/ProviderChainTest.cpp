/*
 * Runs the interstitial and rewarded-video fallback chains against four simulated networks and
 * checks which one reaches the screen, what the waiting callback hears and what is paid. A test
 * sets how a network behaves through AdWorld::settings, builds the world, requests loads, steps
 * simulated time past the load delay and then asks the manager to show an ad. The list given to
 * the manager decides which network is asked first; the chain then tries the others. Closing is
 * simulated with endAd, whose argument says whether the ad was watched to its end. The later tests
 * change how often a network reports that end, and whether it grants the reward.
 */
#include <gtest/gtest.h>

#include "AdFixture.h"

namespace {

using ads_test::AdWorld;
using services::AdKind;

// Indexed by provider code, so kNames[3] is AdNetworkC. Index 0 only keeps the codes aligned: the
// loops start at 1 and the cases test for 0 before they look up a name.
const char* kNames[] = {"", "AdNetworkA", "AdNetworkB", "AdNetworkC", "AdNetworkD"};
// Long enough for a simulated network to answer a load (one second by default).
constexpr float SimulatedLoadWait = 1.5f;

/// Only network `ready` (code 1..4, 0: none) has an interstitial; C takes part when `cOn`.
void onlyInterstitialOf(AdWorld& w, int ready, bool cOn) {
    // With ready 0 no code matches, so all four networks are set to have no ad.
    for (int code = 1; code <= 4; ++code) AdWorld::settings(kNames[code], code == ready ? 1 : 0);
    w.make();
    // A, B and D are each asked to load, while C gets no load call here and is governed by its
    // flag alone.
    w.chain->LoadInterstitialA();
    w.chain->LoadInterstitialB();
    w.d->LoadInterstitialD();
    w.chain->IsEnableInterstitialC = cOn;
    w.world.stepSeconds(1.5f);
}

// The rotation holds one code, which fixes the network asked first, and one network at most has an
// ad. Whatever appears must therefore have been reached by the fallback order of that starting
// network.
TEST(ProviderChain, EachInterstitialChainShowsTheFirstReadyNetworkInItsOrder) {
    struct Case {
        int start;  // the rotation's code
        int ready;
        bool cOn;
        int shown;  // 0: nothing
    };
    // {1, 3, true, 3} and {1, 3, false, 0} differ only in C's flag: in both only C has an ad, but
    // with the flag off the chain that starts at A passes it by and shows nothing.
    const Case cases[] = {
        {1, 2, true, 2},  {1, 4, true, 4}, {1, 3, true, 3}, {1, 3, false, 0},
        {2, 1, true, 1},  // B asked, only A ready: A's is shown
        {2, 4, false, 4}, {2, 3, true, 3}, {4, 2, true, 2}, {4, 1, true, 1},
        {4, 3, true, 3},  {4, 0, true, 0}, {3, 0, true, 0},
    };
    for (const Case& k : cases) {
        AdWorld w;
        onlyInterstitialOf(w, k.ready, k.cOn);
        w.manager->RotationAdsList = {k.start};
        // Worked out again after the list is replaced, so that the index belongs to the new
        // one-entry list and not to the one make() set up.
        w.manager->SetInitialAdIndex();
        w.manager->ShowAd();
        std::vector<std::string> expected;
        if (k.shown) expected.push_back(kNames[k.shown]);
        EXPECT_EQ(w.shownBy(), expected) << "start " << k.start << ", ready " << k.ready;
        if (k.shown) {
            // The close must be logged once, and under the network that was shown, not the one
            // asked first. For {1, 2, true, 2} that is AdNetworkB.
            w.endAd(true);
            EXPECT_EQ(w.count(AdKind::Interstitial, "outcome", kNames[k.shown], "closed"), 1);
        }
    }
}

// An interstitial rotation that starts at C does not go on to B when C has nothing, unlike the
// video chain, where B takes over from a failed C.
TEST(ProviderChain, NotReadyCShowsNothingWhileOthersWait) {
    AdWorld w;
    AdWorld::settings("AdNetworkC", 0);
    w.make({3});
    w.chain->LoadInterstitialB();
    w.chain->IsEnableInterstitialC = true;
    w.world.stepSeconds(1.5f);
    // Without this the empty screen below would prove nothing, since B might simply not have
    // loaded.
    ASSERT_TRUE(w.chain->IsInterstitialLoadedB());
    w.manager->ShowAd();
    EXPECT_TRUE(w.shownBy().empty());
    EXPECT_EQ(AdEventLog::events().back().result, "nothing ready");
}

/// Only network `ready` has a rewarded video; C takes part when `cOn`.
void onlyVideoOf(AdWorld& w, int ready, bool cOn) {
    for (int code = 1; code <= 4; ++code) AdWorld::settings(kNames[code], code == ready ? 1 : 0);
    // The video rotation names B and D here so that one request loads both. The tests then put
    // their own starting code in its place.
    w.make({1}, {2, 4});
    w.manager->RequestRewardVideo();  // B and D load; A loads by itself
    w.chain->IsEnableRewardC = cOn;
    w.world.stepSeconds(1.5f);
}

// Either a video plays and the callback hears one true at its end, or nothing plays, one toast
// appears and the callback stays silent.
TEST(ProviderChain, EachVideoChainShowsTheFirstReadyNetworkOrSaysNotReady) {
    struct Case {
        int start, ready;
        bool cOn;
        int shown;
    };
    const Case cases[] = {
        {1, 4, false, 4},  // A asked, only D loaded: D's video
        {1, 2, true, 2},  {1, 3, true, 3},  {2, 1, false, 1}, {2, 4, true, 4},
        {4, 2, false, 2}, {4, 1, false, 1}, {4, 3, true, 3},  {3, 3, true, 3},
        {1, 0, true, 0},  {4, 0, false, 0}, {2, 3, false, 0},
    };
    // For {2, 3, false, 0}, B is asked first, only C has a video and C is switched off, so the
    // result is an empty screen and one toast.
    for (const Case& k : cases) {
        AdWorld w;
        onlyVideoOf(w, k.ready, k.cOn);
        w.manager->RotationVideoAdsList = {k.start};
        w.manager->SetInitialAdIndex();
        std::vector<bool> heard;
        w.manager->ShowRewardVideoWithCallback([&](bool r) { heard.push_back(r); });
        w.world.step(2);  // a C that cannot show answers a frame later
        std::vector<std::string> expected;
        if (k.shown) expected.push_back(kNames[k.shown]);
        EXPECT_EQ(w.shownBy(), expected) << "start " << k.start << ", ready " << k.ready;
        const auto& toasts = w.world.services().toast->messages();
        // An assertion that stops the test, because toasts[0] is read next when nothing was shown.
        ASSERT_EQ(toasts.size(), k.shown ? 0u : 1u);
        if (!k.shown) {
            EXPECT_EQ(toasts[0], "Video not ready to display");
            // Leaves time for a late answer, so a callback that is merely delayed would be caught
            // too.
            w.world.stepSeconds(5.0f);
            EXPECT_TRUE(heard.empty());  // nothing shown, nothing called
            continue;
        }
        w.endAd(true);
        EXPECT_EQ(heard, std::vector<bool>{true}) << kNames[k.shown];
        EXPECT_FALSE(w.chain->IsRewardVideoRequested);
    }
}

TEST(ProviderChain, SecondVideoRequestWhilePlayingDoesNothingNotEvenAToast) {
    AdWorld w;
    w.make({1}, {2, 2});
    w.manager->RequestRewardVideo();
    w.world.stepSeconds(1.5f);
    int calls = 0;
    w.manager->ShowRewardVideoWithCallback([&](bool) { ++calls; });
    // The video from the first call is still on screen, so this call only swaps the pending
    // callback.
    w.manager->ShowRewardVideoWithCallback([&](bool) { calls += 10; });  // replaces the first
    EXPECT_EQ(w.screen().shown().size(), 1u);
    EXPECT_TRUE(w.world.services().toast->messages().empty());
    w.endAd(true);
    // The first callback would add 1 and the second adds 10, so exactly 10 means that the first
    // was dropped and the second ran once; 11 would mean that both ran.
    EXPECT_EQ(calls, 10);
}

// A video request made while an interstitial is on screen is refused, and the refusal must use up
// neither the loaded video nor the player's next chance to watch it.
TEST(ProviderChain, NothingIsShownOverAnAdOnScreen) {
    AdWorld w;
    w.make({2}, {2});
    w.manager->RequestRewardVideo();
    w.chain->LoadInterstitialB();
    w.world.stepSeconds(1.5f);
    w.manager->ShowAd();
    ASSERT_EQ(w.shownBy(), std::vector<std::string>{"AdNetworkB"});
    bool rewarded = false;
    w.manager->ShowRewardVideoWithCallback([&](bool r) { rewarded = r; });
    EXPECT_EQ(AdEventLog::events().back().result, "an ad is already on screen");
    // The video is loaded, so the refusal must not be reported to the player as a video that is
    // not ready.
    EXPECT_TRUE(w.world.services().toast->messages().empty());
    w.endAd(true);
    // Goes past the limit after which a silent show is given up, so a watch started for the
    // refused request would have fired by now.
    w.world.stepSeconds(AdShowWatch::kSilenceSeconds + 0.5f);
    EXPECT_FALSE(rewarded);
    EXPECT_FALSE(w.chain->IsRewardVideoRequested);
    // The video is still there for the next request, and the pending callback hears it.
    w.manager->ShowRewardVideoWithCallback([&](bool r) { rewarded = r; });
    // shownBy() keeps growing: the interstitial is the first entry and the video the second.
    ASSERT_EQ(w.shownBy().size(), 2u);
    w.endAd(true);
    EXPECT_TRUE(rewarded);
}

TEST(ProviderChain, ClosingEarlyReportsNoReward) {
    for (int code = 1; code <= 4; ++code) {
        AdWorld w;
        // C takes part only in its own round; for the other codes it stays switched off.
        onlyVideoOf(w, code, code == 3);
        w.manager->RotationVideoAdsList = {code};
        w.manager->SetInitialAdIndex();
        std::vector<bool> heard;
        w.manager->ShowRewardVideoWithCallback([&](bool r) { heard.push_back(r); });
        w.endAd(false);
        EXPECT_EQ(heard, std::vector<bool>{false}) << kNames[code];
    }
}

TEST(ProviderChain, NetworkThatWithholdsTheRewardReportsFalse) {
    for (int code = 1; code <= 4; ++code) {
        AdWorld w;
        onlyVideoOf(w, code, code == 3);
        // Set after the load, so the network still has its video. It reports the end once but
        // withholds the reward.
        AdWorld::settings(kNames[code], 1, 1, false);
        w.manager->RotationVideoAdsList = {code};
        w.manager->SetInitialAdIndex();
        std::vector<bool> heard;
        w.manager->ShowRewardVideoWithCallback([&](bool r) { heard.push_back(r); });
        // The video is watched to its end, so the false below comes from the network's report and
        // not from an early close.
        w.endAd(true);
        EXPECT_EQ(heard, std::vector<bool>{false}) << kNames[code];
    }
}

// The callback has to survive the change of network: C's failure must not reach it, and only the
// end of B's video does.
TEST(ProviderChain, FailedCVideoFallsBackToBWhoseCloseReports) {
    AdWorld w;
    AdWorld::settings("AdNetworkC", 0);
    w.make({1}, {3, 2});
    w.manager->RequestRewardVideo();  // B loads; C takes part
    w.world.stepSeconds(1.5f);
    std::vector<bool> heard;
    w.manager->ShowRewardVideoWithCallback([&](bool r) { heard.push_back(r); });
    EXPECT_TRUE(w.shownBy().empty());  // C answers "failed" a frame later
    w.world.step(2);
    EXPECT_EQ(w.shownBy(), std::vector<std::string>{"AdNetworkB"});
    EXPECT_TRUE(heard.empty());
    w.endAd(true);
    EXPECT_EQ(heard, std::vector<bool>{true});
}

TEST(ProviderChain, TwoFailedVideoLoadsOfBRetryOnceThenWaitForTheNextRequest) {
    AdWorld w;
    AdWorld::settings("AdNetworkB", 0);
    w.make({1}, {2});
    w.manager->RequestRewardVideo();
    // Long enough for more than two one-second loads, so a retry that went on without limit would
    // push the count past 2.
    w.world.stepSeconds(5.0f);
    EXPECT_EQ(w.count(AdKind::RewardedVideo, "load", "AdNetworkB", "requested"), 2);
    EXPECT_EQ(w.count(AdKind::RewardedVideo, "load", "AdNetworkB", "no fill"), 2);
    w.manager->RequestRewardVideo();
    w.world.stepSeconds(1.5f);
    // The new request adds one load. Its answer has had time to arrive, and no fourth load has
    // followed it.
    EXPECT_EQ(w.count(AdKind::RewardedVideo, "load", "AdNetworkB", "requested"), 3);
}

// Networks that report a video's end twice, or never, must neither pay twice nor leave the
// game unable to show another video.
TEST(ProviderChain, RepeatedEndReportsPayOnce) {
    for (int code = 1; code <= 4; ++code) {
        AdWorld w;
        onlyVideoOf(w, code, code == 3);
        // Makes the network report the end of its video twice.
        AdWorld::settings(kNames[code], 1, 2);
        w.manager->RotationVideoAdsList = {code};
        w.manager->SetInitialAdIndex();
        // No callback waits: every report that got through would pay the default reward.
        w.manager->ShowRewardVideo(100, AdManager::RewardType::Coins);
        ASSERT_EQ(w.shownBy().size(), 1u) << kNames[code];
        w.endAd(true);
        // Gives a second report time to arrive before the money is counted.
        w.world.stepSeconds(1.0f);
        // If both reports got through, this would be 200.
        EXPECT_EQ(w.cash(), 100) << kNames[code];
        EXPECT_EQ(w.count(AdKind::RewardedVideo, "outcome", kNames[code], "rewarded"), 1);
    }
}

// When a network never reports the end, the silence watch closes the request with false, so that
// the callback is answered and the next video can play.
TEST(ProviderChain, SilentNetworkLeavesNothingPaidAndTheNextVideoPlays) {
    for (int code = 1; code <= 4; ++code) {
        AdWorld w;
        onlyVideoOf(w, code, code == 3);
        AdWorld::settings(kNames[code], 1, 0);
        // The same code twice: the index can then move from 0 to 1 while the second show still
        // asks the network under test.
        w.manager->RotationVideoAdsList = {code, code};
        w.manager->SetInitialAdIndex();
        std::vector<bool> heard;
        w.manager->ShowRewardVideoWithCallback([&](bool r) { heard.push_back(r); });
        w.endAd(true);  // watched to the end, but the network never says so
        EXPECT_TRUE(heard.empty());
        w.world.stepSeconds(AdShowWatch::kSilenceSeconds + 0.5f);
        EXPECT_EQ(heard, std::vector<bool>{false}) << kNames[code];
        EXPECT_EQ(w.cash(), 0);
        EXPECT_FALSE(w.chain->IsRewardVideoRequested);
        EXPECT_EQ(w.manager->AdIndexAtVideoRAdsList, 1);  // the rotation moved on

        w.manager->RequestRewardVideo();  // B and D need a new load; A and C reload alone
        w.world.stepSeconds(SimulatedLoadWait);
        w.manager->ShowRewardVideoWithCallback([&](bool r) { heard.push_back(r); });
        EXPECT_EQ(w.shownBy().size(), 2u) << kNames[code];
    }
}

// An interstitial whose close is never reported must be given up after the silence limit, or the
// load requested next could not lead to a second show.
TEST(ProviderChain, SilentInterstitialNetworksFreeTheirSlotForTheNextLoad) {
    for (int code : {2, 3}) {
        AdWorld w;
        onlyInterstitialOf(w, code, true);
        AdWorld::settings(kNames[code], 1, 0);
        w.manager->RotationAdsList = {code};
        w.manager->SetInitialAdIndex();
        w.manager->ShowAd();
        w.endAd(true);
        w.world.stepSeconds(AdShowWatch::kSilenceSeconds + 0.5f);
        w.manager->RequestAdWithDelay();
        w.world.stepSeconds(SimulatedLoadWait);
        w.manager->ShowAd();
        // A slot still held by the first ad would leave this count at 1.
        EXPECT_EQ(w.shownBy().size(), 2u) << kNames[code];
    }
}

}  // namespace
