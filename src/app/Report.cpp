#include "app/Report.h"

#include <fstream>
#include <nlohmann/json.hpp>

#include "content/Game.h"
#include "platform/engine/core/Engine.h"
#include "platform/engine/core/Log.h"
#include "platform/engine/ui/Ui.h"
#include "platform/services/Prefs.h"

namespace app {

bool writeReport(const std::string& path, double runSeconds) {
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
    // Log lines last, so the report's own failures above would still show up in them.
    report["log"] = engine::Log::lines(200);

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
