#pragma once
#include <glm/vec4.hpp>

#include "platform/engine/core/Component.h"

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
    engine::MeshRenderer* Thismeshrenderer = nullptr;

    void ChangetoInfraredcolor();
    void Changetonormalcolor();

    void start() override;
    void onDestroy() override;

  private:
    bool registered_ = false;
};
