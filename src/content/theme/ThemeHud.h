#pragma once
#include <string>

namespace engine {
class SceneObject;
}
class UIcontrol;

namespace content {

struct MissionDef;
struct ThemeDef;

/// Builds the mission HUD under `root` (a screen canvas) and hands its parts to `control`:
/// target and timer, intro screen, black screen, objective popup, pause button and panel,
/// the controls group, a map panel, the alert banner, the scope overlay and the loading
/// overlay used on the way home.
void buildLevelHud(engine::SceneObject& root, UIcontrol& control, const ThemeDef& theme,
                   const MissionDef& mission);

}  // namespace content
