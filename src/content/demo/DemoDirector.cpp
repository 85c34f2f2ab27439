/*
 * Counts ticks once a second and reports the count every two seconds, using two scheduling styles
 * side by side. start() sets both going; Tick() raises the counter and turns the object, while the
 * routine reads that counter for the text and the log line.
 */
#include "content/demo/DemoDirector.h"

#include <string>

#include "platform/engine/core/Engine.h"
#include "platform/engine/core/Log.h"
#include "platform/services/Prefs.h"

namespace content {

void DemoDirector::bindMethods(engine::MethodTable& t) {
    // start() asks for Tick by its string name, so the name bound here has to match.
    PRIMAL_BIND(t, DemoDirector, Tick);
}

void DemoDirector::start() {
    int runs = services::Prefs::GetInt("DemoRuns", 0) + 1;
    services::Prefs::SetInt("DemoRuns", runs);
    engine::Log::info("------ demo scene started, run " + std::to_string(runs) + " ------");
    invokeRepeating("Tick", 1.0f, 1.0f);
    startRoutine(reportEveryTwoSeconds());
}

void DemoDirector::Tick() {
    ++ticks;
    transform().rotate({0.0f, 15.0f, 0.0f});
}

engine::Routine DemoDirector::reportEveryTwoSeconds() {
    for (;;) {
        co_await engine::seconds(2.0f);
        ++reports;
        if (statusText)
            statusText->text = "Engine demo: " + std::to_string(ticks) + " ticks, " +
                               std::to_string(reports) + " reports";
        engine::Log::info("------ demo routine: " + std::to_string(ticks) + " ticks at " +
                          std::to_string(static_cast<int>(engine::Time::time())) + " s ------");
    }
}

}  // namespace content
