#pragma once
// Internal to the UI toolkit: the walk over a canvas's tree shared by drawing and ray casts.
#include <vector>

#include "platform/engine/core/SceneObject.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/engine/ui/CanvasGroup.h"
#include "platform/engine/ui/Graphic.h"
#include "platform/engine/ui/RectMask2D.h"
#include "platform/engine/ui/RectTransform.h"

namespace engine::uidetail {

struct WalkState {
    float alpha = 1.0f;
    bool blocksRaycasts = true;
    std::vector<const RectTransform*> masks;
};

template <class F>
void walkObject(SceneObject& o, WalkState state, F& visit, bool isRoot) {
    if (!o.activeInHierarchy() || o.destroyed()) return;
    for (auto& c : o.components()) {
        if (auto* g = dynamic_cast<CanvasGroup*>(c.get()); g && g->isActiveAndEnabled()) {
            if (g->ignoreParentGroups) {
                state.alpha = g->alpha();
                state.blocksRaycasts = g->blocksRaycasts;
            } else {
                state.alpha *= g->alpha();
                state.blocksRaycasts = state.blocksRaycasts && g->blocksRaycasts;
            }
        } else if (auto* m = dynamic_cast<RectMask2D*>(c.get()); m && m->isActiveAndEnabled()) {
            if (auto* r = o.getComponent<RectTransform>()) state.masks.push_back(r);
        } else if (auto* nested = dynamic_cast<Canvas*>(c.get());
                   nested && !isRoot && !nested->enabled()) {
            return;  // a switched-off canvas hides its part of the tree
        }
    }
    for (auto& c : o.components())
        if (auto* g = dynamic_cast<Graphic*>(c.get()); g && g->isActiveAndEnabled())
            visit(*g, state);
    for (std::size_t i = 0; i < o.children().size(); ++i)
        walkObject(*o.children()[i], state, visit, false);
}

/// Calls visit(Graphic&, const WalkState&) for every drawable graphic of the canvas's tree in
/// drawing order.
template <class F>
void walkCanvas(Canvas& canvas, F&& visit) {
    walkObject(canvas.object(), WalkState{}, visit, true);
}

}  // namespace engine::uidetail
