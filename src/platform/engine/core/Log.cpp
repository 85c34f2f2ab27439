/*
 * Keeps the newest log lines in a bounded queue and echoes them to stderr. The level helpers all
 * go through write, which adds the prefix and stores the line; readers copy out under the same
 * mutex, so what they return stays valid while other threads log.
 */
#include "platform/engine/core/Log.h"

#include <cstdio>
#include <deque>
#include <mutex>

namespace engine {
namespace {

struct LogState {
    std::mutex mutex;
    std::deque<Log::TimedLine> ring;
    bool echo = true;
};

LogState& state() {
    // Built on first use, so logging works even during another file's static initialisation.
    static LogState s;
    return s;
}

}  // namespace

void Log::info(std::string_view text) {
    write(Level::Info, text);
}
void Log::warning(std::string_view text) {
    write(Level::Warning, text);
}
void Log::error(std::string_view text) {
    write(Level::Error, text);
}

void Log::write(Level level, std::string_view text) {
    const char* prefix = level == Level::Error     ? "error: "
                         : level == Level::Warning ? "warning: "
                                                   : "";
    std::string line = std::string(prefix) + std::string(text);
    // Taken before the lock, so lines from competing threads may be stored slightly out of time
    // order.
    const auto now = std::chrono::system_clock::now();
    auto& s = state();
    std::lock_guard lock(s.mutex);
    if (s.echo) std::fprintf(stderr, "%s\n", line.c_str());
    // The line is moved away here, so the echo has to come first.
    s.ring.push_back({std::move(line), now});
    if (s.ring.size() > kCapacity) s.ring.pop_front();
}

std::vector<std::string> Log::lines(std::size_t count) {
    auto& s = state();
    std::lock_guard lock(s.mutex);
    // Comparing first keeps the unsigned subtraction from wrapping: with 5 lines kept, a count of
    // 3 starts at 2 and a count of 10 at 0.
    std::size_t first = s.ring.size() > count ? s.ring.size() - count : 0;
    std::vector<std::string> out;
    out.reserve(s.ring.size() - first);
    for (std::size_t i = first; i < s.ring.size(); ++i) out.push_back(s.ring[i].text);
    return out;
}

std::vector<Log::TimedLine> Log::timedLines(std::size_t count) {
    auto& s = state();
    std::lock_guard lock(s.mutex);
    std::size_t first = s.ring.size() > count ? s.ring.size() - count : 0;
    return {s.ring.begin() + static_cast<std::ptrdiff_t>(first), s.ring.end()};
}

bool Log::contains(std::string_view text) {
    auto& s = state();
    std::lock_guard lock(s.mutex);
    // Stored text includes the level prefix, so a search can match "error: " too.
    for (const auto& line : s.ring)
        if (line.text.find(text) != std::string::npos) return true;
    return false;
}

void Log::clear() {
    auto& s = state();
    std::lock_guard lock(s.mutex);
    s.ring.clear();
}

void Log::setEchoToStderr(bool echo) {
    auto& s = state();
    std::lock_guard lock(s.mutex);
    s.echo = echo;
}

}  // namespace engine
