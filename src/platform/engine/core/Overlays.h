#pragma once
#include <cstddef>
#include <functional>
#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>
#include <glm/vec4.hpp>
#include <memory>
#include <vector>

#include "platform/engine/core/Image.h"

// What is drawn over the 3D view after all cameras: batches of 2D triangles and the sources
// that make them each frame (the UI, toasts, the splash card).
namespace engine {

struct Vertex2D {
    glm::vec2 position;  // screen pixels (bottom-left origin), or canvas units when world space
    glm::vec2 uv;        // 0..1, v = 0 at the top row of the image
    glm::vec4 color;     // straight (not premultiplied) RGBA 0..1
};

/// Triangles sharing one picture (nullptr: plain colour). Drawn in list order, alpha blended.
struct DrawBatch2D {
    std::shared_ptr<const Image> image;
    std::vector<Vertex2D> triangles;  // three vertices a triangle
    bool worldSpace = false;          // positions go through `world` and the camera, depth tested
    glm::mat4 world{1.0f};
    int layer = 5;  // object layer, for camera culling of world-space batches
};

struct DrawList2D {
    std::vector<DrawBatch2D> batches;

    /// Appends an axis-aligned rectangle from `lo` to `hi` (screen pixels) as its own batch,
    /// showing the whole of `image` (or plain `color` without one).
    void addRect(glm::vec2 lo, glm::vec2 hi, const glm::vec4& color,
                 std::shared_ptr<const Image> image = nullptr) {
        DrawBatch2D batch;
        batch.image = std::move(image);
        // v = 0 is the image's top row, drawn at the top (high y) edge.
        Vertex2D bl{lo, {0, 1}, color}, br{{hi.x, lo.y}, {1, 1}, color}, tr{hi, {1, 0}, color},
            tl{{lo.x, hi.y}, {0, 0}, color};
        batch.triangles = {bl, br, tr, bl, tr, tl};
        batches.push_back(std::move(batch));
    }
};

/// Something that draws over the 3D view after all cameras (the UI, toasts, the splash card).
/// The renderer asks every registered source for its batches each rendered frame, lowest
/// `order` first, so a higher order draws on top whatever the order of registration.
/// Class-level: StaticState::resetAll drops every source, so one left behind by a run that
/// ended (a toast or a UI that was never torn down) draws nothing in the next.
class OverlaySources {
  public:
    using Source = std::function<void(DrawList2D& out, int screenWidth, int screenHeight)>;
    static constexpr int kUiOrder = 0;
    static constexpr int kToastOrder = 100;
    static constexpr int kSplashOrder = 200;

    /// Registers a source; returns its id for remove. Ids are never reused.
    static int add(Source source, int order = kUiOrder);
    static void remove(int id);
    /// Asks every source for its batches, lowest order first.
    static void collect(DrawList2D& out, int w, int h);
    /// Sources registered now (a new run, StaticState::resetAll, starts with none).
    static std::size_t count();
};

}  // namespace engine
