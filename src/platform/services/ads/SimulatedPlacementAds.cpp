/*
 * Simulates an ads service addressed by placement name, with one slot per name. Initialising
 * stocks the two standard placements, and a finished show refills the placement it used. A show
 * gives its outcome through the result callback, which is posted to a later frame even when
 * nothing could be shown.
 */
#include "platform/services/ads/SimulatedPlacementAds.h"

#include "platform/engine/core/Log.h"
#include "platform/engine/core/StaticState.h"

namespace services {
namespace {

std::shared_ptr<PlacementAds>& installed() {
    static std::shared_ptr<PlacementAds> ads;
    return ads;
}

std::string placementOrDefault(const std::string& placement) {
    return placement.empty() ? PlacementAds::kDefaultPlacement : placement;
}

}  // namespace

PRIMAL_STATIC_RESET(PlacementAds, installed().reset());

const char* showResultName(PlacementAds::ShowResult result) {
    switch (result) {
        case PlacementAds::ShowResult::Failed:
            return "failed";
        case PlacementAds::ShowResult::Skipped:
            return "skipped";
        case PlacementAds::ShowResult::Finished:
            return "finished";
    }
    // Reached only by a value outside the enum; leaving out a default case lets compilers warn
    // about an unhandled enumerator.
    return "?";
}

void PlacementAds::install(std::shared_ptr<PlacementAds> ads) {
    installed() = std::move(ads);
}

PlacementAds& PlacementAds::current() {
    auto& ads = installed();
    if (!ads) ads = std::make_shared<SimulatedPlacementAds>();
    return *ads;
}

SimulatedPlacementAds::SimulatedPlacementAds() = default;
// The slots go before the network, so nothing they started is delivered afterwards.
SimulatedPlacementAds::~SimulatedPlacementAds() = default;

// Creates the slot on first use, which fixes its kind. Slots are not erased, so the reference
// holds as long as the service.
SimulatedAdSlot& SimulatedPlacementAds::slot(const std::string& placement) {
    auto& s = slots_[placement];
    if (!s) {
        AdKind kind =
            placement == kRewardedPlacement ? AdKind::RewardedVideo : AdKind::Interstitial;
        s = std::make_unique<SimulatedAdSlot>(network_, kind, SimulatedAdLength::of(kind));
    }
    return *s;
}

void SimulatedPlacementAds::initialize(const std::string& gameId) {
    if (initialised_) return;
    initialised_ = true;
    engine::Log::info("------ AdNetworkC: initialised ------");
    fill(kDefaultPlacement);
    fill(kRewardedPlacement);
}

void SimulatedPlacementAds::fill(const std::string& placement) {
    // The service keeps each placement stocked by itself, trying again after no fill.
    slot(placement).load([this, placement](bool filled) {
        // The name is captured by copy because the retry runs long after the caller's string may
        // be gone. If the answer comes at 2 s, the retry starts at about 7 s.
        if (!filled)
            network_.post([this, placement] { fill(placement); },
                          SimulatedAdNetwork::kRetrySeconds);
    });
}

bool SimulatedPlacementAds::isReady(const std::string& placement) const {
    // Uses find() instead of slot(), so asking about an unknown placement creates nothing and
    // answers false.
    auto it = slots_.find(placementOrDefault(placement));
    return initialised_ && it != slots_.end() && it->second->loaded();
}

void SimulatedPlacementAds::show(const std::string& placement,
                                 std::function<void(ShowResult)> result) {
    std::string name = placementOrDefault(placement);
    bool rewarded = name == kRewardedPlacement;
    // Before initialisation the slot is not even looked up, and the call ends in Failed.
    bool shown = initialised_ && slot(name).show([this, name, rewarded, result](bool watched) {
        // Only the rewarded placement depends on the reward setting: with it off, a fully watched
        // "rewardedVideo" gives Skipped, while "video" still gives Finished.
        ShowResult r = watched && (!rewarded || network_.settings().reward) ? ShowResult::Finished
                                                                            : ShowResult::Skipped;
        // The callback runs as often as endReports says: twice for 2, not at all for 0.
        network_.postEndReports([result, r] {
            if (result) result(r);
        });
        fill(name);
    });
    if (!shown)
        network_.post([result] {
            if (result) result(ShowResult::Failed);
        });
}

}  // namespace services
