/*
 * Connects a mesh and its materials to the render system, registering on attach and unregistering
 * on destruction. One slot list holds shared and private materials alike; the shared accessors use
 * it as it stands, while material() and materials() put clones into it and remember them in
 * instanced_.
 */
#include "platform/engine/render/MeshRenderer.h"

#include <glm/mat4x4.hpp>

#include "platform/engine/core/Engine.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/engine/render/RenderSystem.h"

namespace engine {

MeshRenderer::MeshRenderer(std::shared_ptr<Mesh> m, std::shared_ptr<Material> material)
    : mesh(std::move(m)) {
    if (material) materials_.push_back(std::move(material));
}

// A clone shares the materials but owns none of them: its first material() copies again.
MeshRenderer::MeshRenderer(const MeshRenderer& other)
    : Component(other), mesh(other.mesh), materials_(other.materials_), enabled_(other.enabled_) {}

MeshRenderer::~MeshRenderer() {
    // The engine or its render system may already be gone at shutdown, so both are looked up
    // without being assumed.
    if (slot.index >= 0 && Engine::exists())
        if (auto* rs = Engine::current().findSystem<RenderSystem>()) rs->remove(*this);
}

void MeshRenderer::onAttach() {
    Engine::current().system<RenderSystem>().add(*this);
}

const std::shared_ptr<Material>& MeshRenderer::sharedMaterial() const {
    // Gives the returned reference something lasting to point at when there are no slots.
    static const std::shared_ptr<Material> none;
    return materials_.empty() ? none : materials_.front();
}

void MeshRenderer::setSharedMaterial(std::shared_ptr<Material> material) {
    if (materials_.empty())
        materials_.push_back(std::move(material));
    else
        materials_.front() = std::move(material);
}

void MeshRenderer::setSharedMaterials(std::vector<std::shared_ptr<Material>> materials) {
    materials_ = std::move(materials);
}

std::shared_ptr<Material> MeshRenderer::material() {
    if (materials_.empty()) materials_.push_back(nullptr);
    // The setters leave instanced_ alone, so its length is matched to the slots here.
    instanced_.resize(materials_.size());
    auto& m = materials_.front();
    if (!m) {
        m = Material::make(object().name + " (Instance)");
    } else if (instanced_.front().lock() != m) {
        m = m->clone();
    }
    instanced_.front() = m;
    return m;
}

std::vector<std::shared_ptr<Material>> MeshRenderer::materials() {
    instanced_.resize(materials_.size());
    for (std::size_t i = 0; i < materials_.size(); ++i) {
        auto& m = materials_[i];
        if (!m)
            m = Material::make(object().name + " (Instance)");
        else if (instanced_[i].lock() != m)
            m = m->clone();
        instanced_[i] = m;
    }
    return materials_;
}

Bounds MeshRenderer::worldBounds() const {
    if (!mesh) return {transform().position(), transform().position()};
    const Bounds& b = mesh->bounds();
    glm::mat4 m = transform().localToWorld();
    Bounds out;
    bool first = true;
    // Rotation can make any corner the extreme one, so all eight are transformed. Each bit of i
    // picks max over min on one axis: i = 5 takes max x, min y, max z.
    for (int i = 0; i < 8; ++i) {
        glm::vec3 corner{(i & 1) ? b.max.x : b.min.x, (i & 2) ? b.max.y : b.min.y,
                         (i & 4) ? b.max.z : b.min.z};
        glm::vec3 w = glm::vec3(m * glm::vec4(corner, 1.0f));
        if (first) {
            out.min = out.max = w;
            first = false;
        } else {
            out.min = glm::min(out.min, w);
            out.max = glm::max(out.max, w);
        }
    }
    return out;
}

}  // namespace engine
