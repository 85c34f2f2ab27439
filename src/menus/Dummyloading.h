#pragma once
#include "platform/engine/core/Component.h"

namespace engine {
class Text;
}

/// A counter for loading overlays that load nothing themselves: it climbs to 100 while the
/// overlay shows.
class Dummyloading : public engine::Behaviour {
    PRIMAL_COMPONENT(Dummyloading)
  public:
    engine::Ref<engine::Text> _Loadingnumbertext;
    int Number = 0;

    void fixedUpdate() override;
};
