#pragma once
#include <filesystem>
#include <memory>

#include "platform/services/DeviceBridge.h"
#include "platform/services/MemoryStore.h"
#include "platform/services/RecordingBrowser.h"
#include "platform/services/RecordingHttp.h"
#include "platform/services/RecordingNotifications.h"
#include "platform/services/RecordingSplashVideo.h"
#include "platform/services/RecordingToast.h"
#include "platform/services/SqliteStore.h"
#include "platform/services/ads/RecordingAdScreen.h"
#include "platform/services/analytics/EventLog.h"

namespace services {

/// The services a test installed, so it can set them up and read what they recorded.
struct TestServices {
    std::shared_ptr<MemoryStore> store;
    std::shared_ptr<RecordingHttp> http;
    std::shared_ptr<RecordingBrowser> browser;
    std::shared_ptr<RecordingToast> toast;
    std::shared_ptr<RecordingSplashVideo> splash;
    std::shared_ptr<RecordingNotifications> notifications;
    std::shared_ptr<RecordingAdScreen> adScreen;
    std::shared_ptr<RecordingDeviceBridge> bridge;
    std::shared_ptr<EventLog> events;  // in memory only
};

/// Installs a fresh set of test services (empty store, HTTP answering only what the test
/// sets up, recording browser, toast, splash and reminders) and sets the network reachable.
TestServices installTestServices();

/// Installs the desktop services with their files in `dataDir` (see dataDirectory()): the
/// SQLite store, curl, xdg-open, overlay toasts and splash card, saved reminders (shown as
/// desktop notifications when they come due in the run if `desktopPopups`) and, when
/// `crashReports`, the crash reporter. Returns the store.
std::shared_ptr<SqliteStore> installDesktopServices(const std::filesystem::path& dataDir,
                                                    bool crashReports = true,
                                                    bool desktopPopups = true);

}  // namespace services
