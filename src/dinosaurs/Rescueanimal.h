#pragma once
#include <glm/vec3.hpp>
#include <vector>

#include "platform/engine/core/Component.h"
#include "platform/engine/core/Ref.h"

namespace engine {
class Animator;
class SceneObject;
class Transform;
class UiImage;
}  // namespace engine

class AIbehaviour;

/// The animal the player must protect: its health and floating bar, the strikes of the
/// carnivores sent against it, and the failed mission when it dies.
class Rescueanimal : public engine::Behaviour {
    PRIMAL_COMPONENT(Rescueanimal)
  public:
    static void bindMethods(engine::MethodTable& t);

    engine::Ref<engine::Animator> _Anim;  // triggers "Hurt", "Dead"
    int Health = 100;
    bool IsDead = false;
    std::vector<float> Attackrangesarray;  // per species index: an attacker's Targetattackrange
    std::vector<engine::Ref<AIbehaviour>> AllAIplayers;
    engine::Ref<engine::Transform> Healthbartransform;
    engine::Ref<engine::UiImage> Healthbarimg;
    int Initialhealth = 100;
    engine::Ref<engine::SceneObject> Playerobj;
    glm::vec3 healthbarpos{0.0f};

    void CheckHealth(int Damagevalue);
    void Showhealthbarnow();
    void Hidehealthbar();
    void Enableallcomponents();
    void Disableallcomponents();
    /// Adds `dino` to AllAIplayers unless it is there already.
    void Addattacker(AIbehaviour* dino);
    /// Forgets `dino` (it is being destroyed).
    void Removeattacker(AIbehaviour* dino);
    /// After the fall: the fail page once an attacker has struck the player, none is left alive
    /// or kLongestwait has passed.
    void Waitforattackers();
    /// Seconds after the fall before the first look, and at most before the fail page.
    static constexpr float kFirstlook = 2.0f;
    static constexpr float kLongestwait = 12.0f;

    void start() override;
    void lateUpdate() override;
    void onDestroy() override;

  private:
    int strikesOnPlayer() const;
    bool registered_ = false;
    int strikesAtDeath_ = 0;
    float diedAt_ = 0.0f;
};
