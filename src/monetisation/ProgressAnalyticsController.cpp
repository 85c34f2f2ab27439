/*
 * Turns a page event into a status and an id and sends them as one progression event. Instance can
 * be reached from awake on, while the analytics package is initialised in start. The level number
 * goes into the id for every page but the menu.
 */
#include "monetisation/ProgressAnalyticsController.h"

#include "platform/engine/core/Log.h"
#include "platform/engine/core/StaticState.h"
#include "platform/services/analytics/ProgressionAnalytics.h"

ProgressAnalyticsController* ProgressAnalyticsController::Instance = nullptr;

PRIMAL_STATIC_RESET(ProgressAnalyticsController, ProgressAnalyticsController::Instance = nullptr);

using services::ProgressionAnalytics;

void ProgressAnalyticsController::awake() {
    Instance = this;
}

void ProgressAnalyticsController::start() {
    ProgressionAnalytics::initialize();
}

void ProgressAnalyticsController::onDestroy() {
    if (Instance == this) Instance = nullptr;
}

void ProgressAnalyticsController::SetProgressEvent(AdManager::PageType CurrentPage, int LvlNo,
                                                   int score) {
    using Page = AdManager::PageType;
    using Status = ProgressionAnalytics::Status;
    const std::string level = std::to_string(LvlNo);
    // Menu, level selection, upgrade and in-game pages keep this status; only the cases for an
    // ended level change it.
    Status status = Status::Start;
    std::string id;
    switch (CurrentPage) {
        case Page::Menu:
            id = "Menu";
            break;
        case Page::LvlSelection:
            id = "LvlSelection_" + level;
            break;
        case Page::Upgrade:
            id = "Upgrade_" + level;
            break;
        case Page::InGame:
            // The bare number is shared with LC and LF, so a level's start and its result carry
            // the same id: level 7 sends Start "7", then Complete "7" or Fail "7".
            id = level;
            break;
        case Page::LC:
            status = Status::Complete;
            id = level;
            break;
        case Page::LF:
            status = Status::Fail;
            id = level;
            break;
        case Page::PreLF:
            status = Status::Fail;
            // The prefix keeps this failure apart from the one LF sends: "PLF_7" against "7".
            id = "PLF_" + level;
            break;
    }
    // An exception from the package ends here as a log line, so a lost event does not disturb the
    // caller.
    try {
        ProgressionAnalytics::addProgressionEvent(status, id);
    } catch (const std::exception& e) {
        engine::Log::error(std::string("------ progression event ") + id + ": " + e.what() +
                           " ------");
    }
}
