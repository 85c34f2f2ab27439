#pragma once
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>

namespace engine {
class SceneManager;
}

namespace content {

/// Puts every scene of the game into the build list, in build order (start-up scene first).
void registerScenes(engine::SceneManager& scenes);

/// Adds the game's own fields to the headless run report.
void addReportFields(nlohmann::json& report);

/// The scene a run opens first: the start-up scene, or for `mission` the theme scene of that
/// mission with the mission selected (opened on its own, without the game manager), carrying
/// `gun` (the armoury's order) when given. Returns an empty name and sets `error` when the
/// mission or the gun does not exist.
std::string firstScene(std::optional<int> mission, std::optional<int> gun, std::string& error);

/// A run without a window or a sound device: the ambience beds are silent clips, and unless a
/// screenshot is wanted no generated picture is drawn (plain stand-ins of the same size).
void setWindowless(bool screenshotWanted);

/// Turns the keyboard shortcuts meant for development on or off (the runner's --dev).
void setDevMode(bool on);

/// The folder the configuration documents are fetched from (the runner's --remote-base);
/// empty, the default: none are fetched and the game's own documents stay in force.
void setRemoteBase(std::string url);
const std::string& remoteBase();

}  // namespace content
