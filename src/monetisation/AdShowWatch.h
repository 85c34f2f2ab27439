#pragma once
#include <functional>
#include <string>
#include <vector>

#include "platform/services/ads/AdNetworkSettings.h"

/// Holds a network to one reported end per ad it shows, and frees the chain when a network
/// never reports back: an ad that has left the screen and stays unreported for
/// kSilenceSeconds is treated as closed without a reward.
class AdShowWatch {
  public:
    /// Real seconds after the ad left the screen before its end is given up on.
    static constexpr double kSilenceSeconds = 3.0;

    /// A show of `network` began (replacing any earlier one of the same network and kind on
    /// watch); `silent` runs if its end is never reported.
    void begin(const std::string& network, services::AdKind kind, std::function<void()> silent);
    /// The network reported the end of a show: true the first time for the show on watch;
    /// false for a repeated report or one nobody waits for (the caller then ignores it).
    bool end(const std::string& network, services::AdKind kind);
    /// Called every frame; runs `silent` of each show that left the screen unreported.
    void tick();
    bool watching() const { return !shows_.empty(); }

  private:
    struct Show {
        std::string network;
        services::AdKind kind;
        std::function<void()> silent;
        double offScreenSince = -1.0;
    };
    std::vector<Show> shows_;
};
