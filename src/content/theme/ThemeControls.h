#pragma once

namespace engine {
class SceneObject;
}
class UIcontrol;

namespace content {

/// Builds the mission's on-screen controls under `group` ("Allcontrols"): joystick, fire,
/// scope toggle and zoom slider, crouch, jump, the x-ray lens with its charge ring, the
/// crosshair and the health bar; hands each to `control`.
void buildLevelControls(engine::SceneObject& group, UIcontrol& control);

/// Builds the HUD pictures that come and go over play under `root`: the blood overlay, the
/// head-shot banner and the one-time x-ray help panel.
void buildPlayOverlays(engine::SceneObject& root, UIcontrol& control);

}  // namespace content
