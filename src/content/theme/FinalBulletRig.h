#pragma once

namespace engine {
class Camera;
class SceneObject;
}  // namespace engine
class playercontroller;
class UIcontrol;

namespace content {

/// Builds the hidden final-bullet rig under the player's view `eye`: one gun model per gun
/// (sharing the first-person guns' meshes), the bullet at the carried gun's muzzle with its
/// trigger, body, spinning model, chase camera (depth of field, x-ray colour), muzzle smoke
/// and the replay's sounds. Inactive; returns the rig, which `player` switches on.
engine::SceneObject& buildFinalBulletRig(engine::SceneObject& eye, playercontroller& player,
                                         engine::Camera& view, engine::Camera& weaponView,
                                         UIcontrol& control);

}  // namespace content
