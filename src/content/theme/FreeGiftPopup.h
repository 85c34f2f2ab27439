#pragma once

namespace engine {
class SceneObject;
}
class Freegiftpopup;

namespace content {

/// The free gift over the result screen: three wrapped packs, their prize looks, the dark
/// backdrop of the reveal, the coin burst and the sounds. Built inactive.
Freegiftpopup& buildFreeGiftPopup(engine::SceneObject& root);
/// Draws the popup's shared pictures ahead of the scene build (the gun's comes at opening).
void drawFreeGiftArt();

}  // namespace content
