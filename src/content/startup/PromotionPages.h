#pragma once

namespace engine {
class AudioSource;
class SceneObject;
}  // namespace engine

namespace content {

/// The cross-promotion pages under the game manager's popup canvas: the menu-ad page, the
/// more-games panel and the panel that stands in for the plugin's web pages.
void buildPromotionPages(engine::SceneObject& canvas, engine::AudioSource& sound);

/// How many promoted games the more-games panel can hold.
inline constexpr int kMoreGamesEntries = 5;

}  // namespace content
