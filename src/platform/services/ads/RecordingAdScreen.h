#pragma once
#include <vector>

#include "platform/services/ads/AdScreen.h"

namespace services {

/// The test ad screen: records every ad put on it and keeps it there until the test ends it.
class RecordingAdScreen : public AdScreen {
  public:
    bool present(const AdPresentation& ad, Ended ended) override {
        if (ended_) return false;
        shown_.push_back(ad);
        ended_ = ended ? std::move(ended) : [](bool) {};
        return true;
    }
    bool showing() const override { return static_cast<bool>(ended_); }

    /// Takes the ad on screen off it: run to its end, or closed early by the player.
    void end(bool watchedToEnd) {
        Ended ended = std::move(ended_);
        ended_ = nullptr;
        if (ended) ended(watchedToEnd);
    }
    /// Every ad put on screen, in order.
    const std::vector<AdPresentation>& shown() const { return shown_; }

  private:
    std::vector<AdPresentation> shown_;
    Ended ended_;
};

}  // namespace services
