#pragma once
#include "platform/services/Notifications.h"

namespace services {

/// The test service: reminders kept in memory, timed on the engine's real-time clock (so
/// headless runs are repeatable); counts the cancellations.
class RecordingNotifications : public Notifications {
  public:
    /// How many times cancelAll() was called.
    int cancelCount() const { return cancels_; }

  protected:
    double now() const override;
    void cancelledAll() override { ++cancels_; }

  private:
    int cancels_ = 0;
};

}  // namespace services
