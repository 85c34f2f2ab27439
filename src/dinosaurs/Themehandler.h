#pragma once
#include <glm/vec4.hpp>
#include <memory>

#include "platform/engine/core/Component.h"
#include "platform/engine/core/Ref.h"

namespace engine {
class Material;
class MeshRenderer;
}  // namespace engine

/// The mission's landscape look: terrain material, sky tint and fog colour, normal or x-ray.
class Themehandler : public engine::Behaviour {
    PRIMAL_COMPONENT(Themehandler)
  public:
    static void bindMethods(engine::MethodTable& t);
    static Themehandler* Obj;

    engine::Ref<engine::MeshRenderer>
        Themeterrain;  // every renderer of the terrain shares its slot
    std::shared_ptr<engine::Material> Normalmaterial, Xraymaterial;
    glm::vec4 Normalcolor{1.0f}, Xraycolor{1.0f};
    glm::vec4 Noramlfogcolor{1.0f}, Xraymodefogcolor{1.0f};

    void ChangetoXraymode();
    void Changetonormalmode();

    void awake() override;
    void onEnable() override;
    void onDestroy() override;

  private:
    void apply(const std::shared_ptr<engine::Material>& terrain, const glm::vec4& sky,
               const glm::vec4& fog);
};
