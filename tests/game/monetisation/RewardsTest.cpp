/*
 * Checks how coins are credited and how the rate, share and social steps answer their callers.
 * Video outcomes are handed directly to VideoWatchedSuccessfully, so no ad has to play. The other
 * tests call the manager or the rewards object and then step simulated time, because popups and
 * payments come after a delay. Results are read from the cash balance, the claim popup, the stored
 * preferences and the recorded browser and bridge calls.
 */
#include <gtest/gtest.h>

#include "AdFixture.h"
#include "monetisation/RatePopHandler.h"
#include "monetisation/SharePopHandler.h"
#include "platform/engine/core/Engine.h"
#include "platform/engine/core/Log.h"
#include "platform/engine/core/SceneObject.h"

namespace {

using ads_test::AdWorld;
using Desc = AdManager::RewardDescType;
using Reward = AdManager::RewardType;

TEST(Rewards, VideoWithoutACallbackPaysOnlyCoinRewards) {
    struct Case {
        Reward type;
        bool rewarded;
        int paid;
    };
    // Only a Coins reward with a true outcome pays. DoubleCoins, Resume and WelcomeGift pay
    // nothing here even when the video was watched, as with no callback there is nobody to act on
    // them.
    for (Case k : {Case{Reward::Coins, true, 100}, Case{Reward::Coins, false, 0},
                   Case{Reward::DoubleCoins, true, 0}, Case{Reward::Resume, true, 0},
                   Case{Reward::WelcomeGift, true, 0}}) {
        AdWorld w;
        w.make();
        w.manager->VideoRewardCoins = 100;
        w.manager->VideoRewardType = k.type;
        w.manager->VideoWatchedSuccessfully(k.rewarded);
        EXPECT_EQ(w.cash(), k.paid) << static_cast<int>(k.type);
        EXPECT_EQ(w.claimed(), k.paid ? "Your reward 100 Coins" : "");
    }
}

TEST(Rewards, PendingCallbackHearsTheOutcomeOnceAndPaysNothingItself) {
    AdWorld w;
    w.make();
    w.manager->VideoRewardType = Reward::Coins;
    w.manager->VideoRewardCoins = 100;
    std::vector<bool> heard;
    // This call is here to leave a callback pending; the outcomes are then reported by hand.
    w.manager->ShowRewardVideoWithCallback([&](bool r) { heard.push_back(r); });
    w.manager->VideoWatchedSuccessfully(true);
    w.manager->VideoWatchedSuccessfully(true);  // no callback left: the default pays
    EXPECT_EQ(heard, std::vector<bool>{true});
    // The first report went to the callback and paid nothing, so only the second added 100. A
    // total of 200 would mean that the callback did not replace the default payment.
    EXPECT_EQ(w.cash(), 100);
}

TEST(Rewards, CoinCreditsOpenTheClaimPopupExceptForGifts) {
    struct Case {
        Desc desc;
        Reward type;
        bool popup;
    };
    // All three credit the 50 coins; they differ only in whether the claim popup opens.
    for (Case k : {Case{Desc::WelcomeGift, Reward::WelcomeGift, false},
                   Case{Desc::Sharing, Reward::Coins, true},
                   Case{Desc::WatchVideo, Reward::WatchVideoAgain, false}}) {
        AdWorld w;
        w.make();
        w.rewards->AddCoins(50, k.desc, k.type);
        EXPECT_EQ(w.cash(), 50);
        EXPECT_EQ(w.claimed(), k.popup ? "Your reward 50 Coins" : "") << static_cast<int>(k.type);
    }
}

TEST(Rewards, WithoutAClaimPopupTheCreditStillLandsAndSaysSo) {
    AdWorld w;
    w.make();
    engine::Engine::current().destroy(w.claim->object());
    w.world.step();
    w.rewards->AddCoins(30, Desc::Rating, Reward::Coins);
    EXPECT_EQ(w.cash(), 30);
    EXPECT_TRUE(engine::Log::contains("coins-claim popup not available"));
}

// The callback must run once on every path: at once when no popup is due, after the delay when one
// is due but none exists, or when the popup closes.
TEST(Rewards, RateStepCallsItsCallbackExactlyOnce) {
    struct Case {
        int level;
        const char* rated;
        bool popupHere;  // a rate popup is in the game
        bool waits;      // the callback waits for the popup to close
    };
    for (Case k : {Case{4, "false", true, true}, Case{4, "true", true, false},
                   Case{5, "false", true, false}, Case{4, "false", false, false}}) {
        AdWorld w;
        w.make();
        w.manager->RatingPopInLevels = {4};
        services::Prefs::SetString("IsRated", k.rated);
        int done = 0;
        RatePopHandler* popup =
            k.popupHere ? &w.world.create("Ratepopup").addComponent<RatePopHandler>() : nullptr;
        w.manager->ShowRatePopWithCallback(k.level, [&] { ++done; });
        bool listed = k.level == 4 && std::string(k.rated) == "false";
        // A level that is not listed, or a game already rated, calls back before the function
        // returns. Level 4 with "false" has to wait for the delay first.
        EXPECT_EQ(done, listed ? 0 : 1);
        w.world.stepSeconds(1.2f);  // PopUpDelayTime
        EXPECT_EQ(popup && popup->object().activeSelf(), listed && k.popupHere);
        EXPECT_EQ(done, k.waits ? 0 : 1) << k.level << " " << k.rated;
        w.manager->RatePopupCheckDone();  // the popup closes
        // A second close finds no callback left, so the count stays at 1.
        w.manager->RatePopupCheckDone();
        EXPECT_EQ(done, 1);
    }
}

TEST(Rewards, ShareCheckOnTheLevelCompletePage) {
    AdWorld w;
    w.make();
    w.manager->SharingPopInLevels = {2};
    auto& popup = w.world.create("Sharepopup").addComponent<SharePopHandler>();
    // Level 1 is not listed. The first call for level 2 schedules the popup, and the later one
    // comes after the share was recorded.
    w.manager->RunActions(AdManager::PageType::LC, 1, 0);
    w.manager->RunActions(AdManager::PageType::LC, 2, 0);
    services::Prefs::SetString("IsFBShared", "true");
    w.manager->RunActions(AdManager::PageType::LC, 2, 0);
    EXPECT_FALSE(popup.object().activeSelf());
    w.world.stepSeconds(1.2f);
    // The popup still opens although IsFBShared was set during the delay, so that key does not
    // cancel a popup already scheduled.
    EXPECT_TRUE(popup.object().activeSelf());
}

TEST(Rewards, SocialActionsOpenThePageWriteTheKeyAndPayTwoSecondsLater) {
    AdWorld w;
    w.make();
    w.manager->YoutubeSubscribe(40);
    w.manager->FBLike(0);
    EXPECT_EQ(w.world.services().browser->opened(),
              (std::vector<std::string>{w.manager->Youtubechannelurl, w.manager->Facebookpageurl}));
    EXPECT_EQ(services::Prefs::GetString("YoutubeUsed"), "true");
    EXPECT_EQ(services::Prefs::GetString("FacebookUsed"), "true");
    // Just short of the two-second delay; the next step takes the total to 2.1 seconds, past it.
    w.world.stepSeconds(1.9f);
    EXPECT_EQ(w.cash(), 0);
    w.world.stepSeconds(0.2f);
    EXPECT_EQ(w.cash(), 40);
    EXPECT_EQ(w.claimed(), "Your reward 40 Coins");
    EXPECT_EQ(w.claim->Desc->text, "Thank you for Following!");

    w.manager->FacebookShare(0);
    w.manager->ShareIT();
    const auto& calls = w.world.services().bridge->calls;
    // Stops the test if a call is missing, since both entries are read by index below.
    ASSERT_EQ(calls.size(), 2u);
    EXPECT_EQ(calls[0].method, "FBShare");
    EXPECT_EQ(calls[0].args, std::vector<std::string>{w.manager->ShareUrl});
    EXPECT_EQ(calls[1].method, "shareIt");
    EXPECT_FALSE(services::Prefs::HasKey("IsFBShared"));  // the share popup writes it

    // Hides the popup left open by the earlier payment before the next credit arrives.
    w.claim->object().setActive(false);
    w.manager->FacebookShare(10);
    w.world.stepSeconds(2.1f);
    EXPECT_EQ(w.claim->Desc->text, "Thank you for Sharing!");
}

}  // namespace
