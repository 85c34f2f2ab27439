#pragma once
#include <glm/vec4.hpp>

#include "platform/engine/core/Component.h"
#include "platform/engine/core/Ref.h"

namespace engine {
class MeshRenderer;
}

/// A piece of scenery that changes colour with the x-ray look. It changes its renderer's
/// shared material, so every object sharing that material changes with it.
class CheckInfraredtextures : public engine::Behaviour {
    PRIMAL_COMPONENT(CheckInfraredtextures)
  public:
    static void bindMethods(engine::MethodTable& t);

    glm::vec4 Normalmaterialcolor{1.0f};
    glm::vec4 Infraredmaterialcolor{1.0f};
    engine::Ref<engine::MeshRenderer> Thismeshrenderer;

    void ChangetoInfraredcolor();
    void Changetonormalcolor();

    void start() override;
    void onDestroy() override;

  private:
    bool registered_ = false;
};
