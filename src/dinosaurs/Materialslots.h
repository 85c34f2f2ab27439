#pragma once
#include <memory>
#include <vector>

namespace engine {
class Material;
class MeshRenderer;
}  // namespace engine

/// Slot j of every renderer := materials[j] (slots past the end of `materials` keep theirs).
void Assignmaterialslots(const std::vector<engine::MeshRenderer*>& renderers,
                         const std::vector<std::shared_ptr<engine::Material>>& materials);
