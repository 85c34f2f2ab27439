#pragma once

namespace engine {
class SceneObject;
}

namespace content {

/// The daily reward popup under the game manager's popup canvas: its looks, the two claim
/// buttons and its sounds. `soundHost` stays active while the popup closes, so the reward
/// sound plays out.
void buildDailyRewardPopup(engine::SceneObject& canvas, engine::SceneObject& soundHost);

}  // namespace content
