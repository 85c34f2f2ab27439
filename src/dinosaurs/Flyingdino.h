#pragma once
#include <glm/vec3.hpp>
#include <memory>
#include <vector>

#include "platform/engine/core/Component.h"

namespace engine {
class Animator;
class AudioClip;
class AudioSource;
class Collider;
class Material;
class MeshRenderer;
class NavMeshAgent;
class RigidBody;
}  // namespace engine

/// A winged target: circles on a navigation agent held aloft by its height offset, flees
/// faster once hit, and falls as a physics body when killed.
class Flyingdino : public engine::Behaviour {
    PRIMAL_COMPONENT(Flyingdino)
  public:
    enum class dinotstate { flyaroundstate = 0, Flyaway = 1, Deadstate = 2 };

    static void bindMethods(engine::MethodTable& t);
    static const char* stateName(dinotstate state);

    engine::Ref<engine::Animator> Flyingdinoanim;  // triggers "Move", "Run", "Die"
    dinotstate Currentdinostate = dinotstate::flyaroundstate;
    bool Isdead = false;
    int Health = 100;
    int Initialhealth = 0;
    engine::Ref<engine::NavMeshAgent> dinoagent;
    bool StateChanged = false;
    float Normalspeed = 5.0f;
    float Runspeed = 8.0f;
    engine::Ref<engine::AudioSource> Thisaudiosource;
    std::vector<std::shared_ptr<engine::AudioClip>> Allclips;
    engine::Ref<engine::RigidBody> thisrigidbody;
    engine::Ref<engine::Collider> Thiscollider;
    bool Considerastarget = false;
    std::vector<std::shared_ptr<engine::Material>> Infraredmat;
    std::vector<std::shared_ptr<engine::Material>> Defaultmat;
    std::vector<engine::MeshRenderer*> Dinomesh;
    bool Isalerted = false;

    int Speciesindex = -1;  // for the session report

    void CheckHealth(int Damage);
    void Enableallcomponents();
    void Disbleallcomponents();
    void EnableInfraredmaterialsnow();
    void EnableDefaultmaterialsnow();
    void Applyforce();
    void Checklevelfailcondition();
    void Changepos();
    /// A mesh point in the square +-`radius` along the flyer's axes, searched within 50 m;
    /// where it flies when no mesh point is near.
    glm::vec3 RandomNavmeshLocation(float radius);

    void start() override;
    void fixedUpdate() override;
    void onDestroy() override;

  private:
    void fall();
    bool registered_ = false;
    bool retry_ = false;  // the last sample failed: look again on a later step
};
