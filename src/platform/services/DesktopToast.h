#pragma once
#include <memory>

#include "platform/engine/core/Overlays.h"
#include "platform/services/Toast.h"

namespace services {

/// Toasts on the desktop: the message in the UI font on a dark strip near the bottom of
/// the screen, drawn through the overlay sources; also written to the log.
class DesktopToast : public Toast {
  public:
    DesktopToast();
    ~DesktopToast() override;
    DesktopToast(const DesktopToast&) = delete;
    DesktopToast& operator=(const DesktopToast&) = delete;

    void show(const std::string& message) override;
    void reset() override;
    /// The message showing now, or empty. A toast shown under the splash card lasts until
    /// kDurationSeconds after the card has gone.
    std::string showing() const;
    /// Adds the toast's batch (if one is showing) for a screen of `width` x `height` pixels.
    void draw(engine::DrawList2D& out, int width, int height);

  private:
    std::string message_;
    double until_ = 0.0;
    std::shared_ptr<int> alive_ = std::make_shared<int>(0);  // the ticks' view of this toast
    int overlay_ = 0;
};

}  // namespace services
