/*
 * Stacks the active children of its object: an optional first pass sums their heights to size the
 * object itself, then a second pass sets each child's anchors, width and position.
 */
#include "platform/engine/ui/VerticalLayout.h"

#include "platform/engine/core/SceneObject.h"
#include "platform/engine/ui/RectTransform.h"

namespace engine {

void VerticalLayout::apply() {
    RectTransform& self = RectTransform::of(object());
    std::vector<RectTransform*> kids;
    for (auto& c : object().children())
        if (c->activeSelf() && !c->destroyed())
            if (auto* r = c->getComponent<RectTransform>()) kids.push_back(r);

    if (fitHeight) {
        float total = padding.z + padding.w;
        // Spacing goes between children only: heights 20 and 30 with spacing 5 and padding 4 + 4
        // give 63.
        for (std::size_t i = 0; i < kids.size(); ++i)
            total += kids[i]->sizeDelta.y + (i > 0 ? spacing : 0.0f);
        self.setSizeWithCurrentAnchors(RectTransform::Axis::Vertical, total);
    }
    float width = self.rect().width;
    float inner = width - padding.x - padding.y;
    float y = padding.z;
    for (RectTransform* k : kids) {
        k->anchorMin = k->anchorMax = {0.0f, 1.0f};  // measured from the top-left corner
        if (controlChildWidth) k->sizeDelta.x = inner;
        float w = k->sizeDelta.x, h = k->sizeDelta.y;
        float x = padding.x;
        if (childAlignment == Align::Center) x += (inner - w) * 0.5f;
        if (childAlignment == Align::Right) x += inner - w;
        // The position is that of the pivot, with y negative downwards: height 40 at y = 10 with
        // pivot.y 0.5 gives -30.
        k->setAnchoredPosition({x + w * k->pivot.x, -(y + h * (1.0f - k->pivot.y))});
        y += h + spacing;
    }
}

}  // namespace engine
