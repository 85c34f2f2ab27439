#pragma once
#include <glm/vec3.hpp>

#include "platform/engine/core/Component.h"
#include "platform/engine/core/Ref.h"

namespace engine {
class Scene;
class SceneManager;
class Transform;
}  // namespace engine

namespace content {

/// Adds the free-roam "DinoPark" scene to the build list.
void addDinoParkScene(engine::SceneManager& scenes);

/// Builds the park: the first theme's land with its water holes, a player-driven ankylosaur,
/// a few grazing herbivores, a third-person camera, the key guide and the ambience.
void buildDinoParkScene(engine::Scene& scene);

/// Follows the animal from behind and above, easing after it and staying above the ground.
class ParkCamera : public engine::Behaviour {
    PRIMAL_COMPONENT(ParkCamera)
  public:
    engine::Ref<engine::Transform> target;
    float distance = 11.0f;  // metres behind
    float height = 4.5f;     // metres above
    float ease = 4.0f;       // per second

    void start() override;
    void lateUpdate() override;

  private:
    void place(float blend);
};

/// The park's session: Escape (or the MENU button) goes back to the menu; the report reads
/// where the animal started and where it is now. The animal is kept within `fenceHalf` metres
/// of the land's centre along x and z, short of the land's edge, past which there is no ground.
class ParkControl : public engine::Behaviour {
    PRIMAL_COMPONENT(ParkControl)
  public:
    static ParkControl* Obj;
    engine::Ref<engine::Transform> animal;
    glm::vec3 start{0.0f};
    float fenceHalf = 460.0f;

    void awake() override;
    void update() override;
    void lateUpdate() override;
    void onDestroy() override;
    void Gotomenu();
    static void bindMethods(engine::MethodTable& t);
};

}  // namespace content
