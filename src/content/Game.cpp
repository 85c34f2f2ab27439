/*
 * Connects the runner to the game: it fills the build list, picks the opening scene, passes run
 * settings on to the art, sound and development switches, and gathers the report. The functions
 * keep no state of their own; choices go into statics that other code can read, such as the
 * selected level and gun. Scenes must be registered before firstScene() is asked for a default,
 * since that reads entry 0 of the list.
 */
#include "content/Game.h"

#include <nlohmann/json.hpp>

#include "content/Ambience.h"
#include "content/ads/AdReport.h"
#include "content/art/ArtCache.h"
#include "content/demo/DemoDirector.h"
#include "content/demo/DemoScene.h"
#include "content/loading/LoadingScene.h"
#include "content/menu/GunTable.h"
#include "content/menu/MenuReport.h"
#include "content/menu/MenuScene.h"
#include "content/park/DinoParkScene.h"
#include "content/startup/StartupScene.h"
#include "content/theme/GameTables.h"
#include "content/theme/LevelReport.h"
#include "content/theme/ThemeScene.h"
#include "menus/Upgradepage.h"
#include "platform/engine/core/Engine.h"
#include "platform/engine/core/Scene.h"
#include "platform/engine/core/Transform.h"
#include "shell/DevMode.h"
#include "shell/UIcontrol.h"

namespace content {

void registerScenes(engine::SceneManager& scenes) {
    // Bad tables stop the game here, with one line naming the file and field, not deep in play.
    gameTables();
    // Position counts: firstScene() opens entry 0 when no mission is given, so the start-up scene
    // has to stay first.
    addStartupScene(scenes);
    addMenuScene(scenes);
    addLoadingScene(scenes);
    addThemeScenes(scenes);
    addDinoParkScene(scenes);
    scenes.add("Demo", buildDemoScene);
}

std::string firstScene(std::optional<int> mission, std::optional<int> gun, std::string& error) {
    if (mission) {
        std::string scene = themeSceneOfMission(*mission);
        if (scene.empty()) {
            error = "--mission: there is no mission " + std::to_string(*mission);
            return {};
        }
        if (gun) {
            // Guns count from 0, so with 5 guns the last valid number is 4. This check comes
            // before either static is written, so a failed call leaves both selections as they
            // were.
            if (*gun >= static_cast<int>(gunTable().size())) {
                error = "--gun: there is no gun " + std::to_string(*gun);
                return {};
            }
            Upgradepage::Gunindexvalue = *gun;
        }
        UIcontrol::Levelselected = *mission;
        return scene;
    }
    return engine::Engine::current().scenes().nameOf(0);
}

void setWindowless(bool screenshotWanted) {
    Ambience::setUnheard(true);
    ArtCache::setUnseen(!screenshotWanted);
}

void setDevMode(bool on) {
    DevMode::Enabled = on;
}

void addReportFields(nlohmann::json& report) {
    addLevelReportFields(report);
    addMenuReportFields(report);
    addAdReportFields(report);
    addRemoteReportFields(report);
    addAnalyticsReportFields(report);
    // Left out unless a park with an animal exists.
    if (ParkControl* park = ParkControl::Obj; park && park->animal) {
        glm::vec3 a = park->start, b = park->animal->position();
        report["park"] = {{"start", {a.x, a.y, a.z}}, {"position", {b.x, b.y, b.z}}};
    }
    if (auto* d = engine::Engine::current().findObjectOfType<DemoDirector>()) {
        report["demo"] = {{"ticks", d->ticks}, {"reports", d->reports}};
    }
}

}  // namespace content
