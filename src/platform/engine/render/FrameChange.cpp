/*
 * Compares the overlays of a new frame with a flattened copy of those last drawn. drawn() stores
 * one record per batch and appends the vertices to one array; differs() walks both in the same
 * order, so the cheap checks on size, picture and layer come before the vertex comparison.
 */
#include "platform/engine/render/FrameChange.h"

#include <cmath>

namespace engine {

namespace {
bool near(float a, float b, float tolerance) {
    // Strictly less: a move of 0.9 with tolerance 1 is still the same, a move of 1.0 is not. A NaN
    // compares false and so counts as a change.
    return std::fabs(a - b) < tolerance;
}
bool sameVertex(const Vertex2D& a, const Vertex2D& b) {
    using F = FrameChange;
    return near(a.position.x, b.position.x, F::kPositionTolerance) &&
           near(a.position.y, b.position.y, F::kPositionTolerance) &&
           near(a.uv.x, b.uv.x, F::kUvTolerance) && near(a.uv.y, b.uv.y, F::kUvTolerance) &&
           near(a.color.r, b.color.r, F::kColorTolerance) &&
           near(a.color.g, b.color.g, F::kColorTolerance) &&
           near(a.color.b, b.color.b, F::kColorTolerance) &&
           near(a.color.a, b.color.a, F::kColorTolerance);
}
}  // namespace

bool FrameChange::differs(const DrawList2D& overlays, int width, int height) const {
    if (!valid_ || width != width_ || height != height_) return true;
    if (overlays.batches.size() != batches_.size()) return true;
    // Runs on across batches; the count check before each batch's vertices keeps it inside
    // vertices_.
    std::size_t v = 0;
    for (std::size_t i = 0; i < batches_.size(); ++i) {
        const DrawBatch2D& now = overlays.batches[i];
        const Batch& was = batches_[i];
        const Image* image = now.image.get();
        if (image != was.image.get() || (image && image->version != was.version) ||
            now.worldSpace != was.worldSpace || now.layer != was.layer ||
            now.triangles.size() != was.count || (now.worldSpace && now.world != was.world))
            return true;
        for (const Vertex2D& vertex : now.triangles)
            if (!sameVertex(vertex, vertices_[v++])) return true;
    }
    return false;
}

void FrameChange::drawn(const DrawList2D& overlays, int width, int height) {
    batches_.clear();
    vertices_.clear();
    for (const DrawBatch2D& b : overlays.batches) {
        batches_.push_back({b.image, b.image ? b.image->version : 0, b.worldSpace, b.world, b.layer,
                            b.triangles.size()});
        vertices_.insert(vertices_.end(), b.triangles.begin(), b.triangles.end());
    }
    width_ = width;
    height_ = height;
    valid_ = true;
}

}  // namespace engine
