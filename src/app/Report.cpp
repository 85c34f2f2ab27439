#include "app/Report.h"

#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "content/Game.h"
#include "platform/engine/core/Engine.h"
#include "platform/engine/core/Log.h"
#include "platform/engine/ui/Ui.h"
#include "platform/services/Prefs.h"
#include "tools/autoplay/Autoplay.h"

namespace app {

namespace {

using SystemClock = std::chrono::system_clock;

/// "2026-12-30T02:55:01.123Z": UTC to the millisecond.
std::string isoTime(SystemClock::time_point t) {
    const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(t.time_since_epoch());
    std::time_t secs = static_cast<std::time_t>(ms.count() / 1000);
    std::tm utc{};
    gmtime_r(&secs, &utc);
    char text[40];
    std::size_t n = std::strftime(text, sizeof text, "%Y-%m-%dT%H:%M:%S", &utc);
    std::snprintf(text + n, sizeof text - n, ".%03dZ", static_cast<int>(ms.count() % 1000));
    return text;
}

/// When the kernel started this process (to 10 ms), so start-up can be read off the report;
/// the report's own time if /proc cannot tell.
SystemClock::time_point processStart() {
    std::ifstream stat("/proc/self/stat");
    std::string all((std::istreambuf_iterator<char>(stat)), std::istreambuf_iterator<char>());
    auto close = all.rfind(')');
    if (close == std::string::npos) return SystemClock::now();
    std::istringstream fields(all.substr(close + 2));
    std::string field;
    // Field 22 of the line is the start time in clock ticks since boot; fields 3.. follow
    // the name.
    for (int i = 3; i <= 22 && fields >> field; ++i) {
    }
    const double ticks = std::strtod(field.c_str(), nullptr);
    const double hz = static_cast<double>(sysconf(_SC_CLK_TCK));
    timespec boot{};
    if (!(ticks > 0.0) || !(hz > 0.0) || clock_gettime(CLOCK_BOOTTIME, &boot) != 0)
        return SystemClock::now();
    const double sinceBoot =
        static_cast<double>(boot.tv_sec) + 1e-9 * static_cast<double>(boot.tv_nsec);
    const auto age = std::chrono::duration<double>(sinceBoot - ticks / hz);
    return SystemClock::now() - std::chrono::duration_cast<SystemClock::duration>(age);
}

}  // namespace

bool writeReport(const std::string& path, double runSeconds, const tools::Autoplay* bot) {
    engine::Engine& e = engine::Engine::current();
    nlohmann::json report;
    report["scene"] = e.scenes().activeScene().name();
    report["time"] = runSeconds;
    report["gameTime"] = e.time();
    report["frames"] = e.frameCount();
    nlohmann::json store = nlohmann::json::object();
    for (const auto& entry : services::Prefs::store().entries()) {
        if (entry.kind == services::Entry::Kind::Int)
            store[entry.key] = entry.intValue;
        else
            store[entry.key] = entry.textValue;
    }
    report["store"] = store;
    report["buttons"] = engine::Ui::interactableButtonsOnScreen();
    content::addReportFields(report);
    if (bot) {
        nlohmann::json missions = nlohmann::json::array();
        for (const tools::MissionPlay& m : bot->missions())
            missions.push_back({{"mission", m.mission},
                                {"result", m.won ? "won" : "lost"},
                                {"how", m.how},
                                {"tries", m.tries},
                                {"kills", m.kills},
                                {"headshots", m.headshots},
                                {"timeleft", m.timeleft},
                                {"reward", m.reward},
                                {"cash_before", m.cashBefore},
                                {"cash_after", m.cashAfter},
                                {"unlocked", m.unlocked},
                                {"gun", m.gun}});
        report["missions"] = missions;
    }
    // Log lines last, so the report's own failures above would still show up in them.
    // Each line carries its wall-clock time, so start-up can be measured from a report.
    nlohmann::json log = nlohmann::json::array();
    for (const auto& line : engine::Log::timedLines(200))
        log.push_back(isoTime(line.at) + " " + line.text);
    report["launched"] = isoTime(processStart());
    report["log"] = std::move(log);

    std::ofstream out(path, std::ios::trunc);
    if (!out) {
        engine::Log::error("report: cannot write " + path);
        return false;
    }
    // Replace rather than throw on text that is not valid UTF-8 (log lines can hold anything).
    out << report.dump(2, ' ', false, nlohmann::json::error_handler_t::replace) << '\n';
    return static_cast<bool>(out);
}

}  // namespace app
