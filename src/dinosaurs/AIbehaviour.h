#pragma once
#include <glm/vec3.hpp>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "dinosaurs/Hitbox.h"
#include "platform/engine/core/Component.h"
#include "platform/engine/core/Ref.h"

namespace engine {
class Animator;
class AudioClip;
class AudioSource;
class Material;
class MeshRenderer;
class NavMeshAgent;
class SceneObject;
class Transform;
class UiImage;
}  // namespace engine

/// A ground dinosaur: the behaviour state machine that steers its navigation agent, fires its
/// animation triggers and plays its sounds; its health, weak points and death; the kill
/// counting against the mission's target; the strikes it deals; and its x-ray look.
class AIbehaviour : public engine::Behaviour {
    PRIMAL_COMPONENT(AIbehaviour)
  public:
    enum class AIType { Henrival = 0, Carnival = 1 };
    enum class AIstate {
        None = 0,
        Idle = 1,
        Walk = 2,
        Run = 3,
        Runaway = 4,
        Movetowardstarget = 5,
        Attak = 6,
        Hurt = 7,
        Dead = 8,
        Runtowardsreachpoint = 9
    };
    enum class AIbodypart { Other = 0, Brain = 1, Lungs = 2, Heart = 3, Weakpoint = 4 };

    static void bindMethods(engine::MethodTable& t);
    static const char* stateName(AIstate state);
    static const char* typeName(AIType type);

    AIType _CurrentAItype = AIType::Henrival;
    AIstate _CurrentAIstate = AIstate::Idle;
    engine::Ref<engine::NavMeshAgent> _Agent;
    engine::Ref<engine::Animator> _Anim;
    float Idlespeed = 0.0f;
    float Walkspeed = 2.0f;
    float Runspeed = 4.0f;
    bool Ishurt = false;
    AIstate Previousstate = AIstate::None;
    bool StateChanged = false;
    bool Randomlocation = false;
    glm::vec3 Initialpos{0.0f};
    engine::Ref<engine::Transform> Playerobj;
    float Attackrange = 20.0f;
    float Targetattackrange = 20.0f;
    float Alertrange = 50.0f;
    bool IsDead = false;
    bool IsAlert = false;
    int Camoffsetvalue = 5;
    engine::Ref<engine::SceneObject> Colliderobj;
    std::vector<engine::SceneObject*> Allotherbodyparts;
    std::vector<engine::SceneObject*> Mainbodyparts;
    std::vector<engine::SceneObject*> AllWeakpoints;
    std::vector<engine::MeshRenderer*> Allbodyparts;
    std::vector<std::shared_ptr<engine::Material>> Defaultmaterial;
    std::vector<std::shared_ptr<engine::Material>> Xraymaterail;
    engine::Ref<engine::SceneObject> Targetobj;
    engine::Ref<engine::SceneObject> Headposition;
    engine::Ref<engine::SceneObject> Reachpoint;
    bool Considerastarget = false;
    std::vector<std::shared_ptr<engine::AudioClip>> Allclips;  // locomotion, attack, hurt/death
    engine::Ref<engine::AudioSource> Thisaudiosource;
    engine::Ref<engine::Transform> Healthbartransform;
    engine::Ref<engine::UiImage> Healthbarimg;
    int Initialhealth = 100;
    bool IsIntrofinished = false;
    std::vector<engine::Ref<engine::Transform>> Allreachpointspath;
    float nextActionTime = 0.0f;
    float period = 0.5f;
    glm::vec3 healthbarpos{0.0f};
    int pathcount = 0;
    int Health = 100;
    AIbodypart ThisAIbodypart = AIbodypart::Other;
    int weakpointcount = 0;
    bool Dontrunupdate = false;

    // Not a field of the behaviour proper: the species index the spawner created it from
    // (for the session report and the protected animal's attack ranges); -1 when unknown.
    int Speciesindex = -1;
    /// Strikes that reached the player (for the protected animal's fail timing).
    int Strikeslanded = 0;

    // ---- behaviour ----
    void CheckDinoalert();
    void Disablecompnents();
    void Enablecompnents();
    /// A mesh point in the square +-`radius` along the dinosaur's forward and right axes, or
    /// where it stands when no mesh point is near the candidate.
    glm::vec3 RandomNavmeshLocation(float radius);
    /// As RandomNavmeshLocation with the player's axes (the square still centred here).
    glm::vec3 RandomNavmeshLocationAwayfromplayer(float radius);
    void Setwalkstate();
    void Setwalktowardstarget();
    void RuntowardsReachpoint();
    void Showhealthbarnow();
    void CheckPreviousstate();
    void Alertnow();
    /// Drops a fallen target and charges the player, as any alerted carnivore does.
    void Turnonplayer();

    // ---- damage, weak points and death ----
    void CheckHealth(int Damage, Hitbox::Bodypart bodypart);
    void Shownextweakpart();
    void Hideallweakpoints();
    void Deadstate();
    void Showdeadanim();
    void Checklevelfailcondition();
    void Applydamagetoplayer();
    void ApplydamagetoTargetanimal();
    void Hidehealthbar();

    // ---- look ----
    void Applyxraymaterial();
    void Applynormalmaterial();

    void start() override;
    void lateUpdate() override;
    void onDestroy() override;

  private:
    void runState();
    void idleState();
    void walkState();
    void runToPlayerState();
    void runawayState();
    void moveTowardsTargetState();
    void attackState();
    void hurtState();
    void reachPointState();
    void faceToward(const glm::vec3& point);
    void turnHealthbar();
    void setDestination(const glm::vec3& point);
    /// Heads for the player, or for the nearest ground of this body's size when none is near
    /// the player's spot (a stand too narrow for it).
    void chasePlayer();
    /// The target is a protected animal that has fallen: nothing left to attack there.
    bool targetFallen() const;
    void setSpeed(float speed);
    void trigger(const std::string& name);
    void playClip(std::size_t index, bool loop);
    glm::vec3 randomPoint(float radius, const engine::Transform& axes);
    void setTrigger(const char* word, int low, int high);
    bool deathShown_ = false;
    bool deathHandled_ = false;
    bool registered_ = false;
    bool retryWalk_ = false;  // the last mesh sample failed; look again at retryAt_
    // Out of reach of the player: attacking from the end of its path, where it was when the
    // player stood at footFrom_.
    bool footAttack_ = false;
    glm::vec3 footFrom_{0.0f};
    // Heading for a spot the player can see and shoot from where they stood at standoffFrom_,
    // because the path's end was under the stand or behind its rim.
    bool standoff_ = false;
    glm::vec3 standoffFrom_{0.0f};
    glm::vec3 standoffSpot_{0.0f};
    /// The player's eye sees this body standing at `at`: no steeper below than the look
    /// reaches, and nothing fixed in between.
    bool inPlayersSight(const glm::vec3& at) const;
    /// The nearest reachable mesh point around the player where inPlayersSight holds.
    std::optional<glm::vec3> standoffPoint() const;
    float retryAt_ = 0.0f;
};
