#pragma once
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include "platform/engine/core/Component.h"
#include "platform/engine/render/RegistrySlot.h"

namespace engine {

/// A directional light (the sun): it shines along its object's forward axis (-Z). The
/// renderer lights the scene with the first enabled one of an active object.
class Light : public Behaviour {
    PRIMAL_COMPONENT(Light)
  public:
    Light() = default;
    Light(const Light&) = default;
    ~Light() override;

    glm::vec4 color{1.0f, 0.96f, 0.88f, 1.0f};
    float intensity = 1.0f;
    bool shadows = false;  // kept for content; the renderer draws no shadows yet

    /// World direction the light travels (unit).
    glm::vec3 direction() const;

    RegistrySlot slot;  // render system use

  protected:
    void onAttach() override;
};

}  // namespace engine
