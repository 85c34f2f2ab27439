#pragma once
#include <memory>

namespace engine {
class Image;
class SceneObject;
}  // namespace engine
class UIcontrol;

namespace content {

struct MissionDef;

/// Builds the result screen (won or lost) of `mission` and the continue page with its three
/// looks under `root`, and hands their parts to `control`.
void buildOutcomePanels(engine::SceneObject& root, UIcontrol& control, const MissionDef& mission);
/// The picture of the result screen's promoted-game tile until a promoted game has its own.
std::shared_ptr<const engine::Image> promotedGamePicture();

}  // namespace content
