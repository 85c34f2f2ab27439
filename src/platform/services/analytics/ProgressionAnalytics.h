#pragma once
#include <string>

namespace services {

/// The progression-analytics package: one event per step of the player's progress, with a
/// status and an id. The desktop stand-in writes each event to the EventLog (service
/// "progression", the id as its name, the status as a parameter). Main thread only.
class ProgressionAnalytics {
  public:
    enum class Status { Start, Complete, Fail };

    static void initialize();
    static bool initialized();
    static void addProgressionEvent(Status status, const std::string& id);
    /// "start", "complete", "fail".
    static const char* statusName(Status status);
};

}  // namespace services
