#pragma once
#include <chrono>
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// The engine's debug log: every line goes to stderr (unless muted) and into an in-memory ring
/// that tests and the headless report read. Safe to call from any thread.
class Log {
  public:
    enum class Level { Info, Warning, Error };

    static void info(std::string_view text);
    static void warning(std::string_view text);
    static void error(std::string_view text);
    static void write(Level level, std::string_view text);

    /// The newest lines, oldest first; at most `count` of them.
    static std::vector<std::string> lines(std::size_t count = kCapacity);
    struct TimedLine {
        std::string text;
        std::chrono::system_clock::time_point at;  // wall-clock time it was written
    };
    /// As lines(), with the wall-clock time of each.
    static std::vector<TimedLine> timedLines(std::size_t count = kCapacity);
    /// True when any kept line contains `text`.
    static bool contains(std::string_view text);
    static void clear();
    /// Stops or resumes the copy to stderr (tests keep their output readable with it).
    static void setEchoToStderr(bool echo);

    static constexpr std::size_t kCapacity = 2000;
};

}  // namespace engine
