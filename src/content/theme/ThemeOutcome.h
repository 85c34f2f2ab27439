#pragma once

namespace engine {
class SceneObject;
}
class UIcontrol;

namespace content {

/// Builds the result screen (won or lost) and the continue page with its three looks under
/// `root`, and hands their parts to `control`.
void buildOutcomePanels(engine::SceneObject& root, UIcontrol& control);

}  // namespace content
