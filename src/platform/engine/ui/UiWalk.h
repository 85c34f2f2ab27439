#pragma once
// Internal to the UI toolkit: the walk over a canvas's tree shared by drawing and ray casts.
#include <cmath>
#include <glm/mat4x4.hpp>
#include <optional>
#include <vector>

#include "platform/engine/core/SceneObject.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/engine/ui/CanvasGroup.h"
#include "platform/engine/ui/Graphic.h"
#include "platform/engine/ui/RectMask2D.h"
#include "platform/engine/ui/RectTransform.h"

namespace engine::uidetail {

/// The point of the plane z = 0 of `world`'s local space that lies under a screen point (the
/// overlay looks straight down -z, so it is a 2x2 solve in the plane's axes).
inline std::optional<glm::vec2> screenToLocal(const glm::mat4& world, glm::vec2 screen) {
    float ax = world[0][0], ay = world[0][1], bx = world[1][0], by = world[1][1];
    float det = ax * by - bx * ay;
    if (std::abs(det) < 1e-9f || !std::isfinite(det)) return std::nullopt;
    float rx = screen.x - world[3][0], ry = screen.y - world[3][1];
    return glm::vec2((rx * by - bx * ry) / det, (ax * ry - rx * ay) / det);
}

struct Mask {
    const RectTransform* rect;
    glm::mat4 world;
};

struct WalkState {
    float alpha = 1.0f;
    bool blocksRaycasts = true;
    std::vector<Mask> masks;
    glm::mat4 world{1.0f};  // the visited object's local-to-world
    bool atRest = false;    // ray casts: elements at their hitScale, not mid-animation
};

template <class F>
void walkObject(SceneObject& o, WalkState state, F& visit, bool isRoot) {
    if (!o.activeInHierarchy() || o.destroyed()) return;
    RectTransform& rt = RectTransform::of(o);
    rt.sync();
    if (isRoot)
        state.world = state.atRest ? rt.hitLocalToWorld() : o.transform().localToWorld();
    else
        state.world *= state.atRest ? rt.hitLocalMatrix() : o.transform().localMatrix();
    const RectTransform::Links& l = rt.links();
    if (!isRoot && l.canvas && !l.canvas->enabled())
        return;  // a switched-off canvas hides its part
    if (l.group && l.group->isActiveAndEnabled()) {
        if (l.group->ignoreParentGroups) {
            state.alpha = l.group->alpha();
            state.blocksRaycasts = l.group->blocksRaycasts;
        } else {
            state.alpha *= l.group->alpha();
            state.blocksRaycasts = state.blocksRaycasts && l.group->blocksRaycasts;
        }
    }
    if (l.mask && l.mask->isActiveAndEnabled()) state.masks.push_back({&rt, state.world});
    for (Graphic* g : l.graphics)
        if (g->isActiveAndEnabled()) visit(*g, state);
    for (std::size_t i = 0; i < o.children().size(); ++i)
        walkObject(*o.children()[i], state, visit, false);
}

/// Calls visit(Graphic&, const WalkState&) for every drawable graphic of the canvas's tree in
/// drawing order, with its object's world matrix in the state (at rest: as ray casts see it).
template <class F>
void walkCanvas(Canvas& canvas, F&& visit, bool atRest = false) {
    RectTransform::Pass pass;
    WalkState start;
    start.atRest = atRest;
    walkObject(canvas.object(), start, visit, true);
}

}  // namespace engine::uidetail
