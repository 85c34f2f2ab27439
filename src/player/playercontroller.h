#pragma once
#include <glm/vec3.hpp>
#include <memory>
#include <vector>

#include "platform/engine/core/Component.h"
#include "platform/engine/core/Ref.h"

namespace engine {
class Animator;
class AudioClip;
class AudioSource;
class CharacterController;
class SceneObject;
class Transform;
}  // namespace engine
class Gunhandling;
class UIcontrol;
class Virtualjoystick;

/// The hunter on foot: a capsule that walks relative to where the camera looks, jumps,
/// crouches, takes damage, carries every gun model (only the selected one shown), keeps the
/// map camera above itself and switches the scene into final-bullet mode.
class playercontroller : public engine::Behaviour {
    PRIMAL_COMPONENT(playercontroller)
  public:
    using Clips = std::vector<std::shared_ptr<engine::AudioClip>>;

    static void bindMethods(engine::MethodTable& t);

    static playercontroller* Obj;
    static int Gunindexvalue;

    engine::Ref<engine::Transform> mycamera;
    engine::Ref<engine::Transform> Weaponcamera;
    engine::Ref<engine::Transform> Weakpointcamera;
    std::vector<engine::Ref<engine::SceneObject>> Allguns;  // in the armoury's gun order
    std::vector<int> WeaponDamagevalues;
    int Assignweapondamagevalue = 10;
    std::vector<int> Allweaponsammovalues;

    float hitpoints = 100.0f;
    bool IsDead = false;
    bool Finalbulletnow = false;
    engine::Ref<engine::SceneObject> Finalset;

    engine::Ref<engine::CharacterController> controller;
    engine::Ref<engine::Transform> reference;  // carries the camera's yaw only
    glm::vec3 forward{0.0f, 0.0f, -1.0f};
    glm::vec3 right{1.0f, 0.0f, 0.0f};
    float hor = 0.0f, ver = 0.0f;
    glm::vec3 targetDirection{0.0f};
    glm::vec3 moveDirection{0.0f};
    float speed = 4.0f;
    float runspeed = 8.0f;
    float gravity = 20.0f;      // units/s²
    float jumpHeight = 2.0f;    // upward speed of a jump, units/s
    float jumpinterval = 1.5f;  // seconds
    float nextjump = 1.2f;      // game time
    float stepinterval = 0.5f;
    float nextstep = 0.5f;
    float dampTime = 2.0f;
    bool running = false;
    bool canrun = true;
    bool isenabled = true;
    bool mb_AutoMove = false;
    float _walkspeed = 6.0f;

    Clips footSounds, Normalfootsounds, Waterfootsounds, Jumpsounds, Hurtsounds;
    engine::Ref<engine::AudioSource> myAudioSource;
    engine::Ref<engine::AudioSource> Hurtsoundsource;
    bool OnGround = false;

    engine::Ref<engine::Transform> weaponRoot;  // carries the arms animator
    engine::Ref<engine::Animator> Playercamanim;
    engine::Ref<engine::SceneObject> MapCamera;
    engine::Ref<engine::SceneObject> Mapset;
    engine::Ref<Virtualjoystick> _Joystickinput;
    engine::Ref<UIcontrol> _UIcontrolref;

    /// The weapon controller of the gun carried in this mission, or nullptr.
    Gunhandling* Carriedgun() const;

    void DamagePlayer(float damage);
    void EnableCameracomponentsstatus(bool Enablestatus);
    void Enablefinalbulletnow();
    /// The ground-contact rule: water switches the footsteps to the water clips.
    void Groundcontact(const std::string& tag);

    void awake() override;
    void start() override;
    void fixedUpdate() override;
    void update() override;
    void lateUpdate() override;
    void onDestroy() override;
    void onControllerColliderHit(const engine::ControllerHit& hit) override;

  private:
    engine::Animator* arms() const;
    void footstep();
    bool landing_ = false;  // airborne after a jump: the next grounded step plays the landing
};
