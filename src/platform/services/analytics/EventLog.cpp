/*
 * Turns each recorded event into a JSON line for the file and, with an address set, for the upload
 * queue, and keeps the event itself in a bounded memory list. The queue lives in a separate Upload
 * object that a ServiceTicker callback drives: record() fills it, tick() empties it one batch at a
 * time and puts a failed batch back. Services reach the log through current(), which makes a
 * memory-only one when none is installed.
 */
#include "platform/services/analytics/EventLog.h"

#include <fcntl.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <ctime>

#include "platform/engine/core/Log.h"
#include "platform/engine/core/StaticState.h"
#include "platform/services/Browser.h"
#include "platform/services/Http.h"
#include "platform/services/ServiceTicker.h"

namespace services {

namespace {

// A function-local static is built on first use, so it is ready even for a caller that runs during
// static initialisation.
std::shared_ptr<EventLog>& installed() {
    static std::shared_ptr<EventLog> log;
    return log;
}

// A new run starts with an empty memory log; the desktop's file log is installed again by
// the runner.
PRIMAL_STATIC_RESET(EventLog, installed() = nullptr);

std::string nowText() {
    using namespace std::chrono;
    // The clock is read once and split, so the seconds and the fraction belong to the same
    // instant: 1500 ms gives second 1 and ".500Z".
    const auto ms = duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
    std::time_t secs = static_cast<std::time_t>(ms / 1000);
    std::tm utc{};
    gmtime_r(&secs, &utc);
    char text[40];
    std::size_t n = std::strftime(text, sizeof text, "%Y-%m-%dT%H:%M:%S", &utc);
    // Appended where strftime stopped; the padding to three digits turns 7 ms into ".007Z".
    std::snprintf(text + n, sizeof text - n, ".%03dZ", static_cast<int>(ms % 1000));
    return text;
}

void quoted(std::string& out, const std::string& text) {
    out += '"';
    // Read as unsigned: with a signed char, the bytes of UTF-8 text above 0x7F would be negative
    // and fall into the control-character branch below instead of passing through unchanged.
    for (unsigned char c : text) {
        switch (c) {
            case '"':
                out += "\\\"";
                break;
            case '\\':
                out += "\\\\";
                break;
            case '\n':
                out += "\\n";
                break;
            case '\r':
                out += "\\r";
                break;
            case '\t':
                out += "\\t";
                break;
            default:
                if (c < 0x20) {
                    char esc[8];
                    std::snprintf(esc, sizeof esc, "\\u%04x", c);
                    out += esc;
                } else {
                    out += static_cast<char>(c);
                }
        }
    }
    out += '"';
}

}  // namespace

struct EventLog::Upload {
    std::string url;  // empty: off
    std::deque<std::string> lines;
    std::vector<std::string> sending;
    std::shared_ptr<HttpRequest> request;
    double next = 0.0;
    bool ticking = false;

    void tick(double now) {
        // One request at a time: `sending` still holds the lines of the one in flight and is
        // needed if it fails.
        if (request && !request->done()) return;
        if (request && !request->ok()) {
            // Sent again with the next batch, oldest first, within the memory bound.
            lines.insert(lines.begin(), sending.begin(), sending.end());
            while (lines.size() > kKept) lines.pop_front();
        }
        request = nullptr;
        sending.clear();
        // `next` counts from the start of the last batch, and a failed batch waits for it too. A
        // request that takes longer than kUploadSeconds is followed by the next batch in the tick
        // that sees it done.
        if (now < next || lines.empty() || url.empty()) return;
        next = now + kUploadSeconds;
        std::string body;
        for (auto& line : lines) {
            body += line;
            body += '\n';
            // Moved out after being copied into the body; the emptied strings left in `lines` are
            // cleared below.
            sending.push_back(std::move(line));
        }
        lines.clear();
        request = Http::current().post(url, std::move(body), "application/x-ndjson");
    }
};

EventLog::EventLog(std::filesystem::path file)
    : path_(std::move(file)), upload_(std::make_shared<Upload>()) {
    if (path_.empty()) return;
    // open() rather than fopen(), because it can set the mode of a new file and O_CLOEXEC, which
    // keeps the descriptor out of programs this process starts. An existing file keeps its mode.
    int fd = ::open(path_.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0600);
    if (fd >= 0) out_ = ::fdopen(fd, "a");
    if (!out_) {
        // When fdopen() fails it does not take over the descriptor, so it is closed here.
        if (fd >= 0) ::close(fd);
        failed_ = true;
        engine::Log::warning("------ analytics: cannot write " + path_.string() +
                             "; events stay in memory ------");
    }
}

EventLog::~EventLog() {
    if (out_) std::fclose(out_);
}

void EventLog::record(const std::string& service, const std::string& name,
                      std::vector<std::pair<std::string, std::string>> parameters) {
    AnalyticsEvent e{nowText(), service, name, std::move(parameters)};
    if (out_) {
        std::string line = jsonLine(e) + "\n";
        // Each line is on disk when the call returns: a crash right after keeps it.
        if (std::fwrite(line.data(), 1, line.size(), out_) != line.size() ||
            std::fflush(out_) != 0) {
            // `failed_` silences only the warning; later events still try the file.
            if (!failed_)
                engine::Log::warning("------ analytics: writing " + path_.string() +
                                     " failed ------");
            failed_ = true;
        }
    }
    if (!upload_->url.empty()) {
        // Queued only while an address is set. At 201 lines the oldest goes, so a long failure
        // costs old events, not memory.
        upload_->lines.push_back(jsonLine(e));
        if (upload_->lines.size() > kKept) upload_->lines.pop_front();
    }
    recent_.push_back(std::move(e));
    if (recent_.size() > kKept) recent_.pop_front();
}

bool EventLog::setUploadAddress(const std::string& url) {
    if (!url.empty() && !Browser::allowed(url)) {
        engine::Log::warning("------ analytics: \"" + url +
                             "\" is not an http or https address; nothing is uploaded ------");
        return false;
    }
    // tick() reads the address when it sends, so lines already queued go to the new one.
    upload_->url = url;
    if (url.empty()) {
        upload_->lines.clear();
        return true;
    }
    if (!upload_->ticking) {
        // The callback holds the queue weakly: it does not keep it alive after the log is
        // destroyed, and then ends by returning false.
        std::weak_ptr<Upload> state = upload_;
        // Takes the ticker's answer, so an accepted callback is not added twice and a refused one
        // is tried again by the next call.
        upload_->ticking = ServiceTicker::add([state](double now) {
            auto u = state.lock();
            if (!u) return false;
            u->tick(now);
            return true;
        });
    }
    return true;
}

std::string EventLog::jsonLine(const AnalyticsEvent& e) {
    std::string out = "{\"time\":";
    quoted(out, e.time);
    out += ",\"service\":";
    quoted(out, e.service);
    out += ",\"name\":";
    quoted(out, e.name);
    out += ",\"parameters\":{";
    for (std::size_t i = 0; i < e.parameters.size(); ++i) {
        if (i) out += ',';
        quoted(out, e.parameters[i].first);
        out += ':';
        quoted(out, e.parameters[i].second);
    }
    out += "}}";
    return out;
}

void EventLog::install(std::shared_ptr<EventLog> log) {
    installed() = std::move(log);
}

EventLog& EventLog::current() {
    auto& log = installed();
    // The reference can dangle once install() or a reset replaces the log, so take it anew for
    // each use.
    if (!log) log = std::make_shared<EventLog>();
    return *log;
}

}  // namespace services
