#pragma once
#include <functional>
#include <memory>
#include <string>

#include "platform/services/ads/AdNetworkSettings.h"

namespace services {

/// One ad put on the screen by a network.
struct AdPresentation {
    AdKind kind = AdKind::Interstitial;
    std::string network;  // "AdNetworkA" ..
    /// Real seconds the ad runs: an interstitial's countdown until it closes by itself, a
    /// rewarded video's length (watching it to the end earns the reward).
    double seconds = 0.0;
};

/// Where the simulated networks show their ads: full screen, over everything, one at a time.
/// The game supplies the real one (it draws house ads with the game's own art); without one
/// an ad runs its time unseen.
class AdScreen {
  public:
    /// How a presentation left the screen: run to its end, or closed early by the player.
    using Ended = std::function<void(bool watchedToEnd)>;

    virtual ~AdScreen() = default;
    /// Shows `ad`; `ended` runs once, on the main thread, when it leaves the screen. Returns
    /// false, showing nothing and never calling `ended`, while another ad is on screen.
    virtual bool present(const AdPresentation& ad, Ended ended) = 0;
    /// True while an ad is on screen.
    virtual bool showing() const = 0;

    /// Makes `screen` the current one (nullptr: back to the unseen timed screen).
    static void install(std::shared_ptr<AdScreen> screen);
    static AdScreen& current();
};

/// The screen used when the game installed none: each ad runs its time, unseen.
class TimedAdScreen : public AdScreen {
  public:
    bool present(const AdPresentation& ad, Ended ended) override;
    bool showing() const override { return showing_; }

  private:
    bool showing_ = false;
    std::shared_ptr<int> generation_ = std::make_shared<int>(0);
};

}  // namespace services
