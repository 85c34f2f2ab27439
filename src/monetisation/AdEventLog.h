#pragma once
#include <string>
#include <vector>

#include "platform/services/ads/AdNetworkSettings.h"

/// One line of the ads record: a load, a show attempt or an outcome.
struct AdEvent {
    double time = 0.0;    // real seconds since the start of the run
    std::string kind;     // "interstitial", "rewarded video"
    std::string event;    // "load", "show", "outcome"
    std::string page;     // the page of the last page event ("Menu", "LC", ..), or "none"
    std::string asked;    // show: the network at the rotation's slot ("" for a fall-back)
    std::string network;  // the network that loaded, showed or reported ("" when none did)
    std::string result;   // "requested", "filled", "no fill", "shown", "nothing ready", ..
};

/// What the ad framework did in this run, for the run report and for QA: every load, show
/// attempt and outcome. Bounded: the oldest lines go first past kCapacity.
class AdEventLog {
  public:
    static constexpr std::size_t kCapacity = 1000;

    static void add(services::AdKind kind, const std::string& event, const std::string& network,
                    const std::string& result, const std::string& asked = {});
    static const std::vector<AdEvent>& events();

    /// A show attempt of the pacing: the networks the chain shows meanwhile are noted and
    /// the attempt is written as one "show" line when it ends.
    static void beginAttempt(services::AdKind kind, const std::string& asked);
    /// Writes the attempt: shown by the noted network, or `notShown` when none showed.
    /// Returns whether a network showed.
    static bool endAttempt(const std::string& notShown);
    /// A network put an ad on screen: noted on the open attempt, or written as a fall-back
    /// "show" line when no attempt is open (a show failed later and the chain moved on).
    static void shown(services::AdKind kind, const std::string& network);
};
