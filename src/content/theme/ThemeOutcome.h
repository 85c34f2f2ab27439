#pragma once

namespace engine {
class SceneObject;
}
class UIcontrol;

namespace content {

struct MissionDef;

/// Builds the result screen (won or lost) of `mission` and the continue page with its three
/// looks under `root`, and hands their parts to `control`.
void buildOutcomePanels(engine::SceneObject& root, UIcontrol& control, const MissionDef& mission);

}  // namespace content
