#include "app/Runner.h"

#include <signal.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <ctime>
#include <memory>

#include "app/AdNetworksFile.h"
#include "app/Report.h"
#include "content/Game.h"
#include "platform/engine/audio/AudioSystem.h"
#include "platform/engine/core/Engine.h"
#include "platform/engine/core/Log.h"
#include "platform/engine/core/Random.h"
#include "platform/engine/core/Scene.h"
#include "platform/engine/core/Screen.h"
#include "platform/engine/input/Input.h"
#include "platform/engine/input/ScriptInputSource.h"
#include "platform/engine/input/SdlInputSource.h"
#include "platform/engine/render/Display.h"
#include "platform/engine/render/FrameLimiter.h"
#include "platform/engine/render/RenderSystem.h"
#include "platform/engine/ui/Ui.h"
#include "platform/services/DataDirectory.h"
#include "platform/services/Prefs.h"
#include "platform/services/ProfileLock.h"
#include "platform/services/Reachability.h"
#include "platform/services/RecordingBrowser.h"
#include "platform/services/Services.h"
#include "platform/services/SplashCard.h"
#include "platform/services/analytics/EventLog.h"
#include "tools/autoplay/Autoplay.h"
#include "tools/autoplay/Chaos.h"

namespace app {
namespace {

// The number of the stop signal that arrived, 0 while none has.
volatile std::sig_atomic_t stopSignal = 0;
void onStopSignal(int signal) {
    stopSignal = signal;
}

// SIGTERM (a logout, kill), SIGINT (Ctrl+C) and SIGHUP (the terminal closed) end the run in
// order: the frame finishes, the report is written and the store closes.
void catchStopSignals() {
    struct sigaction action {};
    action.sa_handler = onStopSignal;
    sigemptyset(&action.sa_mask);
    for (int signal : {SIGTERM, SIGINT, SIGHUP}) sigaction(signal, &action, nullptr);
}

void seedPrefs(const Options& o) {
    for (const auto& p : o.prefs) {
        if (auto* n = std::get_if<int>(&p.value))
            services::Prefs::SetInt(p.key, *n);
        else
            services::Prefs::SetString(p.key, std::get<std::string>(p.value));
    }
}

/// The input a run plays: the --input script, and every --tap as a tap of its own.
engine::InputScript runInput(const Options& o, const engine::InputScript& fromFile) {
    engine::InputScript all = fromFile;
    for (const auto& t : o.taps) {
        engine::ScriptCommand c;
        c.kind = engine::ScriptCommand::Kind::Tap;
        c.at = t.atSeconds;
        c.name = t.objectName;
        all.commands.push_back(std::move(c));
    }
    std::stable_sort(
        all.commands.begin(), all.commands.end(),
        [](const engine::ScriptCommand& a, const engine::ScriptCommand& b) { return a.at < b.at; });
    return all;
}

// Taken as the program starts: in a window the game's real clock counts from launch, so the
// time to open the window and draw the first frame is inside real-time waits (the menu's).
const std::chrono::steady_clock::time_point kLaunch = std::chrono::steady_clock::now();

}  // namespace

int runGame(const Options& o) {
    // A script that does not read stops the run before anything opens.
    engine::InputScript fromFile;
    if (o.inputScript) {
        auto parsed = engine::InputScript::load(*o.inputScript);
        if (!parsed.ok()) {
            std::fprintf(stderr, "primal-scope: --input %s: %s\n", o.inputScript->c_str(),
                         parsed.error.c_str());
            return 2;
        }
        fromFile = std::move(parsed.script);
    }
    // So does a settings file for the ad networks that does not read.
    if (o.adNetworks) {
        AdNetworksFile ads = readAdNetworksFile(*o.adNetworks);
        if (!ads.error.empty()) {
            std::fprintf(stderr, "primal-scope: --ad-networks %s: %s\n", o.adNetworks->c_str(),
                         ads.error.c_str());
            return 2;
        }
        for (const auto& [name, settings] : ads.networks)
            services::AdNetworkSettingsTable::set(name, settings);
    }

    catchStopSignals();

    // Before anything else, so a second copy on this profile leaves without a window.
    auto dataDir = services::dataDirectory(o.dataDir);
    services::ensureDirectory(dataDir);
    services::ProfileLock profile(dataDir);
    if (profile.state() == services::ProfileLock::State::Busy) {
        std::fprintf(stderr,
                     "primal-scope: the game is already running with this profile (%s); "
                     "close that copy first\n",
                     dataDir.c_str());
        return kExitProfileInUse;
    }

    engine::Screen::setSize(o.width, o.height);
    // The display outlives the engine, so GL objects of the scenes go while their context lives.
    // A window when one can be had; otherwise headless, and offscreen only for a screenshot.
    bool headless = o.headless;
    std::unique_ptr<engine::Display> display;
    if (!headless) {
        display = engine::Display::openWindow(o.width, o.height, o.fullscreen, "Primal Scope");
        if (!display) {
            std::fprintf(stderr, "primal-scope: no display available, running headless\n");
            headless = true;
        }
    }
    // A normal start shows its first frame at once, before anything is built or compiled: the
    // splash card the start-up scene is about to play.
    if (display && !headless && !o.scene && !o.mission)
        display->showPicture(*services::SplashCard::picture(display->width(), display->height()));
    if (headless && o.screenshotPath) display = engine::Display::openOffscreen(o.width, o.height);
    auto running = std::make_unique<engine::Engine>();
    engine::Engine& engine = *running;
    engine::Random::seed(o.seed ? *o.seed : static_cast<std::uint32_t>(std::time(nullptr)));

    // A headless run records its due reminders; only a window run puts them on the desktop.
    services::installDesktopServices(dataDir, true, !headless);
    if (o.network) services::Reachability::setMode(*o.network);
    seedPrefs(o);
    content::setDevMode(o.dev);
    if (o.remoteBase) content::setRemoteBase(*o.remoteBase);
    if (o.analyticsUpload) services::EventLog::current().setUploadAddress(*o.analyticsUpload);
    if (headless) content::setWindowless(o.screenshotPath.has_value());

    auto& render = engine.system<engine::RenderSystem>();
    if (display) {
        render.attach(display.get());
        render.renderOnDemand = headless;  // headless frames are drawn only for the screenshot
        // A still menu is not drawn again each frame: an idle game leaves the cores alone.
        render.skipUnchangedFrames = !headless;
    }

    auto script = std::make_shared<engine::ScriptInputSource>();
    engine::Input::installSource(script);
    std::shared_ptr<engine::SdlInputSource> sdlInput;
    if (!headless) {
        sdlInput = std::make_shared<engine::SdlInputSource>();
        engine::Input::installSource(sdlInput);
        engine.system<engine::AudioSystem>().openDevice();
    }
    script->setLocator(&engine::Ui::onScreenCenter);

    std::string error;
    std::string first;
    try {
        content::registerScenes(engine.scenes());
        first = o.scene ? *o.scene : content::firstScene(o.mission, o.gun, error);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "primal-scope: %s\n", e.what());
        return 1;
    }
    if (o.scene && engine.scenes().indexOf(first) < 0) error = "--scene: no scene named " + first;
    if (!error.empty() || first.empty()) {
        std::fprintf(stderr, "primal-scope: %s\n", error.c_str());
        return 2;
    }
    engine.scenes().loadNow(engine.scenes().indexOf(first));
    // Script time 0 is the start of the first frame.
    script->play(runInput(o, fromFile));

    std::unique_ptr<tools::Autoplay> bot;
    if (o.autoplay) {
        bot = std::make_unique<tools::Autoplay>(*script, o.autoplayFirst, o.autoplayLast);
        bot->setHumanPace(o.humanPace);
        // Random taps reach the legal and store links too: they are recorded, not opened.
        if (o.chaosSeconds > 0) {
            bot->setChaos(o.chaosSeconds, o.seed ? *o.seed : 1u);
            services::Browser::install(std::make_shared<services::RecordingBrowser>());
        }
    }
    // Bound a bot that gets stuck: ten minutes of game per try is far beyond any mission.
    const double botLimit =
        600.0 * tools::Autoplay::kTries * (o.autoplayLast - o.autoplayFirst + 1);

    engine::FrameLimiter limiter;
    auto last = headless ? std::chrono::steady_clock::now() : kLaunch;
    double runSeconds = 0.0;
    bool shotTaken = false;
    int code = 0;
    while (!stopSignal && !engine.quitRequested()) {
        if (o.seconds && runSeconds >= *o.seconds - 1e-9) break;
        if (bot) {
            if (bot->finished()) break;
            if (runSeconds > botLimit) {
                engine::Log::error("------ autoplay: stuck, ending the run ------");
                break;
            }
            bot->frame();
        }
        // A headless screenshot with no run length asked for ends the run once it is taken.
        if (headless && !o.seconds && o.screenshotPath && shotTaken) break;
        double dt = o.frameTime;
        if (!headless) {
            auto now = std::chrono::steady_clock::now();
            // Real time, long frames included: waits timed in real seconds (the splash, the
            // menu's start-up wait) then end on time. The engine caps the scaled step itself.
            dt = std::chrono::duration<double>(now - last).count();
            last = now;
        }
        bool shootThisFrame =
            o.screenshotPath && !shotTaken && runSeconds + dt >= o.screenshotAt - 1e-9;
        if (shootThisFrame) render.requestFrame();
        const std::int64_t drawnBefore = render.framesRendered();
        engine.step(static_cast<float>(dt));
        runSeconds += dt;
        if (shootThisFrame) {
            shotTaken = true;
            if (!display || !display->savePng(*o.screenshotPath)) {
                engine::Log::error("------ screenshot " + *o.screenshotPath +
                                   " could not be written ------");
                code = 1;
            } else {
                engine::Log::info("------ screenshot written to " + *o.screenshotPath + " ------");
            }
        }
        if (!headless) {
            // The wait comes before the swap, as a vertical sync would: frames reach the screen
            // one period apart however long each took to make, and on a software rasteriser
            // the wait overlaps the drawing the frame queued.
            limiter.wait(engine.targetFrameRate > 0 ? engine.targetFrameRate : 60);
            if (render.framesRendered() != drawnBefore) display->present();
        }
    }
    if (stopSignal)
        engine::Log::info("------ stop signal " + std::to_string(stopSignal) +
                          ": ending the run ------");
    if (o.screenshotPath && !shotTaken) {
        engine::Log::error("------ the run ended before the screenshot time ------");
        code = 1;
    }

    if (bot && o.chaosSeconds > 0) {
        // Random input may well lose missions; what it must never do is spoil the progress.
        for (const std::string& problem : tools::storeProblems()) {
            std::fprintf(stderr, "primal-scope: after chaos the store is unsound: %s\n",
                         problem.c_str());
            code = 1;
        }
    } else if (bot && !bot->allWon()) {
        code = 1;
    }
    if (o.reportPath && !writeReport(*o.reportPath, runSeconds, bot.get())) code = 1;
    engine::Input::clear();
    // The scenes go first (their last writes still reach the store), then the store closes
    // while the log still works, so a write it had to hold back gets its last try.
    running.reset();
    services::Prefs::install(nullptr);
    // As a shell reports a process ended by a signal, so scripts can tell a stop from an end.
    if (stopSignal) code = 128 + stopSignal;
    return code;
}

}  // namespace app
