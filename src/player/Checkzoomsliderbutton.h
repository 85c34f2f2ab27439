#pragma once
#include <vector>

#include "platform/engine/core/Component.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/ui/PointerEventData.h"
#include "platform/engine/ui/RaycastResult.h"

namespace engine {
class GraphicRaycaster;
}
class Zoomcontrol;

/// A second hit tester for the zoom slider: while the primary pointer is held over the
/// slider's arc ("Angularmove"), the knob may be dragged.
class Checkzoomsliderbutton : public engine::Behaviour {
    PRIMAL_COMPONENT(Checkzoomsliderbutton)
  public:
    engine::Ref<Zoomcontrol> _zoomcontrolref;
    engine::Ref<engine::GraphicRaycaster> _Raycaster;

    void update() override;

  private:
    engine::PointerEventData _pointereventdata;
    std::vector<engine::RaycastResult> hits_;
};
