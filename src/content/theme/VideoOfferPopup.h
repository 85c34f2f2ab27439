#pragma once
#include <array>
#include <memory>

#include "platform/engine/core/Image.h"

namespace engine {
class SceneObject;
}
class Watchvideoupgradescript;

namespace content {

/// The gun-for-a-video offer over the result screen: three looks, the offered gun's picture
/// and name, the video and close buttons and the sounds (played from `root`). Built inactive.
Watchvideoupgradescript& buildVideoOfferPopup(engine::SceneObject& root);
/// The pictures of the three offer guns, drawn once per run (the warm-up draws them early).
const std::array<std::shared_ptr<const engine::Image>, 3>& offerGunPictures();

}  // namespace content
