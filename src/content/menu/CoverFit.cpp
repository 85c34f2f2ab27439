/*
 * Keeps the object's rectangle large enough each frame to fill its parent at the sprite's own
 * proportions.
 */
#include "content/menu/CoverFit.h"

#include "platform/engine/core/Image.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/UiImage.h"

namespace content {

void CoverFit::lateUpdate() {
    auto* image = object().getComponent<engine::UiImage>();
    engine::SceneObject* parent = object().parent();
    if (!image || !image->sprite || !parent || image->sprite->height <= 0) return;
    const glm::vec2 room = engine::RectTransform::of(*parent).size();
    if (room.x <= 0.0f || room.y <= 0.0f) return;
    const float shape =
        static_cast<float>(image->sprite->width) / static_cast<float>(image->sprite->height);
    glm::vec2 size = room.x / room.y > shape ? glm::vec2(room.x, room.x / shape)
                                             : glm::vec2(room.y * shape, room.y);
    engine::RectTransform& rect = engine::RectTransform::of(object());
    // The anchors already span part of the parent, so that part is taken off. With anchors 0..1, a
    // 1600 x 1200 parent and a 16:9 sprite need 2133 x 1200, giving a sizeDelta of about 533 x 0.
    rect.sizeDelta = size - room * (rect.anchorMax - rect.anchorMin);
    rect.setAnchoredPosition({0.0f, 0.0f});
}

}  // namespace content
