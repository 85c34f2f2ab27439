#pragma once
#include <nlohmann/json_fwd.hpp>

namespace engine {
class SceneManager;
}

namespace content {

/// Puts every scene of the game into the build list, in build order (start-up scene first).
void registerScenes(engine::SceneManager& scenes);

/// Adds the game's own fields to the headless run report.
void addReportFields(nlohmann::json& report);

}  // namespace content
