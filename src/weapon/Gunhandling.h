#pragma once
#include <glm/vec3.hpp>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/core/Component.h"
#include "platform/engine/core/Ref.h"

namespace engine {
class AudioClip;
class AudioSource;
class Camera;
class ClipPlayer;
class SceneObject;
class Transform;
}  // namespace engine
class playercontroller;
class weaponSway;

/// What the sniper and the assault gun controllers share: their fields, the hip/eye placement
/// with the field-of-view easing, the delayed scope look, the muzzle flash, the shot message
/// and the pooled casings. Each controller keeps its own cadence, animation and reload.
class Gunhandling : public engine::Behaviour {
  public:
    // placement
    glm::vec3 normalposition{0.0f}, aimposition{0.0f}, retractPos{0.0f};
    float speed = 1.0f;  // units per second between hip and eye
    // view
    float normalFOV = 65.0f, aimFOV = 45.0f;
    float weaponnormalFOV = 32.0f, weaponaimFOV = 20.0f;
    float weaponnextfield = 0.0f;
    engine::Ref<engine::Camera> Cam;
    engine::Ref<engine::Camera> weaponcamera;
    // spread
    float spreadNormal = 0.08f, spreadAim = 0.02f, inaccuracy = 0.02f;
    // bullets
    int ammoToReload = 20;  // magazine size
    int currentammo = 20;
    int ammo = 200;  // reserve
    // shot
    int projectilecount = 1;
    float damage = 50.0f, range = 100.0f, force = 500.0f;
    // cadence
    float DelayForShoot = 1.0f;
    float timefire = 0.0f;
    // sound
    engine::Ref<engine::AudioSource> myAudioSource;
    engine::Ref<engine::AudioSource> fireAudioSource;
    std::shared_ptr<engine::AudioClip> emptySound, fireSound, readySound, reloadSound;
    // animation
    std::string fireAnim = "Fire", reloadAnim = "Reload", readyAnim = "Ready";
    float fireAnimSpeed = 1.1f;
    bool twohanded = true;
    engine::Ref<engine::ClipPlayer> gunAnimation;  // the gun's clip-based animation
    engine::Ref<engine::Transform> weaponRoot;     // carries the arms animator ("twohanded")
    // objects
    engine::Ref<engine::SceneObject> muzzle;
    engine::Ref<engine::SceneObject> shell;  // casing template
    engine::Ref<engine::Transform> shellPos;
    float shellejectdelay = 0.05f;
    std::vector<engine::SceneObject*> Bulletshells;  // at most kMaxShells
    engine::Ref<engine::SceneObject> clipShell;
    engine::Ref<engine::SceneObject> GunMesh;
    engine::Ref<engine::SceneObject> Hands;
    engine::Ref<engine::Transform> rayfirer;
    engine::Ref<engine::Transform> player;
    // state
    bool canaim = true, canfire = true, canreload = true;
    bool retract = false;
    float frame = 0.0f, audioTime = 0.0f;
    bool Ignorenow = false;

    static constexpr int kMaxShells = 10;
    /// Bullets fired in this mission by any gun (for the run report).
    static int Shotsfired;

    /// True while the scope look (gun hidden, overlay shown for snipers) is applied.
    bool Scopelook() const { return scopeApplied_; }
    void doRetract() { retract = true; }

    void Ejectshell();

  protected:
    /// The view camera's target field of view: class-level for snipers, per gun otherwise.
    virtual float& nextFieldValue() = 0;
    /// Eases both cameras and publishes the view's value to the touch look.
    void easeViews(float weaponRate);
    /// Retract, then the aim decision: placement, targets, sway, run gate, scope decision.
    /// Returns whether the gun is aimed.
    bool decideAim(float toEyeSpeed);
    /// Applies the scope look (gun and hands hidden) 0.05 s after the decision changed; the
    /// overlay only if asked.
    void applyScopeLook(bool withOverlay);
    void showOverlay(bool on);
    /// Muzzle flash, the "fire" message and the shot sound.
    void shoot();
    void copyToResolver();
    void readyTheGun();
    /// An empty magazine reloads while rounds remain; a dry gun can neither fire nor reload and
    /// clicks when fired.
    void checkMagazine();
    /// Starts the gun's own reload.
    virtual void beginReload() = 0;
    bool fireHeld() const;
    bool aimHeld() const;

    engine::Ref<playercontroller> player_;

  private:
    void moveModel(const glm::vec3& to, float unitsPerSecond);
    bool scopeWanted_ = false;
    bool scopeApplied_ = false;
    double scopeDue_ = -1.0;
};
