#pragma once
#include <glm/vec3.hpp>

#include "platform/engine/core/Component.h"
#include "platform/engine/core/Ref.h"

namespace engine {
class SceneObject;
}

/// A target's marker on the minimap: an icon seen by the map camera, at the target's ground
/// position when it is within 58 m of that camera and pinned on the map's rim otherwise.
class CheckMapobject : public engine::Behaviour {
    PRIMAL_COMPONENT(CheckMapobject)
  public:
    /// Distance from the map camera beyond which markers sit on the rim, metres.
    static constexpr float kRim = 58.0f;

    engine::Ref<engine::SceneObject> Playerobj;
    engine::Ref<engine::SceneObject> Iconobj;
    bool DontChecknow = false;
    engine::Ref<engine::SceneObject> _playerref;  // the player body; gives the map camera
    glm::vec3 playerpos{0.0f}, newpos{0.0f}, currentpos{0.0f}, Mappos{0.0f};

    /// Where the icon goes for an owner at `owner` seen from a map camera at `camera`.
    static glm::vec3 Markerposition(const glm::vec3& owner, const glm::vec3& camera);
    /// The owner died: the marker stops, its icon hides and the component is disabled.
    void Stopmarker();

    void start() override;
    void lateUpdate() override;

  private:
    engine::Ref<engine::SceneObject> mapCamera_;
};
