#include "content/Game.h"

#include <nlohmann/json.hpp>

#include "content/demo/DemoDirector.h"
#include "content/demo/DemoScene.h"
#include "platform/engine/core/Engine.h"
#include "platform/engine/core/Scene.h"

namespace content {

void registerScenes(engine::SceneManager& scenes) {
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
    if (auto* d = engine::Engine::current().findObjectOfType<DemoDirector>()) {
        report["demo"] = {{"ticks", d->ticks}, {"reports", d->reports}};
    }
}

}  // namespace content
