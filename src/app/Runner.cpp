#include "app/Runner.h"

#include <chrono>
#include <csignal>
#include <ctime>
#include <memory>

#include "app/Report.h"
#include "content/Game.h"
#include "platform/engine/core/Engine.h"
#include "platform/engine/core/Log.h"
#include "platform/engine/core/Random.h"
#include "platform/engine/core/Scene.h"
#include "platform/services/DataDirectory.h"
#include "platform/services/Prefs.h"
#include "platform/services/SqliteStore.h"

namespace app {
namespace {

volatile std::sig_atomic_t stopRequested = 0;
void onStopSignal(int) { stopRequested = 1; }

void seedPrefs(const Options& o) {
    for (const auto& p : o.prefs) {
        if (auto* n = std::get_if<int>(&p.value)) services::Prefs::SetInt(p.key, *n);
        else services::Prefs::SetString(p.key, std::get<std::string>(p.value));
    }
}

}  // namespace

int runGame(const Options& o) {
    std::signal(SIGINT, onStopSignal);
    std::signal(SIGTERM, onStopSignal);

    engine::Engine engine;
    engine::Random::seed(o.seed ? *o.seed : static_cast<std::uint32_t>(std::time(nullptr)));

    auto dataDir = services::dataDirectory(o.dataDir);
    services::ensureDirectory(dataDir);
    services::Prefs::install(services::SqliteStore::openIn(dataDir));
    seedPrefs(o);

    content::registerScenes(engine.scenes());
    engine.scenes().loadNow(0);

    const double frameTime = o.frameTime;
    double runSeconds = 0.0;
    while (!stopRequested && !engine.quitRequested()) {
        if (o.seconds && runSeconds >= *o.seconds - 1e-9) break;
        engine.step(static_cast<float>(frameTime));
        runSeconds += frameTime;
    }
    if (stopRequested) engine::Log::info("------ stop signal: ending the run ------");

    int code = 0;
    if (o.reportPath && !writeReport(*o.reportPath, runSeconds)) code = 1;
    return code;
}

}  // namespace app
