/*
 * Chooses which implementations stand behind the services: in-memory and recording ones for tests,
 * SQLite, curl and desktop ones for a real run. Both functions pass shared objects to static
 * install() calls, and what they return is also installed, so the caller and the rest of the
 * program work on the same instances.
 */
#include "platform/services/Services.h"

#include "platform/services/CrashReporter.h"
#include "platform/services/CurlHttp.h"
#include "platform/services/DesktopBrowser.h"
#include "platform/services/DesktopNotifications.h"
#include "platform/services/DesktopToast.h"
#include "platform/services/Prefs.h"
#include "platform/services/Reachability.h"
#include "platform/services/SplashCard.h"
#include "platform/services/ads/MediationAds.h"
#include "platform/services/ads/ObjectAds.h"
#include "platform/services/ads/PerUseAds.h"
#include "platform/services/ads/PlacementAds.h"
#include "platform/services/analytics/CrashReporting.h"
#include "platform/services/analytics/EventLog.h"

namespace services {

TestServices installTestServices() {
    // The initialisers match the members of TestServices by position, so a new service goes at the
    // same place in both.
    TestServices s{std::make_shared<MemoryStore>(),
                   std::make_shared<RecordingHttp>(),
                   std::make_shared<RecordingBrowser>(),
                   std::make_shared<RecordingToast>(),
                   std::make_shared<RecordingSplashVideo>(),
                   std::make_shared<RecordingNotifications>(),
                   std::make_shared<RecordingAdScreen>(),
                   std::make_shared<RecordingDeviceBridge>(),
                   std::make_shared<EventLog>()};
    Prefs::install(s.store);
    Http::install(s.http);
    Browser::install(s.browser);
    Toast::install(s.toast);
    SplashVideo::install(s.splash);
    Notifications::install(s.notifications);
    Reachability::setMode(Reachability::Mode::Reachable);
    DeviceBridge::install(s.bridge);
    AdScreen::install(s.adScreen);
    EventLog::install(s.events);
    // Replaces the directory that installDesktopServices() may have set earlier in the process.
    CrashReporting::setReportDirectory({});
    AdNetworkSettingsTable::clear();
    // TestServices has no member for these four, so a test that needs one installs it after this
    // call.
    MediationAds::install(nullptr);
    ObjectAds::install(nullptr);
    PlacementAds::install(nullptr);
    PerUseAds::install(nullptr);
    return s;
}

std::shared_ptr<SqliteStore> installDesktopServices(const std::filesystem::path& dataDir,
                                                    bool crashReports, bool desktopPopups) {
    // Comes first, so the reporter is already in place while the store is opened.
    if (crashReports) CrashReporter::install(dataDir);
    // Never null: if the file cannot be opened, the store still keeps values in memory.
    auto store = SqliteStore::openIn(dataDir);
    Prefs::install(store);
    Http::install(std::make_shared<CurlHttp>());
    Browser::install(std::make_shared<DesktopBrowser>());
    // Goes before onCannotSave() below: if opening the store has already failed, that call runs
    // its handler at once, and the message goes to whichever toast is current then.
    Toast::install(std::make_shared<DesktopToast>());
    // The player hears once that the run's progress is not reaching the disk.
    store->onCannotSave([](const std::string& message) { Toast::current().show(message); });
    SplashVideo::install(std::make_shared<SplashCard>());
    Notifications::install(std::make_shared<DesktopNotifications>(dataDir, desktopPopups));
    DeviceBridge::install(std::make_shared<DesktopDeviceBridge>());
    // The analytics stand-ins write what they would send beside the crash reports.
    EventLog::install(std::make_shared<EventLog>(dataDir / EventLog::kFileName));
    // Set even when `crashReports` is false; that flag only decides about CrashReporter.
    CrashReporting::setReportDirectory(dataDir);
    return store;
}

}  // namespace services
