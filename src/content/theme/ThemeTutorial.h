#pragma once

namespace engine {
class SceneObject;
}
class UIcontrol;

namespace content {

/// Builds mission 1's lesson under the HUD `root`: the `Tutorial` with its nine step cards
/// (indexed as the tutorial shows them) and the six controls it blocks, found among
/// `control`'s controls. The tutorial switches itself off in every other mission.
void buildTutorial(engine::SceneObject& root, UIcontrol& control);

}  // namespace content
