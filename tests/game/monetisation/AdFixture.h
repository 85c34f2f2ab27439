#pragma once
#include <string>
#include <vector>

#include "monetisation/AdEventLog.h"
#include "monetisation/AdNetworkDHandler.h"
#include "monetisation/AllAdsHandler.h"
#include "monetisation/CoinsClaimPopHandler.h"
#include "monetisation/RewardCallbacksHandler.h"
#include "platform/engine/ui/Text.h"
#include "platform/services/Prefs.h"
#include "platform/services/ads/AdNetworkSettings.h"
#include "shell/AdManager.h"
#include "support/World.h"

namespace ads_test {

/// The game manager with the whole ad framework beside it, as the start-up scene has it,
/// over the simulated networks and the recording ad screen.
struct AdWorld {
    /// Gives `network` its settings; call before make().
    static void settings(const std::string& network, double fill, int endReports = 1,
                         bool reward = true) {
        services::AdNetworkSettings s;
        s.fill = fill;
        s.endReports = endReports;
        s.reward = reward;
        services::AdNetworkSettingsTable::set(network, s);
    }

    void make(std::vector<int> interstitials = {1, 2, 3}, std::vector<int> videos = {1, 2, 3},
              int sessionsBefore = 0) {
        services::Prefs::SetString("IsGotWelcomeGift", "true");
        services::Prefs::SetInt("SessionCount", sessionsBefore);
        world.build([&] {
            auto& root = world.create("Gamemanager");
            manager = &root.addComponent<AdManager>();
            manager->RotationAdsList = std::move(interstitials);
            manager->RotationVideoAdsList = std::move(videos);
            rewards = &root.addComponent<RewardCallbacksHandler>();
            chain = &root.addComponent<AllAdsHandler>();
            d = &root.addComponent<AdNetworkDHandler>();
            auto& popup = world.create("Coinsclaimpopup");
            claim = &popup.addComponent<CoinsClaimPopHandler>();
            claim->Desc = &world.create("Desc", &popup).addComponent<engine::Text>();
            claim->RewardDesc = &world.create("RewardDesc", &popup).addComponent<engine::Text>();
        });
        world.step();  // start: the packages start and A and C begin to fill
    }

    /// The amount line of the coins-claim popup while it is open, or "" when it is closed.
    std::string claimed() const {
        return claim && claim->object().activeSelf() ? claim->RewardDesc->text : std::string();
    }

    services::RecordingAdScreen& screen() { return *world.services().adScreen; }
    const services::RecordingAdScreen& screenOf() const { return *world_->services().adScreen; }
    /// Networks that put an ad on the screen, in order.
    std::vector<std::string> shownBy() const {
        std::vector<std::string> out;
        for (const auto& ad : screenOf().shown()) out.push_back(ad.network);
        return out;
    }
    /// Lines of the ads record of this kind, event, network and result.
    static int count(services::AdKind kind, const std::string& event, const std::string& network,
                     const std::string& result) {
        int n = 0;
        for (const AdEvent& e : AdEventLog::events())
            n += e.kind == services::adKindName(kind) && e.event == event && e.network == network &&
                 e.result == result;
        return n;
    }
    /// Takes the ad on screen off it and lets the networks report.
    void endAd(bool watched) {
        screen().end(watched);
        world.stepSeconds(0.5f);
    }
    int cash() const { return services::Prefs::GetInt("Totalcash"); }

    testing_support::World world;
    testing_support::World* world_ = &world;
    AdManager* manager = nullptr;
    RewardCallbacksHandler* rewards = nullptr;
    AllAdsHandler* chain = nullptr;
    AdNetworkDHandler* d = nullptr;
    CoinsClaimPopHandler* claim = nullptr;
};

}  // namespace ads_test
