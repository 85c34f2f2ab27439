#pragma once

namespace engine {
class SceneObject;
class Camera;
}  // namespace engine

namespace content {

/// Builds gun `index` of the armoury as held in first person under `weaponRoot`: the set the
/// player activates (its ray origin and the gun with its controller, clips, sounds, muzzle
/// flash, magazine, hands, casing template and sway). Inactive; returns the set.
engine::SceneObject& buildFirstPersonGun(engine::SceneObject& weaponRoot, int index,
                                         engine::Camera& view, engine::Camera& weaponView,
                                         engine::SceneObject& player);

}  // namespace content
