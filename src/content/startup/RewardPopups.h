#pragma once

namespace engine {
class AudioSource;
class SceneObject;
}  // namespace engine

namespace content {

/// The coins-claim, rate and share popups under the game manager's popup canvas, in the
/// welcome page's look; their sounds play through `sound`.
void buildRewardPopups(engine::SceneObject& canvas, engine::AudioSource& sound);

}  // namespace content
