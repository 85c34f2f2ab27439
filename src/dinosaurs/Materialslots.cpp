/*
 * Copies a renderer's slot list, replaces the leading entries and writes the whole list back; null
 * renderers are skipped, and an empty material list changes nothing.
 */
#include "dinosaurs/Materialslots.h"

#include "platform/engine/render/MeshRenderer.h"

void Assignmaterialslots(const std::vector<engine::MeshRenderer*>& renderers,
                         const std::vector<std::shared_ptr<engine::Material>>& materials) {
    for (engine::MeshRenderer* r : renderers) {
        if (!r) continue;
        auto slots = r->sharedMaterials();
        for (std::size_t j = 0; j < slots.size() && j < materials.size(); ++j)
            slots[j] = materials[j];
        r->setSharedMaterials(std::move(slots));
    }
}
