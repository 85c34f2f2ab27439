/*
 * Keeps raw pointers to registered canvases and layout groups, places them, and turns the canvases
 * into batches of 2D triangles. beginFrame applies the layouts and then syncs the active
 * rectangles. The callback registered by the constructor builds the draw list; it applies the
 * layouts again first, so edits made since beginFrame are drawn too. During the walk a graphic's
 * mesh is moved into output space, clipped to the masks above it and added to the last batch when
 * that one matches. Pointers leave the lists on removal or when their object is destroyed.
 */
#include "platform/engine/ui/UiSystem.h"

#include <algorithm>
#include <cmath>
#include <glm/mat4x4.hpp>

#include "platform/engine/core/SceneObject.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/engine/ui/LayoutGroup.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/UiWalk.h"

namespace engine {

namespace {
// Insertion sort: stable like std::stable_sort, but without its scratch buffer, so sorting
// the few canvases and layouts each frame allocates nothing.
template <class T, class Less>
void stableSort(std::vector<T>& v, Less less) {
    // An element moves left only while it is strictly less than its neighbour, so equal ones keep
    // their order. Input already in order costs one comparison per element.
    for (std::size_t i = 1; i < v.size(); ++i)
        for (std::size_t j = i; j > 0 && less(v[j], v[j - 1]); --j) std::swap(v[j], v[j - 1]);
}
}  // namespace

namespace {

using Polygon = std::vector<Vertex2D>;

Vertex2D lerpVertex(const Vertex2D& a, const Vertex2D& b, float t) {
    return {a.position + (b.position - a.position) * t, a.uv + (b.uv - a.uv) * t,
            a.color + (b.color - a.color) * t};
}

// Keeps the part of `poly` on the inner side of one rectangle edge (axis, bound, keep below?).
Polygon clipEdge(const Polygon& poly, int axis, float bound, bool keepBelow) {
    // Walks the outline once, edge by edge, so the corners keep their order. With bound 4 and
    // keepBelow, the edge from x = 0 to x = 10 keeps its start and adds a corner at t = 0.4, x =
    // 4.
    Polygon out;
    auto inside = [&](const Vertex2D& v) {
        // A corner exactly on the bound counts as inside for both directions, so a shape that only
        // touches the edge is not cut.
        return keepBelow ? v.position[axis] <= bound : v.position[axis] >= bound;
    };
    for (std::size_t i = 0; i < poly.size(); ++i) {
        const Vertex2D& a = poly[i];
        const Vertex2D& b = poly[(i + 1) % poly.size()];
        bool ia = inside(a), ib = inside(b);
        if (ia) out.push_back(a);
        if (ia != ib) {
            // The ends lie on different sides of the bound, so their coordinates differ and the
            // divisor is not zero.
            float t = (bound - a.position[axis]) / (b.position[axis] - a.position[axis]);
            out.push_back(lerpVertex(a, b, t));
        }
    }
    return out;
}

// Appends the triangle clipped to every mask rectangle (all in output space).
void emitClipped(std::vector<Vertex2D>& out, const Vertex2D& a, const Vertex2D& b,
                 const Vertex2D& c, const std::vector<UiRect>& masks) {
    // Clipping a triangle to rectangles leaves it convex, which the fan at the end relies on.
    Polygon poly{a, b, c};
    for (const UiRect& m : masks) {
        glm::vec2 lo = m.min(), hi = m.max();
        bool allIn = true;
        for (auto& v : poly)
            if (v.position.x < lo.x || v.position.y < lo.y || v.position.x > hi.x ||
                v.position.y > hi.y)
                allIn = false;
        // A shape wholly inside this mask would come out of the four cuts unchanged.
        if (allIn) continue;
        poly = clipEdge(poly, 0, lo.x, false);
        poly = clipEdge(poly, 0, hi.x, true);
        poly = clipEdge(poly, 1, lo.y, false);
        poly = clipEdge(poly, 1, hi.y, true);
        // Fewer than three corners means the mask hides the whole triangle, and later masks cannot
        // bring it back.
        if (poly.size() < 3) return;
    }
    // Cuts the polygon into a fan around corner 0: five corners give the triangles 0-1-2, 0-2-3
    // and 0-3-4.
    for (std::size_t i = 1; i + 1 < poly.size(); ++i) {
        out.push_back(poly[0]);
        out.push_back(poly[i]);
        out.push_back(poly[i + 1]);
    }
}

// Square root of the area factor in the plane: scales of 2 and 8 give sqrt(16) = 4. Rotation does
// not change it, and the absolute value keeps mirrored objects positive.
float planarScale(const glm::mat4& m) {
    float det = m[0][0] * m[1][1] - m[1][0] * m[0][1];
    return std::sqrt(std::abs(det));
}

int depthOf(const SceneObject& o) {
    int d = 0;
    for (const SceneObject* p = o.parent(); p; p = p->parent()) ++d;
    return d;
}

}  // namespace

UiSystem::UiSystem() {
    // The callback captures `this`, so the destructor has to remove it by this id.
    overlayId_ = OverlaySources::add([this](DrawList2D& out, int, int) { buildDrawList(out); });
}

UiSystem::~UiSystem() {
    OverlaySources::remove(overlayId_);
}

namespace {
bool drawsBelow(const Canvas* a, const Canvas* b) {
    if (a->sortingOrder != b->sortingOrder) return a->sortingOrder < b->sortingOrder;
    return a->registrationOrder() < b->registrationOrder();
}
}  // namespace

void UiSystem::addCanvas(Canvas& canvas) {
    if (std::find(canvases_.begin(), canvases_.end(), &canvas) != canvases_.end()) return;
    // Zero means no number yet. removeCanvas leaves the number alone, so a canvas added again
    // returns to its former place among those with the same sortingOrder.
    if (canvas.order_ == 0) canvas.order_ = nextOrder_++;
    // In drawing order, so that sorting a frame's canvases finds nothing to do unless a
    // sortingOrder was edited.
    canvases_.insert(std::upper_bound(canvases_.begin(), canvases_.end(), &canvas, drawsBelow),
                     &canvas);
}

void UiSystem::removeCanvas(Canvas& canvas) {
    std::erase(canvases_, &canvas);
}

void UiSystem::addLayout(LayoutGroup& layout) {
    if (std::find(layouts_.begin(), layouts_.end(), &layout) == layouts_.end())
        layouts_.push_back(&layout);
}

void UiSystem::removeLayout(LayoutGroup& layout) {
    std::erase(layouts_, &layout);
}

// Matches by owning object and reads object() of each registered component, so it has to run while
// those components still exist.
void UiSystem::objectDestroyed(SceneObject& object) {
    std::erase_if(canvases_, [&](Canvas* c) { return &c->object() == &object; });
    std::erase_if(layouts_, [&](LayoutGroup* l) { return &l->object() == &object; });
}

std::vector<Canvas*> UiSystem::canvasesInDrawOrder() const {
    std::vector<Canvas*> out;
    canvasesInDrawOrder(out);
    return out;
}

void UiSystem::canvasesInDrawOrder(std::vector<Canvas*>& out) const {
    out.clear();
    // Nested canvases are left out because the walk from their root canvas reaches them.
    for (Canvas* c : canvases_)
        if (c->isActiveAndEnabled() && !c->object().destroyed() && c->isRootCanvas())
            out.push_back(c);
    stableSort(out, drawsBelow);
}

void UiSystem::refresh() {
    // Deepest layouts first: a fitted content's size is final before its parent lays it out.
    // A layout that asks for a refresh while applying gets a list of its own.
    std::vector<std::pair<int, LayoutGroup*>> nested;
    // Sharing layoutOrder_ with a nested call would clear the list the outer call is still looping
    // over.
    auto& order = refreshing_ ? nested : layoutOrder_;
    order.clear();
    // Restores the former value on any exit, exceptions included. A nested call puts back true, so
    // the outer call stays marked as running.
    struct Flag {
        bool& f;
        bool was;
        ~Flag() { f = was; }
    } flag{refreshing_, refreshing_};
    refreshing_ = true;
    for (LayoutGroup* l : layouts_)
        if (l->isActiveAndEnabled() && !l->object().destroyed())
            order.push_back({depthOf(l->object()), l});
    stableSort(order, [](auto& a, auto& b) { return a.first > b.first; });
    for (auto& [depth, l] : order) l->apply();
}

void UiSystem::beginFrame(float) {
    // Behaviours that read a UI object's Transform this frame see it placed for this screen.
    refresh();
    RectTransform::Pass pass;
    canvasesInDrawOrder(frameCanvases_);
    // An inactive object's descendants are inactive too, so skipping each one on its own skips
    // the parts below it.
    for (Canvas* c : frameCanvases_)
        for (RectTransform* r : c->treeRects())
            if (r->object().activeInHierarchy()) r->sync();
}

void UiSystem::update(float) {
    refresh();
}

void UiSystem::animate(float) {}

void UiSystem::buildDrawList(DrawList2D& out) {
    refresh();
    // Batches already in `out` belong to other sources; nothing from here is merged into them.
    std::size_t first = out.batches.size();
    auto canvases = canvasesInDrawOrder();
    // The partition is stable, so both the world canvases and the overlays keep their drawing
    // order.
    std::stable_partition(canvases.begin(), canvases.end(),
                          [](Canvas* c) { return !c->isOverlay(); });

    UiMesh mesh;
    std::vector<UiRect> masks;
    for (Canvas* canvas : canvases) {
        bool world = !canvas->isOverlay();
        RectTransform::Pass pass;
        // Synced before its matrix is read, because the walk below would sync it too late for
        // canvasWorld.
        canvas->rectTransform().sync();
        glm::mat4 canvasWorld = canvas->object().transform().localToWorld();
        // World canvases emit vertices in their own space and leave the way into the scene to the
        // batch's matrix. Overlay vertices are used as the walk places them, hence the identity.
        glm::mat4 toCanvas = world ? glm::inverse(canvasWorld) : glm::mat4(1.0f);
        int layer = canvas->object().layer();
        uidetail::walkCanvas(*canvas, [&](Graphic& g, const uidetail::WalkState& state) {
            float alpha = state.alpha * g.tintColor.a;
            if (alpha * g.color.a <= 0.0f) return;  // invisible: nothing to draw
            glm::mat4 m = toCanvas * state.world;
            float scale = planarScale(m);
            if (scale <= 1e-9f) return;  // collapsed to nothing (scaled to zero)
            Graphic::MeshContext ctx;
            // A world canvas with scale 2 and worldPixelsPerUnit 100 gives 200; an overlay with
            // scale 2 gives 2.
            ctx.pixelsPerUnit = scale * (world ? canvas->worldPixelsPerUnit : 1.0f);
            mesh.clear();
            g.populateMesh(mesh, ctx);
            if (mesh.empty()) return;

            masks.clear();
            for (const uidetail::Mask& mask : state.masks) {
                UiRect r = mask.rect->rect();
                glm::mat4 mm = toCanvas * mask.world;
                // Takes the axis-aligned box around the mask's four transformed corners, since
                // emitClipped cuts only along x and y. A mask turned within the canvas thus clips
                // to that surrounding box.
                glm::vec2 lo(1e30f), hi(-1e30f);
                for (glm::vec2 k : {r.min(), glm::vec2(r.x, r.y + r.height), r.max(),
                                    glm::vec2(r.x + r.width, r.y)}) {
                    glm::vec2 p(mm * glm::vec4(k, 0.0f, 1.0f));
                    lo = glm::min(lo, p);
                    hi = glm::max(hi, p);
                }
                masks.push_back(UiRect::fromMinMax(lo, hi));
            }
            glm::vec4 tint(g.tintColor.r, g.tintColor.g, g.tintColor.b, alpha);
            for (auto& part : mesh.parts) {
                if (part.triangles.empty()) continue;
                // Only the last batch is a candidate, because joining an earlier one would change
                // the drawing order: pictures A, B, A make three batches. World batches must also
                // share matrix and layer.
                bool merge = out.batches.size() > first && out.batches.back().image == part.image &&
                             out.batches.back().worldSpace == world &&
                             (!world || (out.batches.back().world == canvasWorld &&
                                         out.batches.back().layer == layer));
                if (!merge) {
                    DrawBatch2D b;
                    b.image = part.image;
                    b.worldSpace = world;
                    b.world = world ? canvasWorld : glm::mat4(1.0f);
                    b.layer = layer;
                    out.batches.push_back(std::move(b));
                }
                auto& tris = out.batches.back().triangles;
                // One or two vertices left over at the end are ignored: seven vertices give the
                // triangles starting at 0 and 3.
                for (std::size_t i = 0; i + 2 < part.triangles.size(); i += 3) {
                    Vertex2D v[3];
                    for (int k = 0; k < 3; ++k) {
                        const Vertex2D& src = part.triangles[i + static_cast<std::size_t>(k)];
                        glm::vec4 p = m * glm::vec4(src.position, 0.0f, 1.0f);
                        v[k] = {glm::vec2(p), src.uv, src.color * tint};
                    }
                    if (masks.empty())
                        tris.insert(tris.end(), v, v + 3);
                    else
                        emitClipped(tris, v[0], v[1], v[2], masks);
                }
                // Masks may have cut everything away. Only a batch added just above can be empty
                // here, as one merged into already holds triangles.
                if (tris.empty()) out.batches.pop_back();
            }
        });
    }
}

}  // namespace engine
