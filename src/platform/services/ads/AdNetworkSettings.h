#pragma once
#include <map>
#include <string>
#include <string_view>

namespace services {

/// What kind of ad a network serves or shows.
enum class AdKind { Interstitial, RewardedVideo };

/// "interstitial" or "rewarded video", for logs and reports.
const char* adKindName(AdKind kind);

/// How one simulated ad network behaves: QA sets these per network (--ad-networks) so every
/// path of the provider chain can be reproduced on a desktop.
struct AdNetworkSettings {
    double fill = 1.0;         // chance 0..1 that a load request is filled
    double loadSeconds = 1.0;  // real seconds from a load request to its answer, >= 0
    bool reward = true;        // a rewarded video watched to its end earns its reward
    int endReports = 1;        // times the end of a shown ad is reported: 0 (never), 1 or 2

    bool operator==(const AdNetworkSettings&) const = default;
};

/// The settings of the simulated networks of this run, by network name ("AdNetworkA" ..
/// "AdNetworkD"). A network that was given none behaves as AdNetworkSettings{}.
class AdNetworkSettingsTable {
  public:
    static const AdNetworkSettings& of(std::string_view network);
    static void set(const std::string& network, const AdNetworkSettings& settings);
    /// Back to the defaults for every network; StaticState::resetAll() does this.
    static void clear();
    /// The four network names, in rotation-code order (code 1 is the first).
    static constexpr const char* kNames[4] = {"AdNetworkA", "AdNetworkB", "AdNetworkC",
                                              "AdNetworkD"};
};

}  // namespace services
