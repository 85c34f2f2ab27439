#pragma once
#include <cstdio>
#include <deque>
#include <filesystem>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace services {

/// One event as a service recorded it.
struct AnalyticsEvent {
    std::string time;     // UTC, "2026-12-30T05:40:01.123Z"
    std::string service;  // "analytics", "progression", "crash", "social"
    std::string name;
    std::vector<std::pair<std::string, std::string>> parameters;
};

/// Where the desktop stand-ins of the analytics, progression, crash-reporting and social
/// packages put what they would have sent: one JSON line per event ({"time", "service",
/// "name", "parameters"}) appended to a file the player can read, and the latest events in
/// memory for the report and the tests. Nothing leaves the machine unless an upload address
/// is set (none by default). Main thread only.
class EventLog {
  public:
    /// Events kept in memory.
    static constexpr std::size_t kKept = 200;
    static constexpr const char* kFileName = "analytics.jsonl";

    /// A log that writes to `file` (created 0600, appended to; empty: memory only).
    explicit EventLog(std::filesystem::path file = {});
    ~EventLog();
    EventLog(const EventLog&) = delete;
    EventLog& operator=(const EventLog&) = delete;

    /// Records one event now; a file that cannot be written is logged once and skipped.
    void record(const std::string& service, const std::string& name,
                std::vector<std::pair<std::string, std::string>> parameters = {});
    /// The latest events, oldest first.
    const std::deque<AnalyticsEvent>& recent() const { return recent_; }
    const std::filesystem::path& file() const { return path_; }

    /// Sends the events recorded from now on to `url` (http or https; empty turns it off, the
    /// default) as JSON lines (application/x-ndjson), a batch every kUploadSeconds of real time.
    /// A batch that fails is kept (the latest kKept lines) and sent again. False, with a log
    /// line, for an address that is not a web address.
    bool setUploadAddress(const std::string& url);
    static constexpr double kUploadSeconds = 5.0;

    /// The JSON line of `e`, without its newline.
    static std::string jsonLine(const AnalyticsEvent& e);

    /// Makes `log` the current one (nullptr: a memory-only log).
    static void install(std::shared_ptr<EventLog> log);
    static EventLog& current();

  private:
    std::filesystem::path path_;
    std::FILE* out_ = nullptr;
    bool failed_ = false;
    std::deque<AnalyticsEvent> recent_;
    struct Upload;
    std::shared_ptr<Upload> upload_;  // shared with the ticker that sends the batches
};

}  // namespace services
