#pragma once
#include <glm/vec3.hpp>

namespace engine {
class Scene;
class SceneObject;
}  // namespace engine
class UIcontrol;

namespace content {

/// Layers of the player's rig: the first-person gun (drawn by the weapon camera only), the
/// player's own colliders and casings (never hit by the sniper's ray), the weak-point
/// overlay and the map-only marker.
struct PlayerLayers {
    static constexpr int kWeapon = 8;
    static constexpr int kWeakpoint = 12;
    static constexpr int kMapOnly = 13;
    static constexpr int kPlayer = 31;
};

/// Builds the player at `at` facing `yawDegrees` (turned right from -Z): the capsule with
/// `playercontroller`, the camera rig with the touch look, weapon and weak-point cameras, all
/// 30 guns in gun order, the map camera and marker, and the footstep, jump and hurt sounds.
engine::SceneObject& buildPlayer(engine::Scene& scene, UIcontrol& control, glm::vec3 at,
                                 float yawDegrees);

/// Builds the scene's effect pool: creature hits (entry 0), muzzle smoke (1, unused by shots)
/// and terrain impacts (2).
engine::SceneObject& buildEffectPool(engine::Scene& scene);

}  // namespace content
