#pragma once
#include <filesystem>

#include "platform/services/Notifications.h"

namespace services {

/// Reminders on the desktop: timed on the wall clock and kept in "reminders.txt" in the data
/// directory (written whole on each change: a temporary file, then renamed over the old one;
/// mode 0600). Reminders that came due while the game was closed are dropped at start; one
/// that comes due while it runs is shown through the freedesktop notification service
/// (libnotify) when `onDesktop`, and only recorded otherwise (headless runs). Without a
/// notification service (no session bus, no daemon) one line is logged and the game goes on.
class DesktopNotifications : public Notifications {
  public:
    static constexpr const char* kFileName = "reminders.txt";

    /// Loads the reminders pending in `dataDir` (missing or unreadable file: none).
    explicit DesktopNotifications(std::filesystem::path dataDir, bool onDesktop = true);

  protected:
    double now() const override;
    void changed() override;
    void show(const Reminder& reminder) override;

  private:
    void load();
    std::filesystem::path file_;
    bool onDesktop_;
};

}  // namespace services
