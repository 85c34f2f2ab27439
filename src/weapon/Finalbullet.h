#pragma once
#include <cstdint>
#include <glm/vec3.hpp>
#include <memory>
#include <optional>
#include <vector>

#include "platform/engine/core/Component.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/physics/LayerMask.h"
#include "platform/engine/physics/Physics.h"

namespace engine {
class AudioClip;
class AudioSource;
class Camera;
class DepthOfFieldEffect;
class RigidBody;
class SceneObject;
class Transform;
}  // namespace engine

/// The winning shot replayed: on the bullet of the hidden final-bullet rig in the player's
/// view. When the rig is switched on the world freezes and slows, the bullet flies at the last
/// hit box with a camera chasing it, and at the impact the dinosaur dies on screen, the camera
/// swings over it, and the result follows 4 s later.
class Finalbullet : public engine::Behaviour {
    PRIMAL_COMPONENT(Finalbullet)
  public:
    static void bindMethods(engine::MethodTable& t);

    // Written by the shot for every hit-box hit.
    static glm::vec3 Finalcharacterpos;              // world position of the hit creature's root
    static engine::Ref<engine::SceneObject> Hitobj;  // the hit box that took the shot

    engine::Ref<engine::RigidBody> Bulletobj;
    engine::Ref<engine::Transform> Bullettransform;  // the model: spun in flight, hidden at impact
    engine::Ref<engine::Camera> Maincamera, Weaponcamera;
    engine::Ref<engine::Camera> Followcamera;
    std::vector<engine::Ref<engine::SceneObject>> Allweapons;  // indexed like the player's guns
    engine::Ref<engine::AudioSource> Source;
    std::vector<std::shared_ptr<engine::AudioClip>> Clips;  // 0 the shot, 1 the impact
    engine::Ref<engine::AudioSource> Dinoscreamsoundsource;
    engine::Ref<engine::DepthOfFieldEffect> Depthoffieldref;
    engine::Ref<engine::SceneObject> Fireparticle;  // muzzle smoke
    std::uint32_t layerMask = engine::LayerMask::allBut(31);
    float speed = 0.5f;
    float distance = 0.0f;
    bool Movenow = false;
    bool Lookcharacternow = false;
    engine::Ref<engine::SceneObject> Characterobj;
    glm::vec3 desiredpos{0.0f};
    std::optional<engine::RaycastHit> hit;

    // Beyond the component's own parts: the rushing-air loop of the flight, the HUD that is
    // not among the controls (it would cover the replay), and the flight's bound.
    engine::Ref<engine::AudioSource> Whooshsource;
    std::vector<engine::Ref<engine::SceneObject>> Hudobjects;
    /// Real seconds a bullet may fly on after it has gone as far as its target was.
    float Overshoottime = 3.0f;
    /// Real seconds a flight may last at most, whatever the distance.
    float Maxflighttime = 15.0f;

    /// Chase camera time scale and its length in scaled seconds.
    static constexpr float kSlowmotion = 0.15f;
    static constexpr float kSlowmotionseconds = 0.3f;
    /// Seconds from the impact to the result.
    static constexpr float kResultdelay = 4.0f;

    /// The speed the bullet accelerates to for a target `distance` units away.
    static float Upperspeed(float distance);

    void Enablemovenow();
    void Enabletimescalenow();
    void DisableShootparticle();
    /// The camera swing over the dinosaur, a moment after the impact.
    void Swingcamera();

    void onEnable() override;
    void onDisable() override;
    void lateUpdate() override;
    void onTriggerEnter(engine::Collider& other) override;

  private:
    void Impact(engine::SceneObject* target, const glm::vec3& point);
    void Fly(float dt);
    void Updatecamera(float dt);
    glm::vec3 Lookpoint() const;

    engine::Ref<engine::Transform> swingTarget_;
    int swingOffset_ = 0;
    glm::vec3 impactPoint_{0.0f};
    float flown_ = 0.0f;           // units the bullet has flown
    float targetDistance_ = 0.0f;  // units from the bullet to its target at the start
    float flightStart_ = -1.0f;    // real time the flight began
    float pastTarget_ = -1.0f;     // real time the bullet had flown as far as its target was
};
