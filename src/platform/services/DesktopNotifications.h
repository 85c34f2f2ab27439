#pragma once
#include <filesystem>

#include "platform/services/Notifications.h"

namespace services {

/// Reminders on the desktop: timed on the wall clock and kept in "reminders.txt" in the data
/// directory (written whole on each change: a temporary file, then renamed over the old one;
/// mode 0600). Reminders that came due while the game was closed are dropped at start.
class DesktopNotifications : public Notifications {
  public:
    static constexpr const char* kFileName = "reminders.txt";

    /// Loads the reminders pending in `dataDir` (missing or unreadable file: none).
    explicit DesktopNotifications(std::filesystem::path dataDir);

  protected:
    double now() const override;
    void changed() override;

  private:
    void load();
    std::filesystem::path file_;
};

}  // namespace services
