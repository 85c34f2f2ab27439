#include "content/theme/BesideFit.h"

#include <algorithm>

#include "platform/engine/core/SceneObject.h"
#include "platform/engine/ui/RectTransform.h"

namespace content {

void BesideFit::lateUpdate() {
    engine::SceneObject* parent = object().parent();
    if (!Box || !parent) return;
    const float half = engine::RectTransform::of(*parent).size().x / 2.0f;
    const engine::RectTransform& box = engine::RectTransform::of(*Box);
    const float boxRight = box.anchoredPosition().x + box.size().x / 2.0f;
    engine::RectTransform& rect = engine::RectTransform::of(object());
    const float width = rect.size().x;
    if (half <= 0.0f || width <= 0.0f) return;
    const float room = half - boxRight - 2.0f * Gap;
    // Below half its size it would be unreadable: then it may run off the edge as before.
    const float scale = std::clamp(room / width, 0.5f, 1.0f);
    object().transform().localScale = glm::vec3(scale, scale, 1.0f);
    rect.setAnchoredPosition({boxRight + Gap + width * scale / 2.0f, rect.anchoredPosition().y});
}

}  // namespace content
