#pragma once
#include <memory>
#include <vector>

#include "platform/engine/core/Component.h"
#include "platform/engine/render/Material.h"
#include "platform/engine/render/Mesh.h"
#include "platform/engine/render/RegistrySlot.h"

namespace engine {

/// Draws a mesh with one material per submesh at its object's transform, for every camera
/// whose culling mask holds the object's layer, while the object is active and it is enabled.
class MeshRenderer : public Component {
    PRIMAL_COMPONENT(MeshRenderer)
  public:
    MeshRenderer() = default;
    MeshRenderer(std::shared_ptr<Mesh> mesh, std::shared_ptr<Material> material);
    MeshRenderer(const MeshRenderer& other);
    ~MeshRenderer() override;

    std::shared_ptr<Mesh> mesh;

    bool enabled() const { return enabled_; }
    void setEnabled(bool on) { enabled_ = on; }

    /// The material of slot 0 as shared with other renderers (nullptr when there is none).
    const std::shared_ptr<Material>& sharedMaterial() const;
    void setSharedMaterial(std::shared_ptr<Material> material);
    const std::vector<std::shared_ptr<Material>>& sharedMaterials() const { return materials_; }
    void setSharedMaterials(std::vector<std::shared_ptr<Material>> materials);

    /// Slot 0's material for this renderer alone: the first call replaces the shared material
    /// with a private copy, later calls return that copy. Never null (an empty slot gets a
    /// fresh material).
    std::shared_ptr<Material> material();
    void setMaterial(std::shared_ptr<Material> material) { setSharedMaterial(std::move(material)); }
    /// Every slot as private copies (see material()).
    std::vector<std::shared_ptr<Material>> materials();

    /// World-space bounds of the mesh at the object's current pose (metres).
    Bounds worldBounds() const;

    RegistrySlot slot;  // render system use

  protected:
    void onAttach() override;

  private:
    std::vector<std::shared_ptr<Material>> materials_;
    std::vector<std::weak_ptr<Material>> instanced_;  // the copies this renderer made, per slot
    bool enabled_ = true;
};

}  // namespace engine
