#pragma once
#include "platform/engine/core/Component.h"
#include "platform/engine/core/Ref.h"

namespace engine {
class Camera;
class RectTransform;
}  // namespace engine

namespace content {

/// Keeps the mini-map camera's viewport inside the HUD's map frame on every window shape: the
/// frame follows the canvas's scaling, a viewport is a share of the screen, and the two part
/// ways as soon as the window is not 16:9.
class MapWindow : public engine::Behaviour {
    PRIMAL_COMPONENT(MapWindow)
  public:
    engine::Ref<engine::Camera> view;
    engine::Ref<engine::RectTransform> frame;
    float inset = 8.0f;  // canvas units of frame left round the picture

    void lateUpdate() override;
};

}  // namespace content
