#pragma once
#include "platform/engine/core/Component.h"
#include "platform/engine/core/Ref.h"

namespace engine {
class Camera;
}

/// The minimap panel. The level session shows and hides it as its map panel; the map camera
/// (`UIcamera`, top-down over the player) draws only while the panel is shown.
class Mapcanvasref : public engine::Behaviour {
    PRIMAL_COMPONENT(Mapcanvasref)
  public:
    static Mapcanvasref* Obj;

    engine::Ref<engine::Camera> UIcamera;

    void awake() override;
    void onEnable() override;
    void onDisable() override;
    void onDestroy() override;
};
