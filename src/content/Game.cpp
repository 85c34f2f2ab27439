#include "content/Game.h"

#include <nlohmann/json.hpp>

#include "content/demo/DemoDirector.h"
#include "content/demo/DemoScene.h"
#include "content/startup/StartupScene.h"
#include "content/theme/LevelReport.h"
#include "content/theme/ThemeScene.h"
#include "platform/engine/core/Engine.h"
#include "platform/engine/core/Scene.h"

namespace content {

void registerScenes(engine::SceneManager& scenes) {
    addStartupScene(scenes);
    addThemeScenes(scenes);
    scenes.add("Demo", buildDemoScene);
}

std::string firstScene(std::optional<int> mission, std::string& error) {
    if (mission) {
        error = "--mission: no mission scenes are built yet";
        return {};
    }
    return engine::Engine::current().scenes().nameOf(0);
}

void setDevMode(bool) {}

void addReportFields(nlohmann::json& report) {
    addLevelReportFields(report);
    if (auto* d = engine::Engine::current().findObjectOfType<DemoDirector>()) {
        report["demo"] = {{"ticks", d->ticks}, {"reports", d->reports}};
    }
}

}  // namespace content
