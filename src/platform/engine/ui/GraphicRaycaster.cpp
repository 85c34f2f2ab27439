/*
 * Answers which graphics lie under a screen point. Each query refreshes the UI system first, then
 * castCanvas() walks a canvas and collects hits with their depth, and a sort puts the topmost
 * first. The member functions cast the raycaster's own root canvas, while the static raycastAll()
 * covers all the castable canvases that carry an enabled raycaster.
 */
#include "platform/engine/ui/GraphicRaycaster.h"

#include <algorithm>
#include <unordered_map>

#include "platform/engine/core/SceneObject.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/engine/ui/UiSystem.h"
#include "platform/engine/ui/UiWalk.h"

namespace engine {

namespace {

void castCanvas(Canvas& canvas, glm::vec2 point, std::vector<RaycastResult>& out) {
    int depth = 0;
    uidetail::walkCanvas(
        canvas,
        [&](Graphic& g, const uidetail::WalkState& state) {
            // Counted before any test, so depth is the graphic's place in the walk and not its
            // place among the hits.
            int d = depth++;
            if (!g.raycastTarget || !state.blocksRaycasts) return;
            auto local = uidetail::screenToLocal(state.world, point);
            if (!local || !g.hitTestLocal(*local)) return;
            // The point has to lie inside all the masks in force; one miss, or a point that cannot
            // be mapped into a mask, drops the graphic.
            for (const uidetail::Mask& mask : state.masks) {
                auto inMask = uidetail::screenToLocal(mask.world, point);
                if (!inMask || !mask.rect->rect().contains(*inMask)) return;
            }
            out.push_back({&g.object(), &g, &canvas, point, canvas.sortingOrder, d});
        },
        /*atRest=*/true);
}

bool castable(const Canvas* c) {
    return c && c->isOverlay() && c->isRootCanvas() && c->isActiveAndEnabled();
}

}  // namespace

Canvas* GraphicRaycaster::canvas() const {
    Canvas* c = object().getComponent<Canvas>();
    // castable() accepts root canvases only, so a nested canvas is swapped for its root.
    return c ? c->rootCanvas() : nullptr;
}

std::vector<RaycastResult> GraphicRaycaster::raycast(glm::vec2 screenPoint) const {
    std::vector<RaycastResult> out;
    Canvas* c = canvas();
    if (!castable(c) || !isActiveAndEnabled() || !Engine::exists()) return out;
    UiSystem::current().refresh();
    castCanvas(*c, screenPoint, out);
    std::stable_sort(out.begin(), out.end(), [](auto& a, auto& b) { return a.depth > b.depth; });
    return out;
}

void GraphicRaycaster::raycast(const PointerEventData& event,
                               std::vector<RaycastResult>& results) const {
    auto hits = raycast(event.position);
    results.insert(results.end(), hits.begin(), hits.end());
    // Sorts the whole list again, so that hits appended from several raycasters end up in one
    // order across canvases.
    std::stable_sort(results.begin(), results.end(), [](auto& a, auto& b) {
        if (a.sortingOrder != b.sortingOrder) return a.sortingOrder > b.sortingOrder;
        if (a.canvas != b.canvas)
            return a.canvas->registrationOrder() > b.canvas->registrationOrder();
        return a.depth > b.depth;
    });
}

std::vector<RaycastResult> GraphicRaycaster::raycastAll(glm::vec2 screenPoint) {
    std::vector<RaycastResult> out;
    if (!Engine::exists()) return out;
    UiSystem& ui = UiSystem::current();
    ui.refresh();
    auto canvases = ui.canvasesInDrawOrder();
    std::unordered_map<const Canvas*, int> rank;
    // Remembers each canvas's place in draw order; the sort below puts higher ranks, drawn later,
    // in front.
    for (std::size_t i = 0; i < canvases.size(); ++i) rank[canvases[i]] = static_cast<int>(i);
    for (Canvas* c : canvases) {
        if (!castable(c)) continue;
        bool hasRaycaster = false;
        for (auto* r : c->object().getComponents<GraphicRaycaster>())
            hasRaycaster = hasRaycaster || r->isActiveAndEnabled();
        // One cast however many raycasters the object has, so no graphic is listed twice.
        if (hasRaycaster) castCanvas(*c, screenPoint, out);
    }
    std::stable_sort(out.begin(), out.end(), [&](auto& a, auto& b) {
        if (a.canvas != b.canvas) return rank[a.canvas] > rank[b.canvas];
        return a.depth > b.depth;
    });
    return out;
}

}  // namespace engine
